#pragma once

namespace qm {

class Quillmark;

// The first activation of the main window: reads CurrentTextFile (ReadText),
// runs the handlers of the bending bars, the font sizes, the video type and the
// video size as if their controls had changed (the chosen video size is kept),
// switches to the educational layout when " Educational" is checked, disables
// "Save raw data", makes the colour-effect swatch Panel11 white, enables the
// update check, starts the internet probe (unless `probe` says to skip it, as
// the command line does: it goes on the web only when a command asks) and
// marks the activation as done. Later calls do nothing and return false.
enum class InternetProbe { Start, Skip };
bool FormActivate(Quillmark& q, InternetProbe probe = InternetProbe::Start);

} // namespace qm
