#pragma once

#include "core/output/output_state.h"

#include <QImage>

namespace qm {

class Quillmark;

// The placed words alone, re-rendered on a transparent background at the size
// of CanvasBitmap: alpha 255 where a word covers a pixel, 0 on the background,
// intermediate values on smoothed edges, whose colour blends toward white.
// Each word is drawn twice through `paint`: in white on black for the alpha and
// in its own colour on white for the colour. Format_ARGB32 (straight alpha).
QImage MakeTransparentPicture(const Quillmark& q, const PlacedWordPainter& paint);

// The painter the program uses: q.PaintPlacedWord when set, else the engine's
// drawing of each word as straight text turned about its centre.
PlacedWordPainter placedWordPainter(const Quillmark& q);

} // namespace qm
