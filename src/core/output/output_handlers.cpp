#include "core/state/handlers.h"

#include "core/state/quillmark.h"

namespace qm {

void bindOutputHandlers(Quillmark& q)
{
    (void)q;
}

} // namespace qm
