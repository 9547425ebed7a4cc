/*
 * Counts the words of one text file from the command line. runSupersize builds a Session from the
 * arguments, checks the command line, applies the --set values and only then hands the path to the
 * core through SuperFile. ProcessSuperFile does the counting, and the lines in SuperListBox are
 * printed whether it succeeded or not.
 */
#include "cli/commands/commands.h"
#include "cli/session.h"
#include "cli/terminal_host.h"
#include "core/text/supersize.h"

#include <QFileInfo>

namespace qm::cli {

QString supersizeHelp()
{
    return QStringLiteral("Usage: quillmark-cli supersize FILE [options]\n"
                          "Counts every word of a text file of any size and writes FILE_Freq.txt beside it\n"
                          "(the extension replaced): one line \"word: count\" per distinct word, lower-cased,\n"
                          "in ascending order. The special characters of the checked groups, the apostrophe\n"
                          "and the tab are deleted from the words. Prints the time-stamped log lines.\n"
                          "Ctrl+C stops the run; nothing is written then.\n\n") +
           commonOptionsHelp() +
           QStringLiteral("\nExit status: 0 when the file was written, 1 when it could not be, 2 for a usage error.\n");
}

int runSupersize(const QStringList& argList)
{
    Arguments args(argList);
    Session session(args, kStartWithoutCodecs);
    if (!session.ok())
        return 2;
    if (!checkNoUnknownOptions(args))
        return 2;
    const QStringList files = args.positional();
    if (files.size() != 1) {
        printError(QStringLiteral("supersize takes one FILE (see --help)"));
        return 2;
    }
    if (!session.applySettings())
        return 2;
    Quillmark& q = session.q();
    // A folder fails this test as a missing path does. Both end with 1, since 2 is kept for a
    // wrong command line or setting.
    if (!QFileInfo(files.first()).isFile()) {
        printError(QStringLiteral("cannot open file \"%1\": no such file").arg(files.first()));
        return 1;
    }
    q.SuperFile = files.first();
    // Ctrl+C is the stop button: the run lets messages through at its fixed
    // points and looks at SuperRunning after each.
    session.host().setInterruptAction([&q] { q.SuperRunning = false; });
    const bool ok = ProcessSuperFile(q);
    // The action holds a reference to q, so it is taken out as soon as the run it can stop is
    // over.
    session.host().setInterruptAction({});
    for (const QString& line : q.SuperListBox.items())
        printLine(line);
    return ok ? 0 : 1;
}

} // namespace qm::cli
