#pragma once

#include <QString>

namespace qm {

class Quillmark;
class Control;

// Handler of CustomBar: draws CustomBar new personal colours at random (each
// channel 0 to 254) and paints them as cells of CustomImg24; unchecks CBDual.
// With personal colours on, the finished picture is recoloured.
void CreateCustomColors(Quillmark& q, Control* sender = nullptr);

// Writes the caption of the number of personal colours in the current language.
void ShowCustomColourCount(Quillmark& q);

// A press at `x` pixels from the left of CustomImg24: the cell under it takes a
// colour from the colour dialog (pure white is kept as 254, 254, 254). A press
// on a cell border or beyond the last cell does nothing.
void ModifyColors(Quillmark& q, int x);

// Handler of CustomSaveBtn: asks for a name and saves the personal colours as a
// palette file in ColoursFolder, asking before replacing one. False when
// cancelled or not saved (after a message).
bool SaveCustomPalette(Quillmark& q);

} // namespace qm
