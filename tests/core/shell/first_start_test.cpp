#include "core/shell/startup.h"
#include "core/state/quillmark.h"
#include "support/scripted_host.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace qm::test {
namespace {

// A start in a data folder of its own.
class FirstStartTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        qputenv("QUILLMARK_DATA", dir.filePath("data").toLocal8Bit());
        qputenv("QUILLMARK_DOCUMENTS", dir.filePath("documents").toLocal8Bit());
        qputenv("QUILLMARK_WORK", dir.filePath("work").toLocal8Bit());
    }

    QTemporaryDir dir;
    ScriptedHost host;
};

TEST_F(FirstStartTest, LaysDownTheDataFolderAndAppliesTheDefaultProject)
{
    Quillmark q(host);
    QString error;
    ASSERT_TRUE(StartCore(q, &error)) << error.toStdString();
    for (const QString& file : {q.folders.settingsFile(), q.folders.LanguagesFolder + "/English.lan",
                                q.folders.ProjectsFolder + "/Default.mpr", q.folders.MasksFolder + "/m_Heart.jpg"})
        EXPECT_TRUE(QFile::exists(file)) << file.toStdString();
    // The shipped default project removes punctuation and draws larger words.
    EXPECT_TRUE(q.CBEx4.checked());
    EXPECT_EQ(q.FontSizeBar.position(), 22);
    EXPECT_GT(q.MaskBox.count(), 12);
    EXPECT_GE(q.FontsBox.count(), 18);
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(FirstStartTest, LaterStartsKeepWhatTheUserRemoved)
{
    {
        Quillmark first(host);
        QString error;
        ASSERT_TRUE(StartCore(first, &error));
        ASSERT_TRUE(QFile::remove(first.folders.ProjectsFolder + "/Default.mpr"));
        ASSERT_TRUE(QFile::remove(first.folders.MasksFolder + "/m_Heart.jpg"));
    }
    Quillmark again(host);
    QString error;
    ASSERT_TRUE(StartCore(again, &error));
    EXPECT_FALSE(QFile::exists(again.folders.MasksFolder + "/m_Heart.jpg"));
    EXPECT_TRUE(again.StartupFinished) << "a missing default project does not stop the start";
    EXPECT_EQ(again.StatusPanel.text(), " Ready");
    EXPECT_FALSE(again.CBEx4.checked()) << "without a default project the design values stay";
    EXPECT_EQ(again.FontSizeBar.position(), 10);
    EXPECT_EQ(again.MaskBox.indexOf("m_Heart"), -1);
}

// A start of the command line leaves out the font lists and the codec list and
// leaves the settings file as it is; the rest of the state is the same as the
// window's start.
TEST_F(FirstStartTest, AStartWithoutSomePartsLeavesOnlyThemOut)
{
    Quillmark window(host);
    QString error;
    ASSERT_TRUE(StartCore(window, &error)) << error.toStdString();
    QFile settings(window.folders.settingsFile());
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    const QByteArray settingsBefore = settings.readAll();
    settings.close();

    Quillmark command(host);
    ASSERT_TRUE(StartCore(command, &error, {.fonts = false, .codecList = false, .writeSettings = false}))
        << error.toStdString();
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    EXPECT_EQ(settings.readAll(), settingsBefore);
    EXPECT_EQ(command.Starts, window.Starts) << "not counted as a start";
    EXPECT_EQ(command.FontsBox.count(), 0);
    EXPECT_TRUE(command.CodecEncoders.isEmpty());
    EXPECT_GE(window.FontsBox.count(), 18);
    EXPECT_FALSE(window.CodecEncoders.isEmpty());
    for (const char* name : {"CBEx4", "FontSizeBar", "MaskBox", "CanvasSizeBar", "ColorSchemeBox", "VidBar"}) {
        SCOPED_TRACE(name);
        const Control* a = window.findControl(QLatin1String(name));
        const Control* b = command.findControl(QLatin1String(name));
        ASSERT_TRUE(a && b);
        EXPECT_EQ(a->valueText(), b->valueText());
    }
    EXPECT_TRUE(command.StartupFinished);
}

} // namespace
} // namespace qm::test
