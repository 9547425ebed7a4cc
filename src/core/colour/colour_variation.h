#pragma once

namespace qm {

class Quillmark;
class Control;

// Handler of ColorsBar, HSVBox, ColorDistanceBar and RandomBar: spreads the
// variation hues (VariationHues 1..n) from the base hue, paints the PaletteImg
// preview and, with the variation on, the colour strip EditImg; sets the labels.
void DefineColors(Quillmark& q, Control* sender = nullptr);

// Handler of ColorBox, SchemeBox and CustomBox2: the variation and the scheme
// exclude each other.
void SelectColorSet(Quillmark& q, Control* sender);

// Handler of BackColorBar: BackgroundIndex and BackPanel follow its position.
// Also run without a sender after a palette is read.
void BackColorBarChange(Quillmark& q, Control* sender = nullptr);

// A release on BackShape: the colour dialog chooses the background of the
// variation and the scheme (BackShape, Panel12, SchemePanel). Cancel changes nothing.
void BackShapeMouseUp(Quillmark& q);

} // namespace qm
