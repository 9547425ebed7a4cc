/*
 * Gives each test a started program in a temporary folder and plays the person at its dialogs.
 * SetUp points the folder variables there, lays down the data, then makes and starts the state;
 * window() builds the main window at its first call, and TearDown takes the window down before the
 * state. The dialogs take their answers from the front of queues that the test fills beforehand.
 */
#include "app_fixture.h"

#include "app/shell/window_startup.h"
#include "core/net/internet_probe.h"
#include "core/shell/program_folders.h"

#include <QCoreApplication>
#include <QFile>

namespace qm::test {

PressedButton TestHost::messageBox(const QString& text, MessageKind, MessageButtons buttons)
{
    messages.append(text);
    // The hook runs before the queue is read, so it can still add the answer to this very box.
    if (onDialog)
        onDialog();
    if (!answers.empty()) {
        const PressedButton a = answers.front();
        answers.pop_front();
        return a;
    }
    // Without a scripted answer the box is declined where it can be: No for Yes/No, Cancel for the
    // other sets, Ok when that is the one button.
    return buttons == MessageButtons::Ok      ? PressedButton::Ok
           : buttons == MessageButtons::YesNo ? PressedButton::No
                                              : PressedButton::Cancel;
}

std::optional<FileChoice> TestHost::openFileDialog(const FileDialogRequest&)
{
    ++fileDialogs;
    if (onDialog)
        onDialog();
    if (fileAnswers.empty())
        return std::nullopt;
    // A queued nullopt plays a cancelled dialog, just as an empty queue does.
    auto a = fileAnswers.front();
    fileAnswers.pop_front();
    return a;
}

std::optional<FileChoice> TestHost::saveFileDialog(const FileDialogRequest& request)
{
    // Open and save dialogs share one queue and one counter, so a test queues their answers in the
    // order the dialogs appear.
    return openFileDialog(request);
}

std::optional<QString> TestHost::inputDialog(const QString&, const QString&, const QString&)
{
    if (inputAnswers.empty())
        return std::nullopt;
    auto a = inputAnswers.front();
    inputAnswers.pop_front();
    return a;
}

void TestHost::processMessages()
{
    QtHost::processMessages();
    if (onProcessMessages)
        onProcessMessages();
}

void AppFixture::SetUp()
{
    ASSERT_TRUE(dir.isValid());
    // Set before the folders are resolved below, so that they lie inside this test's directory.
    qputenv("QUILLMARK_DATA", dir.filePath(QStringLiteral("data")).toLocal8Bit());
    qputenv("QUILLMARK_DOCUMENTS", dir.filePath(QStringLiteral("documents")).toLocal8Bit());
    qputenv("QUILLMARK_WORK", dir.filePath(QStringLiteral("work")).toLocal8Bit());
    QString error;
    ASSERT_TRUE(LayDownDataFolder(ResolveProgramFolders(), &error)) << error.toStdString();
    // The design values of the controls, as a start without a default project.
    QFile::remove(ResolveProgramFolders().ProjectsFolder + QStringLiteral("/Default.mpr"));
    m_q = std::make_unique<Quillmark>(host);
    // Seeded before the start, so that random draws made while starting repeat too.
    m_q->rng.fixSeed(1);
    ASSERT_TRUE(StartProgram(*m_q, &error)) << error.toStdString();
    // No start-up notice in the tests.
    m_q->ShowAdmin = true;
    // Tests stay off the internet: the probe asks a port of this machine where
    // nothing listens.
    m_q->ProbePageUrl = QStringLiteral("http://127.0.0.1:1/");
}

void AppFixture::TearDown()
{
    // The window holds a reference to the state, so it has to go first.
    m_window.reset();
    // A probe still in the web library when the test program ends would run
    // into the library's clean-up.
    if (m_q) {
        // The state is null when an assertion ended SetUp early, since TearDown runs even then.
        EXPECT_TRUE(WaitForInternetProbes(*m_q, 60000));
    }
    m_q.reset();
}

MainWindow& AppFixture::window()
{
    if (!m_window)
        m_window = std::make_unique<MainWindow>(*m_q, host);
    return *m_window;
}

void AppFixture::settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

int InkPixels(const QImage& image)
{
    if (image.isNull())
        return 0;
    // The conversion makes each pixel one 32-bit QRgb, which the row pointer below relies on.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    // A 10 × 10 white image with 3 black pixels gives 3, but 97 if one of the black ones is this
    // corner.
    const QRgb background = argb.pixel(0, 0);
    int ink = 0;
    for (int y = 0; y < argb.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x)
            ink += row[x] != background ? 1 : 0;
    }
    return ink;
}

} // namespace qm::test
