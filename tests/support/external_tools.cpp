/*
 * Runs external programs for tests and turns a missing one into a test failure that names its
 * package. RunTool() first asks ToolInstalled(), which takes the package from packageOf(), and
 * only then starts the process.
 */
#include "support/external_tools.h"

#include <QProcess>
#include <QStandardPaths>

namespace qm::test {

namespace {

// The Debian package of each program the tests run (scripts/setup lists them).
const char* packageOf(const QString& program)
{
    static const struct {
        const char* program;
        const char* package;
    } kPackages[] = {
        {"pdfinfo", "poppler-utils"},  {"pdftotext", "poppler-utils"},   {"pdffonts", "poppler-utils"},
        {"pdftoppm", "poppler-utils"}, {"rsvg-convert", "librsvg2-bin"}, {"ffprobe", "ffmpeg"},
        {"openssl", "openssl"},
    };
    for (const auto& p : kPackages)
        if (program == QLatin1String(p.program))
            return p.package;
    // Reached for a program without a table row; the text ends up in the failure message.
    return "unknown: add it to scripts/setup";
}

} // namespace

::testing::AssertionResult ToolInstalled(const QString& program)
{
    if (!QStandardPaths::findExecutable(program).isEmpty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << program.toStdString() << " is not installed; scripts/setup installs it"
                                         << " (Debian package " << packageOf(program) << ")";
}

ToolRun RunTool(const QString& program, const QStringList& args, const QByteArray& input)
{
    if (const ::testing::AssertionResult installed = ToolInstalled(program); !installed) {
        // This failure is not fatal, so the caller goes on and sees exit code -1 with the same
        // message in `err`.
        ADD_FAILURE() << installed.message();
        return {-1, {}, QString::fromStdString(installed.message())};
    }
    QProcess p;
    p.start(program, args);
    if (!p.waitForStarted(30000))
        return {-1, {}, QStringLiteral("%1 did not start: %2").arg(program, p.errorString())};
    if (!input.isEmpty())
        p.write(input);
    // Closing marks the end of input; without it a program that reads to the end would wait until
    // the timeout.
    p.closeWriteChannel();
    if (!p.waitForFinished(120000)) {
        p.kill();
        // Waits for the killed process to be gone before its remaining output is read.
        p.waitForFinished();
        return {-1, p.readAllStandardOutput(), QStringLiteral("%1 did not end").arg(program)};
    }
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
            QString::fromUtf8(p.readAllStandardError())};
}

} // namespace qm::test
