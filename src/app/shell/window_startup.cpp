#include "app/shell/window_startup.h"

#include "core/shell/activation.h"
#include "core/shell/shutdown.h"
#include "core/shell/startup.h"

namespace qm {

QString StartupErrorText(const QString& reason)
{
    QString text = QStringLiteral("Error in starting the Quillmark. Please reinstall or contact Vantor Labs.\r"
                                  "Quillmark cannot be started, and needs to close");
    if (!reason.isEmpty())
        text += QStringLiteral("\r\rReason: ") + reason + u'.';
    return text;
}

bool StartProgram(Quillmark& q, QString* error)
{
    // The core's start-up reads the settings, the recent lists and the default
    // project, and marks start-up as finished.
    return StartCore(q, error);
}

void FirstActivation(Quillmark& q)
{
    FormActivate(q);
}

bool ShutDownProgram(Quillmark& q, QString* error)
{
    return FormClose(q, error);
}

} // namespace qm
