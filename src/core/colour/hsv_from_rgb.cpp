#include "core/colour/hsv_from_rgb.h"

#include "core/colour/word_colour.h"
#include "platform/rounding.h"

#include <algorithm>

namespace qm {

namespace {

Hsv approximateHsv(std::uint32_t rgb)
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

} // namespace

Hsv HsvFromRgb(std::uint32_t rgb)
{
    // The box's units are coarse (saturation and value 0-99), so the plain
    // conversion can land on a neighbour. Look around it for the triple that
    // gives the colour back exactly, so a stored colour survives a round trip.
    rgb &= 0xFFFFFFu;
    const Hsv guess = approximateHsv(rgb);
    for (int radius = 0; radius <= 3; ++radius)
        for (int dh = -radius; dh <= radius; ++dh)
            for (int ds = -radius; ds <= radius; ++ds)
                for (int dv = -radius; dv <= radius; ++dv) {
                    const Hsv c{(guess.hue + dh + 360) % 360, std::clamp(guess.saturation + ds, 0, 99),
                                std::clamp(guess.value + dv, 0, 99)};
                    if (HsvToRgb(c.hue, c.saturation, c.value) == rgb)
                        return c;
                }
    return guess;
}

} // namespace qm
