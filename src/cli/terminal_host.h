#pragma once

#include "core/host.h"

#include <QStringList>

#include <atomic>

namespace qm::cli {

// The command line's host: messages are printed on stderr, questions take the
// answer given on the command line (--yes / --no; the default is the safe
// answer, No), dialogs take the files named by options, and the progress
// window is a bar on stderr. Ctrl+C presses the progress window's Cancel.
class TerminalHost : public UiHost {
public:
    enum class Answer { Safe, Yes, No };

    TerminalHost();
    ~TerminalHost() override;

    void setAnswer(Answer a) { m_answer = a; }
    void setQuiet(bool quiet) { m_quiet = quiet; }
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

    Answer m_answer = Answer::Safe;
    bool m_quiet = false;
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
