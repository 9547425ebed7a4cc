/*
 * Filters one kind of Qt warning out of the message stream by placing a handler in front of the
 * one already installed, which is kept in a file-wide pointer and receives the messages that pass.
 */
#include "platform/script_fallback_warnings.h"

namespace qm {

bool IsScriptFallbackWarning(QtMsgType type, const QString& message)
{
    // Both type and text must match, so the same words at another severity still get through.
    return type == QtWarningMsg && message.trimmed().startsWith(QLatin1String("OpenType support missing for"));
}

namespace {

QtMessageHandler previousHandler = nullptr;

void dropScriptFallbackWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (IsScriptFallbackWarning(type, message))
        return;
    if (previousHandler)
        previousHandler(type, context, message);
}

} // namespace

void QuietScriptFallbackWarnings()
{
    const QtMessageHandler before = qInstallMessageHandler(dropScriptFallbackWarnings);
    // Installing twice must not make the handler its own successor.
    if (before != dropScriptFallbackWarnings)
        previousHandler = before;
}

} // namespace qm
