#pragma once

#include "core/host.h"
#include "support/qt_printers.h"

#include <QImage>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <vector>

namespace qm::test {

// A host for tests: records every message, progress call and status text, and
// answers questions and dialogs from a script. Unscripted questions get the
// default answer (No / Cancel) and unscripted dialogs are cancelled.
class ScriptedHost : public UiHost {
public:
    struct Message {
        QString text;
        MessageKind kind;
        MessageButtons buttons;
        PressedButton pressed;
    };

    // --- script ---
    std::deque<PressedButton> answers;                // for Yes/No and OK/Cancel boxes
    std::deque<std::optional<FileChoice>> fileAnswers; // for open and save dialogs
    std::deque<std::optional<quint32>> colourAnswers;
    std::deque<std::optional<QString>> inputAnswers;
    // Called at every processMessages(); may press Cancel (cancelProgress()).
    std::function<void(ScriptedHost&)> onProcessMessages;

    // --- record ---
    std::vector<Message> messages;
    std::vector<FileDialogRequest> dialogRequests;
    int progressOpenCount = 0;
    bool progressOpen = false;
    QString progressText;
    QString progressDetail;
    int progressMaximum = 0;
    int progressValue = 0;
    int processMessagesCalls = 0;
    std::map<QString, QString> status;   // last text of each status field
    QStringList statusLog;               // "Field: text" in order
    QImage shownPicture;
    QStringList openedWithDefaultProgram;

    // The web update window as it stands, and what was asked of the system.
    struct UpdateWindowRecord {
        int openCount = 0;
        bool open = false;          // opened and not closed
        bool visible = false;       // open and shown
        bool everShown = false;     // shown at any moment since it was opened
        QString title;
        QStringList values;         // the four value lines
        QStringList status{QString(), QString()};
        QStringList statusLog;      // "line1 | line2" in order
        qint64 gaugeMaximum = 0;
        qint64 gaugeValue = 0;
        std::vector<qint64> gaugeValues; // every value set, in order
        bool startEnabled = false;
    } updateWindow;
    struct StartedProgram {
        QString program;
        QStringList arguments;
    };
    std::vector<StartedProgram> startedPrograms;
    bool startProgramsSucceed = true; // the answer of startDetachedProgram
    int endProgramCalls = 0;

    // Presses the web update window's start or cancel button.
    void pressUpdateStart();
    void pressUpdateCancel();

    // Presses the progress window's Cancel button.
    void cancelProgress();
    // The texts of the messages shown so far.
    QStringList messageTexts() const;

    PressedButton messageBox(const QString& text, MessageKind kind, MessageButtons buttons) override;
    std::optional<FileChoice> openFileDialog(const FileDialogRequest& request) override;
    std::optional<FileChoice> saveFileDialog(const FileDialogRequest& request) override;
    std::optional<quint32> colourDialog(quint32 initial) override;
    std::optional<QString> inputDialog(const QString& title, const QString& prompt, const QString& initial) override;
    void openProgress(const QString& text, int maximum, std::function<void()> cancel) override;
    void setProgressDetail(const QString& text) override;
    void setProgressMaximum(int maximum) override;
    void setProgressValue(int value) override;
    void closeProgress() override;
    void statusChanged(const QString& field, const QString& text) override;
    void showPicture(const QImage& picture) override;
    void openWithDefaultProgram(const QString& path) override;
    void processMessages() override;
    void openUpdateWindow(const QString& title, bool shown, std::function<void()> cancel) override;
    void setUpdateWindowVisible(bool visible) override;
    void setUpdateStartHandler(std::function<void()> start) override;
    void setUpdateStartEnabled(bool enabled) override;
    void setUpdateValues(const QStringList& fourValues) override;
    void setUpdateStatus(const QString& line1, const QString& line2) override;
    void setUpdateGauge(qint64 maximum, qint64 value) override;
    void closeUpdateWindow() override;
    bool startDetachedProgram(const QString& program, const QStringList& arguments) override;
    void endProgram() override;

private:
    std::function<void()> m_cancel;
    std::function<void()> m_updateStart;
    std::function<void()> m_updateCancel;
};

} // namespace qm::test
