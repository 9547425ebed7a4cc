/*
 * Makes the Web update menu item open the update, passing itself as sender.
 */
#include "core/state/handlers.h"

#include "core/net/web_update.h"
#include "core/state/quillmark.h"

namespace qm {

void bindShellHandlers(Quillmark& q)
{
    q.Webupdate1.onClick = [&q](Control* sender) { ShowWebUpdate(q, sender); };
}

} // namespace qm
