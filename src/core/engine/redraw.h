#pragma once

// Repainting a finished picture from its placed-words list, without placing
// the words anew.

namespace qm {

class Quillmark;
class Control;

// Redraws CanvasBitmap from PlacedWords 1..PlacedCount on the background of
// ChooseBackgroundColour(true) (the stored one while restoring) and shows it.
// The stored word colours stay while a picture is being restored or when
// `sender` is RedrawBtn; otherwise every word gets ChooseWordColour(i). Does nothing without a finished picture, while
// another redraw runs, or while "Use colors from picture" is checked.
void RedrawTagloom(Quillmark& q, Control* sender);

} // namespace qm
