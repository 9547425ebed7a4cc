#pragma once

#include <QColor>

#include <cstdint>

namespace qm {

class Quillmark;

// RGB colour of hue 0-359 (wrapped once), saturation and value 0-99 (clamped).
std::uint32_t HsvToRgb(int hue, int saturation, int value);

// The colour of word number n, its index in ChosenWords (a placed word's
// WordColourNumber when redrawing). May draw random numbers and advance the
// palette cursor: call it exactly once per word coloured.
std::uint32_t ChooseWordColour(Quillmark& q, int n);

// Sets BackgroundColour for a new picture (forRedraw false) or a redraw.
void ChooseBackgroundColour(Quillmark& q, bool forRedraw);

// An RGB colour value (red in the low byte), or the button-face reference, as an
// opaque QColor / 0xAARRGGBB pixel.
QColor ToQColor(std::uint32_t rgb);
std::uint32_t ToArgb(std::uint32_t rgb);
// Replaces the button-face reference by its RGB value.
std::uint32_t ResolveSystemColour(std::uint32_t rgb);

} // namespace qm
