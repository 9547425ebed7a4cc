/*
 * Blurs a 32-bit image in place, first along the rows and then down the columns, so the second
 * pass works on the first one's result. Both passes share one line routine, which differs only in
 * the step between pixels. Running sums slide along each line, so the work per pixel does not grow
 * with the radius.
 */
#include "core/engine/stack_blur.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace qm {

namespace {

// One line of n pixels, `step` words apart. The triangle sum is kept as a
// running total: moving one pixel on removes the left half (weights fall by
// one) and adds the right half (weights rise by one).
void blurLine(std::uint32_t* line, int n, int step, int radius, std::vector<std::uint32_t>& copy)
{
    copy.resize(static_cast<size_t>(n));
    // The window still needs original pixels after their places in the line are overwritten.
    for (int i = 0; i < n; ++i)
        copy[static_cast<size_t>(i)] = line[static_cast<ptrdiff_t>(i) * step];
    auto at = [&](int i) { return copy[static_cast<size_t>(std::clamp(i, 0, n - 1))]; };
    // The weights add up to this: radius 2 gives 1+2+3+2+1 = 9, so each quotient stays within its
    // byte.
    const std::uint32_t div = static_cast<std::uint32_t>((radius + 1) * (radius + 1));
    std::uint32_t sum[4] = {}, sumIn[4] = {}, sumOut[4] = {};
    for (int k = -radius; k <= radius; ++k) {
        const std::uint32_t px = at(k);
        const std::uint32_t weight = static_cast<std::uint32_t>(radius + 1 - std::abs(k));
        for (int c = 0; c < 4; ++c) {
            const std::uint32_t v = (px >> (8 * c)) & 0xFF;
            sum[c] += v * weight;
            (k <= 0 ? sumOut[c] : sumIn[c]) += v;
        }
    }
    for (int i = 0; i < n; ++i) {
        std::uint32_t out = 0;
        for (int c = 0; c < 4; ++c)
            out |= (sum[c] / div) << (8 * c);
        line[static_cast<ptrdiff_t>(i) * step] = out;
        const std::uint32_t enter = at(i + radius + 1);
        const std::uint32_t leave = at(i - radius);
        const std::uint32_t middle = at(i + 1);
        for (int c = 0; c < 4; ++c) {
            const int s = 8 * c;
            // The sums must change in this order: sumOut still includes the current pixel, and
            // sumIn must gain the entering one before it is added.
            sum[c] -= sumOut[c];
            sumIn[c] += (enter >> s) & 0xFF;
            sum[c] += sumIn[c];
            // The difference may wrap below zero; unsigned arithmetic still leaves the right
            // total.
            sumOut[c] += ((middle >> s) & 0xFF) - ((leave >> s) & 0xFF);
            sumIn[c] -= (middle >> s) & 0xFF;
        }
    }
}

} // namespace

void StackBlur(QImage& image, int radius)
{
    if (radius <= 0 || image.isNull())
        return;
    Q_ASSERT(image.format() == QImage::Format_ARGB32);
    std::vector<std::uint32_t> copy;
    const int w = image.width();
    const int h = image.height();
    const int stride = static_cast<int>(image.bytesPerLine() / 4);
    auto* bits = reinterpret_cast<std::uint32_t*>(image.bits());
    for (int y = 0; y < h; ++y)
        blurLine(bits + static_cast<ptrdiff_t>(y) * stride, w, 1, radius, copy);
    for (int x = 0; x < w; ++x)
        blurLine(bits + x, h, stride, radius, copy);
}

} // namespace qm
