#include "core/shell/startup.h"

#include "core/lang/language_file.h"
#include "core/state/quillmark.h"
#include "platform/ini_file.h"

namespace qm {

bool StartCore(Quillmark& q, QString* error)
{
    q.folders = ResolveProgramFolders();
    if (!PrepareWorkFolder(q.folders.WorkFolder, error))
        return false;
    if (!LayDownDataFolder(q.folders, error))
        return false;
    IniFile settings;
    if (settings.load(q.folders.settingsFile()))
        q.LanguageName = settings.readString(QStringLiteral("Settings"), QStringLiteral("Language"),
                                             QStringLiteral("English"));
    ReadLanguageFile(q);
    ApplyMainHints(q);
    return true;
}

} // namespace qm
