#include "core/type/bent_word.h"

#include "core/engine/outline_text.h"
#include "core/state/quillmark.h"
#include "core/text/drawn_words.h"
#include "platform/rounding.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qm {

namespace {

constexpr double kPi = std::numbers::pi;

double widthOf(const DrawingFont& font, const QString& text)
{
    return text.isEmpty() ? 0.0 : TextExtent(font, text).width();
}

// The distance between letter i − 1 and letter i that the wave and the
// parabola ask for before their spacing factor: 0 for the first letter.
double letterSpacing(const DrawingFont& font, const QStringList& letters, qsizetype i)
{
    return i == 0 ? 0.0 : widthOf(font, letters[i - 1]) / 2 + widthOf(font, letters[i]);
}

// The last code point of `s` is a virama (canonical combining class 9): it
// kills the vowel of its consonant and joins it to the next one.
bool endsWithVirama(const QString& s)
{
    const QList<uint> codes = s.toUcs4();
    return !codes.isEmpty() && QChar::combiningClass(codes.back()) == 9;
}

bool startsWithLetter(const QString& s)
{
    const QList<uint> codes = s.toUcs4();
    return !codes.isEmpty() && QChar::isLetter(codes.front());
}

constexpr QChar kZeroWidthJoiner(0x200D);

// How the base of a letter joins its neighbours in a cursive script (Arabic,
// Syriac, N'Ko, Mongolian); letters of other scripts join nothing.
QChar::JoiningType joiningOf(const QString& letter)
{
    const QList<uint> codes = letter.toUcs4();
    return codes.isEmpty() ? QChar::Joining_None : QChar::joiningType(codes.front());
}

bool joinsToNext(const QString& letter)
{
    const QChar::JoiningType j = joiningOf(letter);
    return j == QChar::Joining_Dual || j == QChar::Joining_Left || j == QChar::Joining_Causing;
}

bool joinsToPrevious(const QString& letter)
{
    const QChar::JoiningType j = joiningOf(letter);
    return j == QChar::Joining_Dual || j == QChar::Joining_Right || j == QChar::Joining_Causing;
}

} // namespace

BendSettings BendSettingsOf(const Quillmark& q)
{
    BendSettings b;
    if (q.RBWave.checked())
        b.curve = BendCurve::Wave;
    else if (q.RBPara.checked())
        b.curve = BendCurve::Parabolic;
    else if (q.RBCros.checked())
        b.curve = BendCurve::Crossword;
    b.p1 = q.BendBar1.position();
    b.p2 = q.BendBar2.position();
    b.p3 = q.BendBar3.position();
    b.baseFontSize = q.BaseFontSize;
    b.waveText = WordForDrawing(q.BendText.text());
    return b;
}

