#pragma once

// A main window on a started program state, each test with its own data,
// documents and work folders. The host is the desktop host with its dialogs
// answered from a script, so no test waits for a person.

#include "app/host/qt_host.h"
#include "app/window/main_window.h"
#include "core/state/quillmark.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <optional>

namespace qm::test {

class TestHost : public QtHost {
public:
    std::deque<PressedButton> answers;
    std::deque<std::optional<FileChoice>> fileAnswers;
    std::deque<std::optional<QString>> inputAnswers;
    QStringList messages;
    QStringList opened;  // openWithDefaultProgram
    int fileDialogs = 0; // open and save dialogs asked for
    // Runs at every processMessages() after the events ran.
    std::function<void()> onProcessMessages;
    // Runs when a message box or an open or save dialog is asked for, as the
    // dialog would show.
    std::function<void()> onDialog;

    PressedButton messageBox(const QString& text, MessageKind, MessageButtons buttons) override;
    std::optional<FileChoice> openFileDialog(const FileDialogRequest&) override;
    std::optional<FileChoice> saveFileDialog(const FileDialogRequest&) override;
    std::optional<quint32> colourDialog(quint32) override { return std::nullopt; }
    std::optional<QString> inputDialog(const QString&, const QString&, const QString&) override;
    void openWithDefaultProgram(const QString& path) override { opened.append(path); }
    void processMessages() override;
};

class AppFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Builds the window (SetUp does not, so a test can prepare the data folder).
    MainWindow& window();
    Quillmark& q() { return *m_q; }
    // Lets queued events and timers of zero delay run.
    static void settle();

    TestHost host;
    QTemporaryDir dir;

private:
    std::unique_ptr<Quillmark> m_q;
    std::unique_ptr<MainWindow> m_window;
};

// The number of pixels of `image` that differ from its top left pixel.
int InkPixels(const QImage& image);

} // namespace qm::test
