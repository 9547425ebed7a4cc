#pragma once

// A word as the glyphs that draw it. Qt's text layout shapes the word with
// HarfBuzz (ligatures, Indic conjuncts, marks in place) and takes characters
// the word's font lacks from an installed font that has them, found through
// fontconfig. The picture gets this from QPainter::drawText; the exports ask
// for the same glyphs here, so every output shows the same letters.

#include "core/engine/drawing_font.h"
#include "platform/vector_page.h"

#include <QString>

#include <vector>

namespace qm {

// The font runs of `text` in `font` (smoothed, as the exports draw), in
// reading order: each run a stretch of whole characters drawn by one face,
// with its glyphs placed from the text's left end on the baseline.
std::vector<VectorRun> WordFontRuns(const DrawingFont& font, const QString& text);

} // namespace qm
