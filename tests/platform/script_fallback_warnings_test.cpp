#include "platform/script_fallback_warnings.h"

#include <QStringList>
#include <QtGlobal>

#include <gtest/gtest.h>

namespace qm {
namespace {

QStringList seen;

void record(QtMsgType, const QMessageLogContext&, const QString& message)
{
    seen.append(message);
}

// Qt's warning about a font without a script goes; every other message,
// another warning about fonts included, reaches the handler installed before.
TEST(ScriptFallbackWarnings, OnlyTheFallbackWarningIsDropped)
{
    const QtMessageHandler original = qInstallMessageHandler(record);
    seen.clear();
    QuietScriptFallbackWarnings();
    QuietScriptFallbackWarnings(); // twice is as once
    qWarning("  OpenType support missing for \"DejaVu Sans\", script 11");
    qWarning("OpenType support missing for \"Andika\", script 26");
    qWarning("QFont::setPixelSize: Pixel size <= 0 (0)");
    qInfo("OpenType support missing for an info message stays");
    qInstallMessageHandler(original);
    EXPECT_EQ(seen, (QStringList{"QFont::setPixelSize: Pixel size <= 0 (0)",
                                 "OpenType support missing for an info message stays"}));
}

} // namespace
} // namespace qm
