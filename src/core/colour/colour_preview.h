#pragma once

#include <QImage>

#include <cstdint>

namespace qm {

// Fills x from x0 to x1 (exclusive) and y from y0 to y1 (exclusive) of `image`
// with an RGB colour value (or the button-face reference), clipped to the image.
void FillPatch(QImage& image, int x0, int y0, int x1, int y1, std::uint32_t rgb);

// A new opaque picture of `width` × `height` pixels (at least 1 × 1), filled white.
QImage BlankPreview(int width, int height);

} // namespace qm
