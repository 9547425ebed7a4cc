/*
 * Turns the finished picture into a page of positioned text runs and hands that page to a
 * metafile, PDF or SVG writer. The three write functions refuse when no picture is ready or
 * RedrawBusy is set, and otherwise hold RedrawBusy while they build and write the page.
 * MakeVectorPage walks the placed words, or their bent letters, and PlaceVectorWord turns each
 * centre point into the corner, angle and font data of one run. The VectorMember value is passed
 * down all the way and decides the rounding and the small angle shift.
 */
#include "core/output/vector_export.h"

#include "core/colour/word_colour.h"
#include "core/engine/bent_chars.h"
#include "core/engine/word_drawing.h"
#include "core/engine/word_glyphs.h"
#include "core/state/quillmark.h"
#include "core/type/font_choice.h"
#include "platform/rounding.h"

#include <QFontMetrics>

#include <cmath>
#include <numbers>

namespace qm {

namespace {

// Straight and quarter-turned words are drawn 0.1 degree off the exact angle
// by the plain members; they differ in how they find the whole degrees.
float adjustedTenths(float c, VectorMember member)
{
    int degrees = 0;
    switch (member) {
    case VectorMember::Smooth:
        return c;
    case VectorMember::Metafile:
        degrees = roundEven(c / 10.0);
        break;
    case VectorMember::Pdf:
        degrees = static_cast<int>(std::trunc(c / 10.0));
        break;
    }
    // The remainder is 0 for negative quarter turns too, so -90 degrees is shifted like 90. At 896
    // tenths the members differ: Metafile rounds 89.6 to 90 and returns 897, while Pdf truncates
    // to 89 and returns 896 unchanged.
    return degrees % 90 == 0 ? c + 1.0f : c;
}

double wholePixel(double v, VectorMember member)
{
    return member == VectorMember::Pdf ? std::trunc(v) : roundEven(v);
}

// Holds RedrawBusy for one export and releases it on every way out.
class BusyHold {
public:
    // The destructor clears the flag whatever it was before, so a hold may be taken only after
    // canExport has found it clear; otherwise it would end another holder's claim.
    explicit BusyHold(Quillmark& q) : m_q(q) { m_q.RedrawBusy = true; }
    ~BusyHold() { m_q.RedrawBusy = false; }
    BusyHold(const BusyHold&) = delete;
    BusyHold& operator=(const BusyHold&) = delete;

private:
    Quillmark& m_q;
};

bool canExport(const Quillmark& q)
{
    return q.PictureReady && !q.RedrawBusy;
}

VectorWrite result(bool ok)
{
    return ok ? VectorWrite::Written : VectorWrite::Failed;
}

} // namespace

VectorText PlaceVectorWord(const DrawingFont& font, const QString& text, float angleTenths, float centreX,
                           float centreY, VectorMember member)
{
    // The adjusted angle feeds both the corner and the stored angle; using the raw one for either
    // would move the word off its centre.
    const float c = adjustedTenths(angleTenths, member);
    const double theta = c / 1800.0 * std::numbers::pi;
    const QSize e = TextExtent(font, text);
    const double w = e.width();
    const double h = e.height();
    VectorText t;
    t.text = text;
    t.family = font.family;
    t.pixelSize = PixelSizeForPoints(font.sizePt);
    t.bold = font.bold;
    t.italic = font.italic;
    t.colour = font.colour;
    // Half the extent is rotated and taken from the centre to find the turned word's corner. For a
    // 100 by 20 extent, angle 0 gives the centre minus (50, 10), and exactly 90 degrees gives
    // centreX + 10 and centreY - 50.
    t.left = wholePixel(centreX - (std::cos(theta) * w / 2 - std::sin(theta) * h / 2), member);
    t.top = wholePixel(centreY - (std::sin(theta) * w / 2 + std::cos(theta) * h / 2), member);
    t.angle = c / 10.0;
    t.ascent = QFontMetrics(MakeFont(font, Antialias::On)).ascent();
    t.runs = WordFontRuns(font, text);
    return t;
}

VectorPage MakeVectorPage(Quillmark& q, VectorMember member)
{
    VectorPage page;
    page.width = q.CanvasWidth;
    page.height = q.CanvasHeight;
    ChooseBackgroundColour(q, true);
    page.background = q.BackgroundColour;
    auto add = [&](const TPlaced& entry) {
        DrawingFont font;
        font.family = FontNameAt(q, entry.FontIndex);
        font.sizePt = entry.FontSize;
        font.colour = entry.Color;
        font.bold = q.BoldFlag != 0;
        font.italic = q.ItalicFlag != 0;
        page.texts.push_back(PlaceVectorWord(font, entry.Text, 10.0f * entry.Angle, static_cast<float>(entry.X),
                                             static_cast<float>(entry.Y), member));
    };
    // With character bending every word is drawn letter by letter, from its
    // bent characters; a word that has none (the picture was made straight
    // and not redrawn since) is drawn straight, as the picture shows it.
    const bool bent = q.BendBox.checked();
    // Entry 0 is skipped. The second bound keeps n inside the list, and an empty list gives -1, so
    // the loop does not run.
    const int count = std::min(q.PlacedCount, static_cast<int>(q.PlacedWords.size()) - 1);
    for (int n = 1; n <= count; ++n) {
        const BentCharRange chars = bent ? BentCharsOfWord(q, n) : BentCharRange{};
        if (chars.empty())
            add(q.PlacedWords[static_cast<std::size_t>(n)]);
        for (int c = chars.first; c <= chars.last; ++c)
            add(q.BentChars[static_cast<std::size_t>(c)]);
    }
    return page;
}

QSize PdfPageSize(int width, int height)
{
    const double factor = 1.06 / std::numbers::sqrt2;
    return {roundEven(width * factor), roundEven(height * factor)};
}

VectorWrite WriteMetafile(Quillmark& q, const QString& fileName, QString* error)
{
    if (!canExport(q))
        return VectorWrite::NotReady;
    BusyHold hold(q);
    return result(WriteEmf(MakeVectorPage(q, VectorMember::Metafile), fileName, error));
}

VectorWrite WritePdf(Quillmark& q, const QString& fileName, QString* error)
{
    if (!canExport(q))
        return VectorWrite::NotReady;
    BusyHold hold(q);
    const VectorPage page = MakeVectorPage(q, VectorMember::Pdf);
    const QSize pageSize = PdfPageSize(page.width, page.height);
    const PdfInfo info{QStringLiteral("Quillmark document page 1"), QStringLiteral("Quillmark PDF print"),
                       QStringLiteral("Quillmark, Tagloom, Word cloud")};
    // Resolves to the overload that takes a VectorPage, so this is no recursion. The page stays in
    // pixels while the two sizes beside it are in points.
    return result(WritePdf(page, pageSize.width(), pageSize.height(), info, fileName, error));
}

VectorWrite WriteSvgFile(Quillmark& q, const QString& fileName, QString* error)
{
    if (!canExport(q))
        return VectorWrite::NotReady;
    BusyHold hold(q);
    // The SVG follows the picture's own drawing, smoothed or plain.
    const VectorMember member = q.AntialiasFlag ? VectorMember::Smooth : VectorMember::Metafile;
    return result(WriteSvg(MakeVectorPage(q, member), fileName, error));
}

} // namespace qm
