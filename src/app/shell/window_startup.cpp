#include "app/shell/window_startup.h"

#include "core/mask/mask_library.h"
#include "core/project/recent_files.h"
#include "core/project/settings_file.h"
#include "core/shell/startup.h"
#include "core/state/quillmark.h"
#include "core/text/text_reading.h"
#include "platform/ini_file.h"

#include <QFile>

namespace qm {

QString StartupErrorText()
{
    return QStringLiteral("Error in starting the Quillmark. Please reinstall or contact Vantor Labs.\r"
                          "Quillmark cannot be started, and needs to close");
}

bool StartProgram(Quillmark& q, QString* error)
{
    if (!StartCore(q, error))
        return false;
    if (!ReadSettings(q)) {
        if (error)
            *error = q.lang.messages(7);
        return false;
    }
    // The built-in sample text stands in when no recent text file is left.
    if (q.SourceLines.isEmpty())
        q.SourceLines = EmergencyText();
    IniFile settings;
    settings.load(q.folders.settingsFile());
    BuildRecentTextMenu(q, settings);
    BuildRecentExclusionMenu(q, settings);
    // Entries of files that are gone were dropped from the lists.
    settings.save(q.folders.settingsFile());
    q.StatusPanel.setText(q.lang.interface(61));
    q.StartupFinished = true;
    return true;
}

void FirstActivation(Quillmark& q)
{
    if (q.FirstActivationDone)
        return;
    if (!q.CurrentTextFile.isEmpty())
        ReadText(q, q.CurrentTextFile);
    // The generation run enables it again.
    q.SaveData.setEnabled(false);
    q.FirstActivationDone = true;
}

bool ShutDownProgram(Quillmark& q, QString* error)
{
    const bool written = WriteSettings(q, error);
    QFile::remove(OnTheFlyMaskPath(q));
    return written;
}

} // namespace qm
