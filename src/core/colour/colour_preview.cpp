/*
 * Makes blank preview pictures and fills rectangles in them.
 */
#include "core/colour/colour_preview.h"

#include "core/colour/word_colour.h"

#include <algorithm>

namespace qm {

void FillPatch(QImage& image, int x0, int y0, int x1, int y1, std::uint32_t rgb)
{
    const int left = std::max(0, x0);
    const int right = std::min(image.width(), x1);
    const int top = std::max(0, y0);
    const int bottom = std::min(image.height(), y1);
    const std::uint32_t argb = ToArgb(rgb);
    for (int y = top; y < bottom; ++y) {
        // Writes whole 32-bit pixels, so the image must have a 32-bit format, as BlankPreview's
        // has.
        auto* line = reinterpret_cast<std::uint32_t*>(image.scanLine(y));
        // The max turns a reversed or fully clipped range into an empty one.
        std::fill(line + left, line + std::max(left, right), argb);
    }
}

QImage BlankPreview(int width, int height)
{
    QImage image(std::max(1, width), std::max(1, height), QImage::Format_ARGB32);
    image.fill(0xFFFFFFFFu);
    return image;
}

} // namespace qm