QStringList SplitLetters(const QString& text)
{
    // A letter is what a reader sees as one: a grapheme cluster keeps a base
    // with its combining marks (a Devanagari vowel sign, an accent), an emoji
    // with its modifiers and joiners, a flag's two halves. A cluster that ends
    // in a virama joins the next one, so a conjunct such as "क्ष" is shaped as
    // one piece instead of a dead consonant beside a full one.
    QStringList letters;
    QTextBoundaryFinder clusters(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    for (qsizetype end = clusters.toNextBoundary(); end > 0; end = clusters.toNextBoundary()) {
        const QString cluster = text.mid(start, end - start);
        if (!letters.isEmpty() && endsWithVirama(letters.back()) && startsWithLetter(cluster))
            letters.back() += cluster;
        else
            letters.append(cluster);
        start = end;
    }
    return letters;
}

QStringList LettersAlongCurve(const QString& text)
{
    const QStringList letters = SplitLetters(text);
    QStringList drawn;
    for (qsizetype i = 0; i < letters.size(); ++i) {
        QString letter = letters[i];
        // A zero-width joiner on each side where the word joins makes the
        // shaper give the letter its initial, medial or final form.
        if (i > 0 && joinsToNext(letters[i - 1]) && joinsToPrevious(letter))
            letter.prepend(kZeroWidthJoiner);
        if (i + 1 < letters.size() && joinsToNext(letters[i]) && joinsToPrevious(letters[i + 1]))
            letter.append(kZeroWidthJoiner);
        drawn.append(letter);
    }
    // The curves lay letters out from left to right.
    if (text.isRightToLeft())
        std::reverse(drawn.begin(), drawn.end());
    return drawn;
}

std::vector<BentLetter> BendCircle(const BendSettings& b, const DrawingFont& font, int cx, int cy, const QString& text,
                                   float angle)
{
    const QStringList letters = LettersAlongCurve(text);
    const float radius =
        static_cast<float>(font.sizePt) * static_cast<float>(b.p1) / static_cast<float>(std::max(1, b.baseFontSize));
    // A word of size 0 has no circle to stand on: its letters share the origin.
    const double r = radius > 0 ? radius : 1.0;
    const double k = (b.p3 - static_cast<double>(radius)) * 0.2 / 150 + 1;
    double theta = angle * kPi / 180;
    float turn = angle;
    std::vector<BentLetter> out;
    for (qsizetype i = 0; i < letters.size(); ++i) {
        const QPoint point(roundEven(radius * std::sin(theta) + cx), roundEven(cy - radius * std::cos(theta)));
        out.push_back({letters[i], point, turn});
        const double next = i + 1 < letters.size() ? widthOf(font, letters[i + 1]) : 0.0;
        theta = (widthOf(font, letters[i]) / r / 2 + next / r / 2) * k + theta;
        turn = static_cast<float>(roundEven(theta * 180 / kPi));
    }
    return out;
}

std::vector<BentLetter> BendWave(const BendSettings& b, const DrawingFont& font, int cx, int cy, const QString& text,
                                 float angle)
{
    const QStringList letters = LettersAlongCurve(text);
    const double e = b.p3 * 0.6 / 150 + 1;
    // An empty measuring text would give no wave length: one pixel keeps the sine defined.
    const double length = std::max(1.0, widthOf(font, b.waveText) * e);
    const double amplitude = static_cast<double>(font.sizePt) * b.p1 / std::max(1, b.baseFontSize) / 2;
    auto wave = [&](double x) { return amplitude * std::sin(2 * kPi * x / length); };
    std::vector<BentLetter> out;
    int h = cx;
    for (qsizetype i = 0; i < letters.size(); ++i) {
        const double m = h - cx;
        const double u = wave(m);
        const double need = e * letterSpacing(font, letters, i);
        double x = m;
        // The distance only grows with x, and it is at least x − m.
        while (std::hypot(x - m, wave(x) - u) < need)
            x += 2;
        h = roundEven(x + cx);
        out.push_back({letters[i], QPoint(h, roundEven(cy + wave(x))), angle});
    }
    if (out.size() < 2)
        return out;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const QPoint from = i == 0 ? out[0].point : out[i - 1].point;
        const QPoint to = i == 0 ? out[1].point : out[i].point;
        out[i].angle = static_cast<float>(std::atan2(to.y() - from.y(), to.x() - from.x()) * 180 / kPi);
    }
    return out;
}

std::vector<BentLetter> BendParabola(const BendSettings& b, const DrawingFont& font, int cx, int cy,
                                     const QString& text)
{
    const QStringList letters = LettersAlongCurve(text);
    int q = b.p1;
    const bool flip = q < 100;
    if (flip)
        q += 100;
    const double a = q / 10.0;
    // A steepness of 0 would divide by zero; the parabola's own range starts at 5.
    const double steep = (b.p2 == 0 ? 5 : b.p2) / 10.0;
    const double k = (b.p3 - b.p2) * 0.6 / 150 + 1;
    const double sign = flip ? -1.0 : 1.0;
    auto curve = [&](double x) { return sign * (x * x / (a * a) - x / steep); };
    auto slope = [&](double x) { return sign * (2 * x / (a * a) - 1 / steep); };
    std::vector<BentLetter> out;
    int u = 0;
    for (qsizetype i = 0; i < letters.size(); ++i) {
        const double need = letterSpacing(font, letters, i) * k;
        int x = u;
        while (std::hypot(x - u, curve(x) - curve(u)) < need)
            ++x;
        u = x;
        const QPoint point(u + cx, roundEven(curve(u)) + cy);
        out.push_back({letters[i], point, static_cast<float>(roundEven(std::atan(slope(u)) * 180 / kPi))});
    }
    return out;
}

