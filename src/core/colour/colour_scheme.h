#pragma once

// Colour schemes: up to four hues related by the classic colour harmonies,
// each in five shades. The hues pass through a fixed polynomial remapping and
// the shades take their value from polynomial curves by hue, so that blues and
// purples get darker, less saturated shades than yellows and greens.

#include <array>
#include <cstdint>

namespace qm {

class Quillmark;
class Control;

// The curve `kind` (0 to 5) at hue h degrees: kinds 0 to 4 give a value in HSV
// units (round(c × 100)), kind 5 the remapped hue (round(c × 360), which may
// fall below 0 or above 359). Out-of-range kinds read as kind 5.
int SchemeCurve(int h, int kind);

// The remapped hue W(h) = SchemeCurve(h, 5).
int SchemeHue(int h);

// The group hues (before remapping) of scheme entry `type` (0 "One color" to
// 5 "Accented analogic") for base hue `hue` and shift `shift` degrees; hues
// above 360 are reduced by 360 once. Returns the number of groups (1 to 4).
int SchemeGroupHues(int type, int hue, int shift, std::array<int, 4>& hues);

// The five shades of remapped hue w, in shade order 0 to 4, as RGB colour values.
std::array<std::uint32_t, 5> SchemeShades(int w);

// Writes the five shades of remapped hue w into SchemeColours[first..first + 4].
void MakeShades(Quillmark& q, int w, int first);

// Fills SchemeColours and SchemeGroupCount from SchemeHSVBox's hue,
// ColorShiftBar and ColorSchemeBox (no entry selected reads as "Triad"), and
// sets ColorShiftLbl.
void BuildScheme(Quillmark& q);

// Paints the scheme preview SchemeImg32 and, with SchemeBox checked, the colour
// strip EditImg (100 pixels per group).
void DrawColorPatches(Quillmark& q);

// Handler of SchemeHSVBox, ColorShiftBar and ColorSchemeBox: rebuilds the
// scheme and its previews and, with SchemeBox checked, recolours the finished
// picture. Does nothing while RedrawBusy is set.
void CreateColors(Quillmark& q, Control* sender = nullptr);

} // namespace qm
