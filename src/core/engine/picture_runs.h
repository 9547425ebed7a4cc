#pragma once

// The runs built on the plain Start command: the second phase of an " As mask"
// run and the run over several recent text files (" Apply multiple sources").

namespace qm {

class Quillmark;

// The second phase of an " As mask" run: keeps the first phase's picture and
// grid in WorkFolder ("lumo32~.bmp", "prob32~.bmp"), then places the words
// again as a continuation (RunMode 2) into the dark areas of ShapeMask, on top
// of the first phase. An error while placing ends the phase quietly (the
// progress window is closed, LastRunError holds the reason).
void RunShapePhase(Quillmark& q);

// The whole Start command when CBDual is checked (RunInProgress, RunMode 1 and
// PaletteCursor 1 already set): takes the words of the CustomBar most recent
// text files, each source in its personal colour, and places them together.
// Without personal colours or with too few recent files it warns, unchecks
// CBDual and places nothing. Always clears RunInProgress and ProgressRunning.
void RunMultipleSources(Quillmark& q);

} // namespace qm
