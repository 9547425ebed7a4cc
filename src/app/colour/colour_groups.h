#pragma once

// The colour scheme group of the "Colors" panel and the colour effect group of
// the "Extra" panel, bound to their control models. A panel places them; the
// handlers of the core do the work (CreateColors, SetFXColors).

class QWidget;

namespace qm {

class Quillmark;
class ControlBinder;

// The group "  Color schemes ": the base hue box SchemeHSVBox, the shift bar
// ColorShiftBar with ColorShiftLbl, the scheme type ColorSchemeBox, the switch
// SchemeBox and the preview SchemeImg32 on SchemePanel. Never null.
QWidget* createColourSchemeGroup(Quillmark& q, ControlBinder& binder, QWidget* parent);

// The group "Color FX": CBColorFX, CBLumOnly, and on the effect background
// Panel11 the base colour patch BaseColor and the fade strip FillColor; a press
// on a patch or on the background opens its colour dialog (SetFXColors). Never null.
QWidget* createColourEffectGroup(Quillmark& q, ControlBinder& binder, QWidget* parent);

} // namespace qm
