/*
 * Draws a bent word on a scratch square big enough for its curve, finds the ink, and keeps just
 * that part as WordBitmap. The square's side comes from a trial layout of the letters, and the
 * returned offset ties the cut back to the drawing origin.
 */
#include "core/engine/bent_trial.h"

#include "core/engine/canvas_grid.h"
#include "core/engine/word_drawing.h"
#include "core/state/quillmark.h"
#include "core/type/bent_word.h"
#include "platform/rounding.h"

#include <algorithm>
#include <cstdlib>

namespace qm {

QRect InkBounds(const QImage& bitmap)
{
    int left = bitmap.width(), right = -1, top = -1, bottom = -1;
    for (int y = 0; y < bitmap.height(); ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(bitmap.constScanLine(y));
        int first = 0;
        while (first < bitmap.width() && row[first] == kFreeCell)
            ++first;
        if (first == bitmap.width())
            continue;
        int last = bitmap.width() - 1;
        // Needs no bounds test: the row is known to hold ink, so the scan stops at the pixel found
        // from the left at the latest.
        while (row[last] == kFreeCell)
            --last;
        if (top < 0)
            top = y;
        bottom = y;
        left = std::min(left, first);
        right = std::max(right, last);
    }
    return top < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// Example: a square of side 240 cut to columns 100 to 160 gives 120 − 100 − 30 = −10, so the
// origin lies 10 pixels left of the cut's middle.
QPoint BendOffset(QSize size, const QRect& cut)
{
    const double x = size.width() / 2.0 - cut.left() - (cut.right() - cut.left()) / 2.0;
    const double y = size.height() / 2.0 - cut.top() - (cut.bottom() - cut.top()) / 2.0;
    return {roundEven(x), roundEven(y)};
}

int BentTrialSide(int textHeightPx)
{
    return std::max(1, 12 * (textHeightPx + 8));
}

int BentTrialSideFor(const Quillmark& q, const DrawingFont& font, const QString& text, int angleDeg)
{
    const int height = TextExtent(font, text).height();
    // How far the curve carries the letters from the origin, each with the
    // room its turned box may take around its point.
    const Antialias antialias = q.AntialiasFlag ? Antialias::On : Antialias::Off;
    int reach = 0;
    for (const BentLetter& l :
         LayOutBentWord(BendSettingsOf(q), font, 0, 0, text, static_cast<float>(angleDeg), antialias)) {
        const QSize box = TextExtent(font, l.text);
        // Width plus height is at least the diagonal of the box, so the letter fits at whatever
        // angle it is turned.
        reach = std::max(reach, std::max(std::abs(l.point.x()), std::abs(l.point.y())) + box.width() + box.height());
    }
    // A text height of 20 gives 12 × 28 = 336, but a reach of 200 needs 2 × (200 + 4 + 1) = 410,
    // so the larger side wins.
    return std::max(BentTrialSide(height), 2 * (reach + kBentMarginPx + 1));
}

QPoint RenderBentWordBitmap(Quillmark& q, const QString& text, int angleDeg, int fontIndex)
{
    const int side = BentTrialSideFor(q, q.WordFont, text, angleDeg);
    QImage square(side, side, QImage::Format_ARGB32);
    square.fill(kFreeCell);
    // Black ink, as for straight words: only where it lies matters.
    DrawingFont ink = q.WordFont;
    // Set on a copy, so WordFont keeps its colour. A word drawn in white would be invisible to
    // InkBounds.
    ink.colour = 0;
    const int middle = roundEven(side / 2.0);
    DrawBentWord(q, square, ink, middle, middle, text, fontIndex, static_cast<float>(angleDeg));
    const QRect inkBox = InkBounds(square);
    if (inkBox.isNull()) {
        q.WordBitmap = QImage(1, 1, QImage::Format_ARGB32);
        q.WordBitmap.fill(kFreeCell);
        return {};
    }
    // The margin is clipped to the square, and the offset is taken from the clipped cut, so both
    // describe the same bitmap.
    const QRect cut = inkBox.adjusted(-kBentMarginPx, -kBentMarginPx, kBentMarginPx, kBentMarginPx) & square.rect();
    q.WordBitmap = square.copy(cut);
    return BendOffset(square.size(), cut);
}

} // namespace qm
