#pragma once

#include <cstdint>

namespace qm {

struct Hsv {
    int hue = 0;        // 0-359
    int saturation = 0; // 0-99
    int value = 0;      // 0-99
};

// The hue, saturation and value of an RGB colour value (red in the low byte),
// in the units of the HSV boxes: an HSV box set from a stored colour shows it.
Hsv HsvFromRgb(std::uint32_t rgb);

} // namespace qm
