#pragma once

#include "core/host.h"

#include <QStringList>

#include <atomic>

namespace qm::cli {

// The command line's host: messages are printed on stderr, questions take the
// answer given on the command line (--yes / --no; the default is the safe
// answer, No), dialogs take the files named by options, and the progress
// window is a bar on stderr; when stderr is not a terminal (a log, a pipe) it
// is a line now and then instead, and with --quiet nothing.
//
// Ctrl+C presses the progress window's Cancel, or, while no progress window is
// open, runs the interrupt action of the command (the supersize run's stop).
// An interrupt is never dropped: one that neither can take yet waits for the
// next progress window or action.
class TerminalHost : public UiHost {
public:
    enum class Answer { Safe, Yes, No };

    TerminalHost();
    ~TerminalHost() override;

    void setAnswer(Answer a) { m_answer = a; }
    void setQuiet(bool quiet) { m_quiet = quiet; }
    // True: the progress is a bar redrawn in place; false: a line now and then.
    void setProgressInPlace(bool inPlace) { m_inPlace = inPlace; }
    // What Ctrl+C does while no progress window is open.
    void setInterruptAction(std::function<void()> action) { m_interruptAction = std::move(action); }
    // Files the open and save dialogs answer with, in order.
    void queueDialogFile(const QString& path) { m_dialogFiles.append(path); }
    // Texts of the error and warning boxes shown so far.
    const QStringList& errors() const { return m_errors; }

    PressedButton messageBox(const QString& text, MessageKind kind, MessageButtons buttons) override;
    std::optional<FileChoice> openFileDialog(const FileDialogRequest& request) override;
    std::optional<FileChoice> saveFileDialog(const FileDialogRequest& request) override;
    void openProgress(const QString& text, int maximum, std::function<void()> cancel) override;
    void setProgressDetail(const QString& text) override;
    void setProgressMaximum(int maximum) override;
    void setProgressValue(int value) override;
    void closeProgress() override;
    void processMessages() override;

private:
    void drawBar();
    void endBarLine();

    Answer m_answer = Answer::Safe;
    bool m_quiet = false;
    bool m_inPlace = true;
    bool m_barOnLine = false; // a bar stands on the current line of stderr
    std::function<void()> m_interruptAction;
    QStringList m_dialogFiles;
    QStringList m_errors;
    bool m_progressOpen = false;
    QString m_progressText;
    int m_progressMax = 0;
    int m_progressValue = 0;
    int m_lastDrawnPercent = -1;
    std::function<void()> m_cancel;
};

// Set by the SIGINT handler; the host turns it into a press of Cancel.
extern std::atomic<bool> g_interrupted;

} // namespace qm::cli
