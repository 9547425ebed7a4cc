#include "core/state/handlers.h"

#include "core/state/quillmark.h"

namespace qm {

void bindTextHandlers(Quillmark& q)
{
    (void)q;
}

} // namespace qm
