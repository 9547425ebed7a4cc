#pragma once

// The trial bitmap of a bent word. A bent word has no text box to centre: it
// is drawn around the middle of a large white square, cut down to its ink,
// and the bend offset remembers where the drawing origin lies from the middle
// of the cut, so that the word can be drawn again around the place found for it.

#include "core/engine/drawing_font.h"

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

namespace qm {

class Quillmark;

// White kept around the ink of a cut bent word, in pixels on each side, as a
// straight word's trial bitmap keeps it: the footprint blur and the cells at the
// bitmap's right and bottom edges then still cover all of the ink.
inline constexpr int kBentMarginPx = 4;

// The smallest rectangle of `bitmap` holding every pixel other than opaque
// white; a null rectangle when there is none.
QRect InkBounds(const QImage& bitmap);

// The bend offset of cutting `cut` out of a picture of `size` whose drawing
// origin is its middle: round(width / 2 − left − (right − left) / 2) and
// likewise down, with right and bottom the last columns and rows inside.
QPoint BendOffset(QSize size, const QRect& cut);

// Side of the square a bent word is first drawn on: 12 × (text height + 8) pixels.
int BentTrialSide(int textHeightPx);

// The side for `text` in `font` at `angleDeg` with the current bending
// settings: BentTrialSide, or more when the curve carries the letters further
// from the origin than half of it (long words on the wave and the parabola),
// so that no letter is cut off.
int BentTrialSideFor(const Quillmark& q, const DrawingFont& font, const QString& text, int angleDeg);

// Draws `text` bent at `angleDeg` (font `fontIndex`) in black around the middle
// of a white square in WordFont, makes WordBitmap its ink with kBentMarginPx of
// white around it (one white pixel when the word left no ink) and returns the
// bend offset. Records nothing.
QPoint RenderBentWordBitmap(Quillmark& q, const QString& text, int angleDeg, int fontIndex);

} // namespace qm
