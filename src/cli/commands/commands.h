#pragma once

#include <QStringList>

namespace qm::cli {

// One command of quillmark-cli. `run` gets the arguments after the command name
// and returns the exit code; `help` is printed for "COMMAND --help".
struct Command {
    const char* name;
    const char* summary;
    QString (*help)();
    int (*run)(const QStringList& args);
    // A command that draws no text or picture starts without a QGuiApplication
    // (no platform plugin, no font database): much faster. Its Session has no
    // font lists.
    enum class Drawing { Yes, No } drawing = Drawing::Yes;
};

QString wordsHelp();
int runWords(const QStringList& args);
QString renderHelp();
int runRender(const QStringList& args);
QString supersizeHelp();
int runSupersize(const QStringList& args);
QString rawHelp();
int runRaw(const QStringList& args);
QString projectHelp();
int runProject(const QStringList& args);
QString fontsHelp();
int runFonts(const QStringList& args);
QString maskHelp();
int runMask(const QStringList& args);
QString restoreHelp();
int runRestore(const QStringList& args);
QString inspectHelp();
int runInspect(const QStringList& args);
QString controlsHelp();
int runControls(const QStringList& args);
QString printHelp();
int runPrint(const QStringList& args);
QString updateHelp();
int runUpdate(const QStringList& args);

} // namespace qm::cli
