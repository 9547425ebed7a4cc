#pragma once

// " Use colors from picture": the finished words are painted with the colours
// of the opened photograph, the words acting as a stencil over it.

#include <QImage>

#include <cstdint>

namespace qm {

class Quillmark;

// The photograph colour `c` (ARGB) darkened by how little of the pixel a word
// covers: coverage `k` 0 to 255 (255 = fully covered). k <= 0 gives opaque
// black; otherwise each of red, green and blue loses 255 - k (not below 0) and
// the result is opaque.
std::uint32_t ShadeByCoverage(std::uint32_t c, int k);

// Paints `bitmap` (white words on black with RadioBlack, black words on white
// with RadioWhite; the red channel measures the coverage) with `picture`, scaled
// with its proportions and centred on a canvas of `background` (RGB). A null
// picture or bitmap leaves the bitmap unchanged.
void FillWithPictureColours(const Quillmark& q, QImage& bitmap, const QImage& picture, std::uint32_t background);

// The background colour the picture colouring uses: BackEduPanel's while the
// educational layout is shown, else BackgroundColour (both RGB).
std::uint32_t PictureFillBackground(const Quillmark& q);

} // namespace qm
