#pragma once

// The layout of the "Colors" page when its two groups are rolled up or down.

namespace qm {

class Quillmark;
class Control;

// Where the schemes group stands and how high the colour page is, in pixels.
struct ColourPageLayout {
    int schemeGroupTop = 365;
    int pageHeight = 535;
};

// The layout for the folded states of the variations group (whose top is
// `variationGroupTop`) and of the schemes group.
ColourPageLayout ColourPageLayoutFor(bool variationsFolded, bool schemesFolded, int variationGroupTop);

// Handler of rolling the groups "Color variations" (GroupBox4Folded) and
// "Color schemes" (GroupBox7Folded) up or down: sets SchemeGroupTop and
// ColourPageHeight. Does nothing before start-up has finished.
void ChangeRollUpState(Quillmark& q, Control* sender = nullptr);

} // namespace qm
