#pragma once

namespace qm {

class Quillmark;

// The first activation of the main window: reads CurrentTextFile (ReadText),
// runs the handlers of the bending bars, the font sizes, the video type and the
// video size as if their controls had changed (the chosen video size is kept),
// switches to the educational layout when " Educational" is checked, disables
// "Save raw data", makes the colour-effect swatch Panel11 white, enables the
// update check and marks the activation as done. Later calls do nothing and
// return false.
bool FormActivate(Quillmark& q);

} // namespace qm
