#include "core/engine/word_drawing.h"

#include "core/colour/word_colour.h"
#include "core/engine/outline_text.h"
#include "platform/rounding.h"

#include <QFontMetrics>
#include <QHash>
#include <QPainter>

#include <atomic>
#include <cmath>
#include <numbers>

namespace qm {

namespace {

// Draws `text` with the unturned box's top-left corner at `corner`, turned by
// `degrees` about that corner.
void drawAtCorner(QImage& bitmap, const DrawingFont& font, const QString& text, QPointF corner, double degrees,
                  Antialias antialias)
{
    PaintText(PixelSizeForPoints(font.sizePt), [&] {
        const QFont f = MakeFont(font, antialias);
        QPainter p(&bitmap);
        p.setRenderHint(QPainter::TextAntialiasing, antialias == Antialias::On);
        p.setRenderHint(QPainter::Antialiasing, antialias == Antialias::On);
        p.setFont(f);
        p.setPen(ToQColor(font.colour));
        p.translate(corner);
        p.rotate(degrees);
        p.drawText(QPointF(0, QFontMetrics(f).ascent()), text);
    });
}

// Counts the changes of the fonts the program registers: a family may then
// stand for another font.
std::atomic<unsigned long long> fontsGeneration{0};

// Set while the words of this thread are drawn plain.
thread_local bool wordsDrawnPlain = false;

// Whether the smoothed font takes its glyphs' design advances, which are
// the same however a glyph is drawn: true when the font's hinting (from
// fontconfig) is none or slight. Hinted advances are whole pixels, design
// advances almost never all are. Kept per font and thread.
bool takesDesignAdvances(const QFont& smooth)
{
    struct Known {
        QHash<QFont, bool> design;
        unsigned long long fonts = 0; // the fonts' generation they were found in
    };
    thread_local Known known;
    const unsigned long long fonts = fontsGeneration.load(std::memory_order_relaxed);
    if (known.fonts != fonts || known.design.size() >= 1024) {
        known.design.clear();
        known.fonts = fonts;
    }
    const auto found = known.design.constFind(smooth);
    if (found != known.design.cend())
        return *found;
    const QFontMetricsF m(smooth);
    bool design = false;
    for (const QChar c : QStringLiteral("aeinorstHW"))
        if (m.inFont(c) && m.horizontalAdvance(c) != std::floor(m.horizontalAdvance(c)))
            design = true;
    known.design.insert(smooth, design);
    return design;
}

// The plain members turn straight and quarter-turned words 0.1 degree further.
float offRightAngle(float angleTenths)
{
    return roundEven(angleTenths / 10.0) % 90 == 0 ? angleTenths + 1.0f : angleTenths;
}

} // namespace

int PixelSizeForPoints(int sizePt)
{
    const long long n = static_cast<long long>(sizePt) * 96;
    return static_cast<int>(n >= 0 ? (n + 36) / 72 : -((-n + 36) / 72));
}

QFont MakeFont(const DrawingFont& font, Antialias antialias)
{
    QFont f(font.family);
    f.setPixelSize(std::max(1, PixelSizeForPoints(font.sizePt)));
    f.setWeight(font.bold ? QFont::ExtraBold : QFont::Normal);
    f.setItalic(font.italic);
    f.setStyleStrategy(antialias == Antialias::On ? QFont::PreferAntialias : QFont::NoAntialias);
    return f;
}

void FontsChanged()
{
    fontsGeneration.fetch_add(1, std::memory_order_relaxed);
}

QFont MeasuringFont(const QFont& smooth, const QFont& plain, const QString& text)
{
    if (!takesDesignAdvances(smooth))
        return plain;
    const QFontMetrics m(smooth);
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            ++i;
        }
        if (!m.inFontUcs4(c))
            return plain;
    }
    return smooth;
}

WordsDrawnPlain::WordsDrawnPlain(bool plain) : m_before(wordsDrawnPlain)
{
    wordsDrawnPlain = plain;
}

WordsDrawnPlain::~WordsDrawnPlain()
{
    wordsDrawnPlain = m_before;
}

bool WordsAreDrawnPlain()
{
    return wordsDrawnPlain;
}

QSize TextExtent(const DrawingFont& font, const QString& text)
{
    // A word tried at a place is measured for its trial bitmap, again to
    // centre it there, and again when it is drawn: the last answer is kept.
    struct Last {
        DrawingFont font;
        QString text;
        QSize extent;
        unsigned long long fonts = 0; // the fonts' generation it was measured in
        bool valid = false;
    };
    thread_local Last last;
    const unsigned long long fonts = fontsGeneration.load(std::memory_order_relaxed);
    if (last.valid && last.fonts == fonts && last.text == text && last.font.sizePt == font.sizePt &&
        last.font.bold == font.bold && last.font.italic == font.italic && last.font.family == font.family)
        return last.extent;
    const QFont plain = MakeFont(font, Antialias::Off);
    const QFontMetrics m(wordsDrawnPlain ? plain : MeasuringFont(MakeFont(font, Antialias::On), plain, text));
    last = {font, text, QSize(m.horizontalAdvance(text), m.ascent() + m.descent()), fonts, true};
    return last.extent;
}

TurnedWordPlace PlaceTurnedWord(QSize extent, float angleTenths, float centreX, float centreY, Antialias antialias)
{
    const float c = antialias == Antialias::On ? angleTenths : offRightAngle(angleTenths);
    const double theta = c / 1800.0 * std::numbers::pi;
    const double w = extent.width();
    const double h = extent.height();
    const double x0 = centreX - (std::cos(theta) * w / 2 - std::sin(theta) * h / 2);
    const double y0 = centreY - (std::sin(theta) * w / 2 + std::cos(theta) * h / 2);
    return {QPointF(roundEven(x0), roundEven(y0)), c / 10.0};
}

void DrawWordRotated(QImage& bitmap, const DrawingFont& font, const QString& text, float angleTenths, float centreX,
                     float centreY, Antialias antialias)
{
    if (antialias == Antialias::On) {
        DrawWordSmooth(bitmap, font, text, angleTenths, centreX, centreY);
        return;
    }
    const TurnedWordPlace place = PlaceTurnedWord(TextExtent(font, text), angleTenths, centreX, centreY, antialias);
    drawAtCorner(bitmap, font, text, place.corner, place.degrees, Antialias::Off);
}

void DrawWordSmooth(QImage& bitmap, const DrawingFont& font, const QString& text, float angleTenths, float centreX,
                    float centreY)
{
    const TurnedWordPlace place = PlaceTurnedWord(TextExtent(font, text), angleTenths, centreX, centreY, Antialias::On);
    drawAtCorner(bitmap, font, text, place.corner, place.degrees, Antialias::On);
}

void DrawWordAtCorner(QImage& bitmap, const DrawingFont& font, const QString& text, float angleTenths,
                      Antialias antialias)
{
    float c = angleTenths;
    // The plain corner member tests the tenths themselves: c mod 900 = 0.
    if (antialias == Antialias::Off && std::fmod(c, 900.0f) == 0.0f)
        c += 1.0f;
    drawAtCorner(bitmap, font, text, QPointF(0, 0), c / 10.0, antialias);
}

} // namespace qm
