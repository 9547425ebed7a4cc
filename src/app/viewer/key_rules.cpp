/*
 * Turns one key press into a set of flags without touching any window state. The held keys are
 * first reduced to a single class, and every flag is then derived from that class, so mixed
 * combinations such as Ctrl+Shift set no flag at all.
 */
#include "app/viewer/key_rules.h"

namespace qm {

HeldKeys ClassifyHeld(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons)
{
    const Qt::KeyboardModifiers held =
        modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    // Tested before the modifiers: a pressed mouse button rules out every "alone" case, even with
    // Ctrl held.
    if (buttons != Qt::NoButton)
        return HeldKeys::Other;
    if (held == Qt::NoModifier)
        return HeldKeys::Nothing;
    if (held == Qt::ControlModifier)
        return HeldKeys::CtrlAlone;
    if (held == Qt::ShiftModifier)
        return HeldKeys::ShiftAlone;
    if (held == Qt::AltModifier)
        return HeldKeys::AltAlone;
    return HeldKeys::Other;
}

KeyDownActions FormKeyDownActions(int key, Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons, ShownPage page)
{
    const HeldKeys held = ClassifyHeld(modifiers, buttons);
    const bool ctrl = held == HeldKeys::CtrlAlone;
    KeyDownActions a;
    a.undoMask = ctrl && key == Qt::Key_Z && page == ShownPage::Mask;
    a.eraseMode = held == HeldKeys::ShiftAlone;
    a.undoViewer = ctrl && key == Qt::Key_Z && page == ShownPage::Viewer;
    a.openPicture = ctrl && key == Qt::Key_O;
    a.printPicture = ctrl && key == Qt::Key_P;
    a.savePicture = ctrl && key == Qt::Key_S;
    // Not exclusive with the flags above: Ctrl+Z on the mask page sets both undoMask and ctrlMode.
    a.ctrlMode = ctrl;
    a.showFactBox = held == HeldKeys::AltAlone;
    return a;
}

} // namespace qm
