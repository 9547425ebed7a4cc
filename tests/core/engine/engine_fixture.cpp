/*
 * Builds test input in code, feeds it to the running program and works out again what a placed
 * word covers. setText and useMask supply the input and start runs the placement. inkPixels and
 * footprintCells then read PlacedWords, so n must be the index of an existing entry; neither
 * checks it. inkPixels draws on an image of its own, whereas footprintCells overwrites the
 * program's WordFont and WordBitmap.
 */
#include "engine_fixture.h"

#include "core/engine/placement_search.h"
#include "core/engine/word_drawing.h"
#include "core/mask/mask_library.h"
#include "core/type/font_choice.h"
#include "platform/rounding.h"

#include <QFile>
#include <QPainter>

#include <cmath>

namespace qm::test {

QStringList EngineFixture::zipfText(int distinct, int offset)
{
    static const char* kSyllables[] = {"ka", "lo", "mi", "ne", "ru", "sa", "ti", "vo", "be", "do", "fa", "gu"};
    QStringList lines;
    for (int k = 1; k <= distinct; ++k) {
        QString word;
        // Writes k + offset in base 12, lowest digit first, one syllable a digit: 13 becomes
        // "lolo". The sum must be above 0 to yield a syllable.
        for (int v = k + offset; v > 0; v /= 12)
            word += QLatin1String(kSyllables[v % 12]);
        // 1 gives "lo", padded to "lota". Since "ta" is not among the syllables, a padded word
        // can't equal a longer one.
        if (word.size() < 4)
            word += QStringLiteral("ta");
        QStringList line;
        for (int r = 0; r <= distinct - k; ++r)
            line << word;
        lines << line.join(u' ');
    }
    return lines;
}

QImage EngineFixture::discMask(int w, int h, double outerFraction, double innerFraction)
{
    QImage mask(w, h, QImage::Format_ARGB32);
    mask.fill(0xFF000000u);
    // Without antialiasing the edges stay pure black or white, with no greys between the mask
    // thresholds.
    QPainter p(&mask);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    const QPointF centre(w / 2.0, h / 2.0);
    const double r = std::min(w, h) / 2.0;
    p.drawEllipse(centre, r * outerFraction, r * outerFraction);
    if (innerFraction > 0) {
        p.setBrush(Qt::black);
        p.drawEllipse(centre, r * innerFraction, r * innerFraction);
    }
    return mask;
}

void EngineFixture::setText(const QStringList& lines)
{
    q().SourceLines = lines;
    q().OriginalLines = lines;
}

void EngineFixture::useMask(const QImage& mask)
{
    // The editor's picture itself, not its on-the-fly JPEG copy.
    QFile::remove(OnTheFlyMaskPath(q()));
    q().MaskImgView.setImage(mask);
    SelectAndApplyMask(q(), q().MaskCount);
}

void EngineFixture::start()
{
    q().StartBtn.click();
}

std::vector<int> EngineFixture::inkPixels(int n) const
{
    const Quillmark& s = const_cast<EngineFixture*>(this)->q();
    const TPlaced& e = s.PlacedWords[static_cast<size_t>(n)];
    QImage alone(s.CanvasBitmap.size(), QImage::Format_ARGB32);
    alone.fill(0xFFFFFFFFu);
    DrawingFont font;
    font.family = FontNameAt(s, e.FontIndex);
    font.sizePt = e.FontSize;
    font.bold = s.BoldFlag != 0;
    font.italic = s.ItalicFlag != 0;
    // The angle is passed as ten times the stored value, unlike in footprintCells, which passes it
    // rounded to a whole number.
    DrawWordRotated(alone, font, e.Text, 10.0f * e.Angle, static_cast<float>(e.X), static_cast<float>(e.Y),
                    s.AntialiasFlag ? Antialias::On : Antialias::Off);
    std::vector<int> pixels;
    for (int y = 0; y < alone.height(); ++y) {
        const auto* row = reinterpret_cast<const quint32*>(alone.constScanLine(y));
        for (int x = 0; x < alone.width(); ++x)
            if (row[x] != 0xFFFFFFFFu)
                pixels.push_back(y * alone.width() + x);
    }
    return pixels;
}

std::vector<QPoint> EngineFixture::footprintCells(int n)
{
    Quillmark& s = q();
    const TPlaced& e = s.PlacedWords[static_cast<size_t>(n)];
    DrawingFont font = s.CanvasFont; // the run's bold and italic
    font.family = FontNameAt(s, e.FontIndex);
    font.sizePt = e.FontSize;
    // RenderWordBitmap comes after this, and the bitmap it leaves in WordBitmap is measured below.
    s.WordFont = font;
    RenderWordBitmap(s, e.Text, static_cast<int>(std::lround(e.Angle)), e.FontIndex, Blur::Apply);
    const double cell = s.CellSize;
    // Position and half size are rounded separately: with cells of 2, X 100 and a bitmap 28 wide,
    // left is 50 - 7 = 43. Rounding the difference once could land a cell off.
    const int left = roundEven(e.X / cell) - roundEven(s.WordBitmap.width() / cell / 2);
    const int top = roundEven(e.Y / cell) - roundEven(s.WordBitmap.height() / cell / 2);
    std::vector<QPoint> cells = BuildFootprint(s.WordBitmap, s.CellSize);
    for (QPoint& c : cells)
        c += QPoint(left, top);
    return cells;
}

} // namespace qm::test
