/*
 * Starts the built command-line program, waits up to two minutes and returns its exit code with
 * both output streams decoded as UTF-8.
 */
#include "support/cli_runner.h"

#include <QProcess>

#include <csignal>
#include <sys/resource.h>

namespace qm::test {

Result runCli(const QStringList& args)
{
    QProcess p;
    p.start(QStringLiteral(QUILLMARK_CLI_PATH), args);
    p.waitForFinished(120000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

Result runCli(const QStringList& args, const QProcessEnvironment& environment, qint64 fileSizeLimit)
{
    QProcess p;
    p.setProcessEnvironment(environment);
    // By default SIGXFSZ would kill the program at the limit; ignored, which lasts across exec, it
    // lets the write fail with an error instead.
    if (fileSizeLimit > 0)
        p.setChildProcessModifier([fileSizeLimit] {
            // Between fork and exec: only calls that are safe there.
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit limit{};
            getrlimit(RLIMIT_FSIZE, &limit);
            // Only the soft limit changes; the hard one is kept as getrlimit() read it.
            limit.rlim_cur = static_cast<rlim_t>(fileSizeLimit);
            setrlimit(RLIMIT_FSIZE, &limit);
        });
    p.start(QStringLiteral(QUILLMARK_CLI_PATH), args);
    p.waitForFinished(120000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

} // namespace qm::test
