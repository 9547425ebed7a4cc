#include "support/cli_runner.h"

#include <QProcess>

namespace qm::test {

Result runCli(const QStringList& args)
{
    QProcess p;
    p.start(QStringLiteral(QUILLMARK_CLI_PATH), args);
    p.waitForFinished(120000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

} // namespace qm::test
