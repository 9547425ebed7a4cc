#include "core/shell/shutdown.h"

#include "core/mask/mask_library.h"
#include "core/project/settings_file.h"
#include "core/state/quillmark.h"
#include "core/type/font_lists.h"

#include <QFile>

namespace qm {

bool FormClose(Quillmark& q, QString* error)
{
    const bool settingsWritten = WriteSettings(q, error);
    // Qt tells its windows itself when the set of application fonts changes.
    ReleaseFonts(q);
    const QString onTheFly = OnTheFlyMaskPath(q);
    if (QFile::exists(onTheFly))
        QFile::remove(onTheFly);
    return settingsWritten;
}

void EndCommandRun(Quillmark& q)
{
    if (q.OnTheFlyMaskWritten)
        QFile::remove(OnTheFlyMaskPath(q));
    q.OnTheFlyMaskWritten = false;
    q.runFolder.reset();
}

} // namespace qm
