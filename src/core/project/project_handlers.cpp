#include "core/state/handlers.h"

#include "core/state/quillmark.h"

namespace qm {

void bindProjectHandlers(Quillmark& q)
{
    (void)q;
}

} // namespace qm
