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

} // namespace
} // namespace qm::test
