#include "core/state/handlers.h"

#include "core/output/picture_export.h"
#include "core/state/quillmark.h"

namespace qm {

void bindOutputHandlers(Quillmark& q)
{
    q.Savepicture1.onClick = [&q](Control* s) { SavePicture(q, s); };
    q.Savemask1.onClick = [&q](Control* s) { SavePicture(q, s); };
}

} // namespace qm
