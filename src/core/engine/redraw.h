#pragma once

// Repainting a finished picture from its placed-words list, without placing
// the words anew.

namespace qm {

class Quillmark;
class Control;

// Sets RedrawBusy for its lifetime and clears it however the scope ends, so
// that a redraw, a recolouring or a fill that fails still frees the picture.
class RedrawBusyGuard {
public:
    explicit RedrawBusyGuard(Quillmark& q);
    ~RedrawBusyGuard();
    RedrawBusyGuard(const RedrawBusyGuard&) = delete;
    RedrawBusyGuard& operator=(const RedrawBusyGuard&) = delete;

private:
    Quillmark& m_q;
};

// Redraws CanvasBitmap from PlacedWords 1..PlacedCount on the background of
// ChooseBackgroundColour(true) (the stored one while restoring) and shows it.
// The stored word colours stay while a picture is being restored or when
// `sender` is RedrawBtn; otherwise every word gets the colour of its chosen
// entry (ChooseWordColour of WordColourNumber). Does nothing without a finished picture, while
// another redraw runs, or while "Use colors from picture" is checked.
void RedrawTagloom(Quillmark& q, Control* sender);

} // namespace qm
