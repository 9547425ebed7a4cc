/*
 * Routes the clicks of three controls to the project and raw data commands, passing the sender
 * along.
 */
#include "core/state/handlers.h"

#include "core/project/project_commands.h"
#include "core/state/quillmark.h"

namespace qm {

void bindProjectHandlers(Quillmark& q)
{
    q.SaveProject1.onClick = [&q](Control* s) { SaveProjectFile(q, s); };
    q.LoadProject1.onClick = [&q](Control* s) { ReOpenProject(q, s); };
    q.SaveData.onClick = [&q](Control* s) { SaveAsRaw(q, s); };
}

} // namespace qm
