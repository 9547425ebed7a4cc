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

// Where a bitmap's inked pixels lie, one bit a pixel. The footprint of a word
// at another size asks, block row by block row, which columns of a band of
// rows hold ink (the rows' bits or-ed together), then whether each block's
// columns do: a few instructions a block.
class InkMask {
public:
    // Which pixels count: any but opaque white, or those at least half inked
    // (black ink on white: every channel holds the coverage alike).
    enum class Ink { Any, AtLeastHalf };

    InkMask() = default;
    // `bitmap` is Format_ARGB32 or Format_RGB32.
    InkMask(const QImage& bitmap, Ink ink);

    // The columns of rows [top, bottom], all on the bitmap, that hold a
    // counted pixel: bit x % 64 of columns[x / 64]. None for an empty range.
    void columnsIn(int top, int bottom, std::vector<std::uint64_t>& columns) const;
    // Whether columns [left, right] of `columns` hold a counted pixel; false
    // for an empty range.
    static bool anyIn(const std::vector<std::uint64_t>& columns, int left, int right);
    // Whether rows [top, bottom] and columns [left, right] do.
    bool anyIn(int top, int bottom, int left, int right) const;

private:
    std::size_t m_words = 0; // 64-bit words a row
    std::vector<std::uint64_t> m_rows;
};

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
    InkMask m_ink;
    InkMask m_halfInk; // its pixels at least half inked
};

} // namespace qm
