#pragma once

#include <QImage>

#include <cstdint>

namespace qm {

// The mask frame: the size of the mask editor's picture, landscape √2 : 1.
constexpr int kMaskFrameWidth = 725;
constexpr int kMaskFrameHeight = 513;

// Fits `image` into the mask frame in place (result Format_ARGB32, 725 × 513).
// A picture within 2 % of the frame's proportions is scaled to it with nearest
// pixels; any other is scaled with bilinear filtering to fit and centred in a
// frame filled with `fillRgb` (an RGB colour value, red in the low byte).
// A null image stays null.
void FitToMaskFrame(QImage& image, std::uint32_t fillRgb);

// Gives `image` (Format_ARGB32) the height round(width × ratio) without scaling
// its content: the content stays centred, new rows are opaque black and rows
// that no longer fit are cut equally at top and bottom.
QImage ReframeToRatio(const QImage& image, double heightPerWidth);

} // namespace qm
