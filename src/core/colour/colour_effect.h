#pragma once

// The colour effect: words coloured by rank. Word 1 takes the base colour
// (BaseColor); every other word takes a shade of the effect colour FxColour
// whose lightness fades with the rank towards the effect background (white,
// or black when Panel11 is black).

#include <cstdint>

namespace qm {

class Quillmark;
class Control;

// A colour in the HSL model, each component from 0 to 1.
struct Hsl {
    double hue = 0;
    double saturation = 0;
    double lightness = 0;
};

// The standard conversions between an RGB colour value (red in the low byte)
// and HSL; a grey has hue and saturation 0. HslToRgb rounds each channel.
Hsl RgbToHsl(std::uint32_t rgb);
std::uint32_t HslToRgb(const Hsl& hsl);

// The effect colour at fade position c (almost 1 for the second word, 0 for
// the last) for effect colour `fx`: the saturation and lightness rules of the
// effect, without the base colour of word 1.
std::uint32_t EffectFadeColour(std::uint32_t fx, float c, bool luminanceOnly, bool blackBackground);

// The colour of word n (as numbered for ChooseWordColour): BaseColor for
// n = 1, else the fade at c = (N − n) / N with N the position of AmountBar.
std::uint32_t ApplyColourEffect(Quillmark& q, int n);

// Paints the preview strip FillColor in blocks of 4 pixels with the fade from
// the second word (left) to the last (right); columns past the last whole
// block keep what they showed.
void DrawEffectStrip(Quillmark& q);

// Handler of CBColorFX, CBLumOnly, Panel11, FillColor and BaseColor. Panel11,
// FillColor and BaseColor open the colour dialog (cancel stops; FillColor
// opens none while RedrawBusy is set, but still repaints the strip); CBColorFX
// gives BackPanel the effect background. With the effect or "Luminance only"
// checked the finished picture is recoloured.
void SetFXColors(Quillmark& q, Control* sender);

} // namespace qm
