#pragma once

// The keyboard rules of the main window, which sees every key before the
// focused control. "Ctrl alone" means the set of held modifier keys and mouse
// buttons is exactly {Ctrl}; likewise Shift alone and Alt alone.

#include <Qt>

namespace qm {

enum class HeldKeys { Nothing, CtrlAlone, ShiftAlone, AltAlone, Other };

// Classifies the held modifiers and mouse buttons. The keypad flag is not a
// held key and is ignored.
HeldKeys ClassifyHeld(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons);

enum class ShownPage { Viewer, Mask, Other };

// What a key press asks for, in the order the window carries it out.
struct KeyDownActions {
    bool undoMask = false;     // Ctrl+Z on the mask tab
    bool eraseMode = false;    // Shift alone: the mask pen erases while held
    bool undoViewer = false;   // Ctrl+Z on the viewer tab (when it has a step to undo)
    bool openPicture = false;  // Ctrl+O
    bool printPicture = false; // Ctrl+P
    bool savePicture = false;  // Ctrl+S, whatever tab is shown
    bool ctrlMode = false;     // Ctrl alone, any key: drags draw a selection
    bool showFactBox = false;  // Alt alone: the word inspection box; otherwise hidden
};

KeyDownActions FormKeyDownActions(int key, Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons, ShownPage page);

} // namespace qm
