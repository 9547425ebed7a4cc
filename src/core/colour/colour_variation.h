#pragma once

namespace qm {

class Quillmark;
class Control;

// Handler of ColorsBar, HSVBox, ColorDistanceBar and RandomBar: spreads the
// variation hues (VariationHues 1..n) from the base hue, paints the PaletteImg
// preview and, with the variation on, the colour strip EditImg; sets the labels.
// With the variation on, the finished picture is recoloured at once.
void DefineColors(Quillmark& q, Control* sender = nullptr);

// Writes the captions of the variation's three bars in the current language.
void ShowVariationLabels(Quillmark& q);

// Handler of ColorBox, SchemeBox and CustomBox2: the variation and the scheme
// exclude each other. With personal colours on, the finished picture is recoloured.
void SelectColorSet(Quillmark& q, Control* sender);

// Handler of BackColorBar: BackgroundIndex and BackPanel follow its position;
// the finished picture is redrawn when the sender is BackColorBar itself. Also
// run without a sender (no redraw) after a palette is read.
void BackColorBarChange(Quillmark& q, Control* sender = nullptr);

// Dragging in HSVBox: a press starts the drag, each move while it lasts gives
// the box the colour under the mouse (hue 0-359, saturation and value 0-99),
// which runs DefineColors, so the previews and, with the variation on, the
// picture follow the mouse; the release ends it. A move without a drag does nothing.
void HSVBoxMouseDown(Quillmark& q);
void HSVBoxMouseMove(Quillmark& q, int hue, int saturation, int value);
void HSVBoxMouseUp(Quillmark& q);

// A release on BackShape: the colour dialog chooses the background of the
// variation and the scheme (BackShape, Panel12, SchemePanel) and recolours the
// finished picture when either is on. Cancel changes nothing.
void BackShapeMouseUp(Quillmark& q);

} // namespace qm
