#include "core/state/handlers.h"

#include "core/engine/generation_run.h"
#include "core/engine/redraw.h"
#include "core/engine/word_inspection.h"
#include "core/state/quillmark.h"

namespace qm {

void bindEngineHandlers(Quillmark& q)
{
    q.StartBtn.onClick = [&q](Control* s) { Starting(q, s); };
    q.Start1.onClick = [&q](Control* s) { Starting(q, s); };
    q.RedrawBtn.onClick = [&q](Control* s) { RedrawTagloom(q, s); };
    q.EditBtn.onClick = [&q](Control* s) { ShowEditPanel(q, s); };
    // The inspection box shows only while Alt is held; the edit panel and the
    // redraw button are shown together by EditBtn.
    q.FactBox.setVisible(false);
    q.EditPanel.setVisible(false);
    q.RedrawBtn.setVisible(false);
}

} // namespace qm
