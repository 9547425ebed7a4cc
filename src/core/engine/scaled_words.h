#pragma once

// Words measured once, at one reference size, and scaled to any other. The
// fit of the base size to the shape tries several base sizes; measuring and
// drawing every word at each of them would set up a font for every size it
// passes through, which costs far more than the fit's arithmetic. A word's
// text box and footprint at another size are its reference ones scaled:
// close enough to choose a base size, never used to place a word.

#include "core/engine/word_drawing.h"

#include <QSize>
#include <QString>

#include <cstdint>
#include <vector>

namespace qm {

// The size words are measured and drawn at once, in points: 53 pixels, drawn
// from the glyph cache, which is much quicker than drawing outlines.
constexpr int kReferenceSizePt = 40;

class ScaledWord {
public:
    ScaledWord() = default;

    // `word` measured in `measureFont` at the reference size; with `drawn`
    // it is also drawn as a straight trial word in `inkFont` (DrawTrialWord)
    // to know where its ink lies. Touches nothing shared: words may be
    // measured on any thread.
    ScaledWord(const QString& word, DrawingFont measureFont, DrawingFont inkFont, bool drawn, Antialias antialias);

    // The word's text box (TextExtent) at `sizePt`, scaled from the reference size.
    QSize extent(int sizePt) const;

    // The number of cells of the footprint BuildBlurredFootprint would give
    // for the word drawn at `sizePt`, worked out on the reference drawing
    // scaled to that size; 0 when the word was not drawn.
    int footprintCells(int sizePt, int cellSize, int radius) const;

private:
    QSize m_extent;
    int m_width = 0; // of the reference drawing, margin included
    int m_height = 0;
    std::vector<std::int32_t> m_inkSums;     // summed-area table of its ink
    std::vector<std::int32_t> m_halfInkSums; // of its pixels at least half inked
};

// The summed-area table of the pixels of `bitmap` (Format_ARGB32) other than
// opaque white: (width + 1) x (height + 1) entries, row 0 and column 0 zero.
void SumInk(const QImage& bitmap, std::vector<std::int32_t>& sums);

} // namespace qm
