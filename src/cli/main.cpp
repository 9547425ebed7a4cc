// quillmark-cli: the program's pictures and files without a window.

#include "cli/commands/commands.h"
#include "cli/session.h"
#include "platform/large_page_heap.h"
#include "platform/script_fallback_warnings.h"

#include <QGuiApplication>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using qm::cli::Command;

// Add a command here and in commands.h.
constexpr auto kNoDrawing = Command::Drawing::No;
const Command kCommands[] = {
    {"words", "print the frequency list or the chosen words of a text", qm::cli::wordsHelp, qm::cli::runWords,
     kNoDrawing},
    {"render", "make a Tagloom picture of a text", qm::cli::renderHelp, qm::cli::runRender},
    {"supersize", "count the words of a very large text into FILE_Freq.txt", qm::cli::supersizeHelp,
     qm::cli::runSupersize, kNoDrawing},
    {"raw", "decipher or encipher a raw data file", qm::cli::rawHelp, qm::cli::runRaw, kNoDrawing},
    {"project", "show the controls a project file sets", qm::cli::projectHelp, qm::cli::runProject},
    {"fonts", "list the fonts or write the font sample sheet", qm::cli::fontsHelp, qm::cli::runFonts},
    {"mask", "write the masks made from a photograph", qm::cli::maskHelp, qm::cli::runMask},
    {"restore", "reopen a picture from its project and raw data", qm::cli::restoreHelp, qm::cli::runRestore},
    {"inspect", "name the word at a point of a reopened picture", qm::cli::inspectHelp, qm::cli::runInspect},
    {"controls", "list the controls --set can set, with ranges, values and captions", qm::cli::controlsHelp,
     qm::cli::runControls},
    {"print", "print a picture on one sheet or n x n sheets, to a PDF or a printer", qm::cli::printHelp,
     qm::cli::runPrint},
    {"update", "tell what the update page offers, or download and check it", qm::cli::updateHelp, qm::cli::runUpdate,
     kNoDrawing},
};

void printUsage()
{
    std::puts("Usage: quillmark-cli COMMAND [options]\n"
              "Quillmark turns a text into a word-cloud picture (a Tagloom).\n\n"
              "Commands:");
    for (const Command& c : kCommands)
        std::printf("  %-12s %s\n", c.name, c.summary);
    std::puts("\n\"quillmark-cli COMMAND --help\" describes a command and its options.");
}

// Whether the command named first on the command line draws text or pictures.
bool commandDraws(int argc, char** argv)
{
    for (const Command& c : kCommands)
        if (argc > 1 && std::strcmp(argv[1], c.name) == 0)
            return c.drawing == Command::Drawing::Yes;
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    qm::UseLargePagesForHeap();
    // The core draws text and pictures with Qt Gui; no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Without a session (ssh, CI) there is no runtime folder; make the private
    // one Qt would use, so it does not warn about it on every start.
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
        const QByteArray runtime = "/tmp/runtime-" + QByteArray::number(getuid());
        ::mkdir(runtime.constData(), 0700);
        qputenv("XDG_RUNTIME_DIR", runtime);
    }
    // A file size limit (ulimit -f) then fails the write, which is reported,
    // instead of ending the program with half a file.
    std::signal(SIGXFSZ, SIG_IGN);
    qm::QuietScriptFallbackWarnings();
    const std::unique_ptr<QCoreApplication> app = commandDraws(argc, argv)
                                                      ? std::make_unique<QGuiApplication>(argc, argv)
                                                      : std::make_unique<QCoreApplication>(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("quillmark-cli"));

    QStringList args = QCoreApplication::arguments().mid(1);
    if (args.isEmpty() || args.first() == u"--help" || args.first() == u"-h" || args.first() == u"help") {
        printUsage();
        return args.isEmpty() ? 2 : 0;
    }
    const QString name = args.takeFirst();
    for (const Command& c : kCommands) {
        if (name != QLatin1String(c.name))
            continue;
        if (args.contains(QStringLiteral("--help")) || args.contains(QStringLiteral("-h"))) {
            std::fputs(c.help().toUtf8().constData(), stdout);
            return 0;
        }
        const int code = c.run(args);
        // Nothing is left to do but to free memory and the font database one
        // piece at a time, which would take longer than the command often does.
        std::fflush(stdout);
        std::fflush(stderr);
        std::_Exit(code);
    }
    qm::cli::printError(QStringLiteral("unknown command \"%1\" (see quillmark-cli --help)").arg(name));
    return 2;
}
