#include "core/state/handlers.h"

#include "core/engine/generation_run.h"
#include "core/engine/redraw.h"
#include "core/state/quillmark.h"

namespace qm {

void bindEngineHandlers(Quillmark& q)
{
    q.StartBtn.onClick = [&q](Control* s) { Starting(q, s); };
    q.Start1.onClick = [&q](Control* s) { Starting(q, s); };
    q.RedrawBtn.onClick = [&q](Control* s) { RedrawTagloom(q, s); };
}

} // namespace qm
