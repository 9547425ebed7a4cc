/*
 * Hands one Quillmark to each subsystem's bind function in turn, once its constructor has set the
 * observer.
 */
#include "core/state/handlers.h"

namespace qm {

void bindHandlers(Quillmark& q)
{
    bindTextHandlers(q);
    bindEngineHandlers(q);
    bindColourHandlers(q);
    bindMaskHandlers(q);
    bindTypeHandlers(q);
    bindProjectHandlers(q);
    bindOutputHandlers(q);
    bindShellHandlers(q);
    bindEduHandlers(q);
}

} // namespace qm
