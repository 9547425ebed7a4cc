#include "core/colour/hsv_from_rgb.h"

#include "platform/rounding.h"

#include <algorithm>

namespace qm {

Hsv HsvFromRgb(std::uint32_t rgb)
{
    const double r = (rgb & 0xFF) / 255.0;
    const double g = ((rgb >> 8) & 0xFF) / 255.0;
    const double b = ((rgb >> 16) & 0xFF) / 255.0;
    const double max = std::max({r, g, b});
    const double min = std::min({r, g, b});
    const double delta = max - min;
    Hsv out;
    out.value = roundEven(max * 99);
    out.saturation = max > 0 ? roundEven(delta / max * 99) : 0;
    if (delta > 0) {
        double h = 0;
        if (max == r)
            h = 60 * ((g - b) / delta);
        else if (max == g)
            h = 60 * ((b - r) / delta + 2);
        else
            h = 60 * ((r - g) / delta + 4);
        if (h < 0)
            h += 360;
        out.hue = roundEven(h) % 360;
    }
    return out;
}

} // namespace qm
