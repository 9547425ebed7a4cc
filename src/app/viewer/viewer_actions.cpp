/*
 * Passes the viewer's commands on to the core and reads its undo record; nothing is stored here.
 */
#include "app/viewer/viewer_actions.h"

#include "core/engine/selection_fill.h"
#include "core/engine/word_inspection.h"
#include "core/shell/messages.h"
#include "core/state/quillmark.h"

namespace qm {

QString InspectWordText(Quillmark& q, QPoint at)
{
    const Inspection seen = InspectWordAt(q, at.x(), at.y());
    // The label counts only when `done` is set; the empty text otherwise makes
    // ViewerPage::mouseMoved hide its box.
    return seen.done ? seen.label : QString();
}

void FillSelection(Quillmark& q, QRect area)
{
    FillSelectionWithWord(q, area);
}

bool ViewerHasUndoStep(const Quillmark& q)
{
    return q.ViewerUndo.valid;
}

QString ViewerUndoCaption(const Quillmark& q)
{
    return q.ViewerUndo.caption;
}

bool ConfirmAndUndoViewer(Quillmark& q)
{
    // The core asks the confirmation question itself.
    return UndoViewerStep(q);
}

} // namespace qm
