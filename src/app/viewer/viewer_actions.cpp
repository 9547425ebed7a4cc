#include "app/viewer/viewer_actions.h"

#include "core/shell/messages.h"
#include "core/state/quillmark.h"

namespace qm {

// The core's inspection, selection fill, undo and printing are wired here; until
// they exist these do nothing.

QString InspectWordText(Quillmark& q, QPoint at)
{
    (void)q;
    (void)at;
    return {};
}

void FillSelection(Quillmark& q, QRect area)
{
    (void)q;
    (void)area;
}

bool ViewerHasUndoStep(const Quillmark& q)
{
    (void)q;
    return false;
}

QString ViewerUndoCaption(const Quillmark& q)
{
    (void)q;
    return {};
}

void UndoViewer(Quillmark& q)
{
    (void)q;
}

bool ConfirmAndUndoViewer(Quillmark& q)
{
    if (!ViewerHasUndoStep(q))
        return false;
    if (q.CBConfirmUndo.checked()) {
        const QString question = q.lang.messages(41) + QStringLiteral(": \"") + ViewerUndoCaption(q) +
                                 QStringLiteral("\".") + u'\r' + q.lang.messages(42);
        if (MessageDlg(q, question, MessageKind::Confirmation, MessageButtons::YesNo) != PressedButton::Yes)
            return false;
    }
    UndoViewer(q);
    return true;
}

void PrintPictureCommand(Quillmark& q)
{
    (void)q;
}

} // namespace qm