InkRows LetterInkRows(const DrawingFont& font, const QString& letter, Antialias antialias)
{
    const QSize size = TextExtent(font, QStringLiteral("M"));
    QImage scratch(std::max(1, size.width()), std::max(1, size.height()), QImage::Format_ARGB32);
    scratch.fill(0xFFFFFFFFu);
    PaintText(PixelSizeForPoints(font.sizePt), [&] {
        const QFont f = MakeFont(font, antialias);
        QPainter p(&scratch);
        p.setRenderHint(QPainter::TextAntialiasing, antialias == Antialias::On);
        p.setFont(f);
        p.setPen(Qt::black);
        p.drawText(QPointF(0, QFontMetrics(f).ascent()), letter);
    });
    InkRows rows;
    bool found = false;
    for (int y = 0; y < scratch.height(); ++y) {
        const auto* line = reinterpret_cast<const std::uint32_t*>(scratch.constScanLine(y));
        for (int x = 0; x < scratch.width(); ++x)
            if (line[x] != 0xFFFFFFFFu) {
                if (!found)
                    rows.top = y;
                found = true;
                rows.bottom = y;
                break;
            }
    }
    return found ? rows : InkRows{};
}

std::vector<BentLetter> BendCrossword(const BendSettings& b, const DrawingFont& font, int cx, int cy,
                                      const QString& text, float angle, Antialias antialias)
{
    if (angle == 45.0f)
        return {{text, QPoint(cx, cy), 0.0f}};
    const QStringList letters = SplitLetters(text);
    const double factor = b.p3 * 0.2 / 150 + 1;
    std::vector<BentLetter> out;
    InkRows previous;
    for (qsizetype i = 0; i < letters.size(); ++i) {
        const InkRows rows = LetterInkRows(font, letters[i], antialias);
        if (i > 0)
            cy += roundEven((previous.bottom - rows.top) * factor);
        out.push_back({letters[i], QPoint(cx, cy), 0.0f});
        previous = rows;
    }
    return out;
}

std::vector<BentLetter> LayOutBentWord(const BendSettings& b, const DrawingFont& font, int cx, int cy,
                                       const QString& text, float angle, Antialias antialias)
{
    switch (b.curve) {
    case BendCurve::Wave:
        return BendWave(b, font, cx, cy, text, angle);
    case BendCurve::Parabolic:
        return BendParabola(b, font, cx, cy, text);
    case BendCurve::Crossword:
        return BendCrossword(b, font, cx, cy, text, angle, antialias);
    case BendCurve::Circular:
        break;
    }
    return BendCircle(b, font, cx, cy, text, angle);
}

std::vector<BentLetter> DrawBentLetters(const Quillmark& q, QImage& bitmap, const DrawingFont& font, int cx, int cy,
                                        const QString& text, float angle)
{
    const Antialias antialias = q.AntialiasFlag ? Antialias::On : Antialias::Off;
    std::vector<BentLetter> letters = LayOutBentWord(BendSettingsOf(q), font, cx, cy, text, angle, antialias);
    for (const BentLetter& l : letters)
        DrawWordRotated(bitmap, font, l.text, 10.0f * l.angle, static_cast<float>(l.point.x()),
                        static_cast<float>(l.point.y()), antialias);
    return letters;
}

void DrawBentWord(Quillmark& q, QImage& bitmap, const DrawingFont& font, int cx, int cy, const QString& text,
                  int fontIndex, float angle)
{
    for (const BentLetter& l : DrawBentLetters(q, bitmap, font, cx, cy, text, angle))
        AppendBentChar(q, l.point.x(), l.point.y(), fontIndex, l.text, l.angle, font);
}

void AppendBentChar(Quillmark& q, int x, int y, int fontIndex, const QString& text, float angle,
                    const DrawingFont& font)
{
    if (!q.FinalDrawing)
        return;
    ++q.BentCharCount;
    // The list grows one entry at a time; an earlier, longer pass is cut back.
    q.BentChars.resize(static_cast<std::size_t>(q.BentCharCount) + 1);
    TPlaced& e = q.BentChars[static_cast<std::size_t>(q.BentCharCount)];
    e = TPlaced{};
    e.X = x;
    e.Y = y;
    e.FontIndex = fontIndex;
    e.Text = text;
    e.Angle = angle;
    e.Color = font.colour;
    e.FontSize = font.sizePt;
}

} // namespace qm
