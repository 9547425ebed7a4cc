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

private:
    std::function<void()> m_cancel;
};

} // namespace qm::test
