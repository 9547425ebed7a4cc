#pragma once

#include "cli/arguments.h"
#include "cli/terminal_host.h"
#include "core/shell/startup.h"
#include "core/state/quillmark.h"

#include <future>
#include <memory>

namespace qm::cli {

// What every command shares: the terminal host, the program state with the
// core started, and the common options:
//   --set CONTROL=VALUE   set a control through its setter (repeatable, in order)
//   --yes / --no          the answer to questions (default: the safe answer, No)
//   --seed N              fix the random generator, so a picture can be made again
//   --quiet               no progress bar
//   --no-exclusions       no exclusion list, whatever start-up took into use
class Session {
public:
    // Takes the common options out of `args` and starts the core with `parts`
    // (without the font lists when the program has no QGuiApplication, and
    // never writing the settings file). On failure prints the error and leaves
    // ok() false.
    explicit Session(Arguments& args, StartParts parts = {});
    // Ends the run: its scratch files and the on-the-fly mask it wrote go. It
    // keeps the rest of the state until the process ends: the command line ends right
    // after its command, and freeing the state's many strings and pictures one
    // by one would only cost time.
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    bool ok() const { return m_ok; }
    Quillmark& q() { return *m_q; }
    TerminalHost& host() { return m_host; }

    // Applies the --set options in the order given; false (after printing an
    // error) when a control is unknown or a value does not fit.
    bool applySettings();
    // Whether a --set option names the control `name`.
    bool setsControl(const QString& name) const;
    // A start with fontsLater: takes in the font lists, which a second thread
    // has been making since the start. To be called before anything uses a
    // font; does nothing otherwise, or the second time.
    void finishFonts();

private:
    TerminalHost m_host;
    std::unique_ptr<Quillmark> m_q;
    std::future<FontScan> m_fonts;
    QStringList m_settings;
    bool m_ok = false;
};

// The start of a command that makes no video and reads and writes no project:
// without the codec list, which loads the video module.
inline constexpr StartParts kStartWithoutCodecs{.codecList = false};
// The same for a command that reads a text before it draws: Qt's font
// database and the program's fonts are read meanwhile (Session::finishFonts).
inline constexpr StartParts kStartFontsWhileReading{.fontsLater = true, .codecList = false};

// Prints "error: <text>" on stderr.
void printError(const QString& text);
// Prints a line on stdout.
void printLine(const QString& text);
// The common options' help lines, for each command's --help.
QString commonOptionsHelp();
// Reports unknown options and missing values; true when there were none.
bool checkNoUnknownOptions(const Arguments& args);

} // namespace qm::cli
