#include "core/project/settings_file.h"
#include "core/shell/startup.h"
#include "core/state/quillmark.h"
#include "core/text/common_words.h"
#include "core/text/exclusions.h"
#include "platform/ini_file.h"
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


void setSetting(const QString& settingsFile, const QString& key, const QString& value)
{
    IniFile ini;
    ASSERT_TRUE(ini.load(settingsFile));
    ini.writeString(QStringLiteral("Settings"), key, value);
    ASSERT_TRUE(ini.save(settingsFile));
}

TEST_F(FirstStartTest, TakesTheCommonWordsListOfTheLanguageIntoUse)
{
    QString list;
    {
        Quillmark q(host);
        QString error;
        ASSERT_TRUE(StartCore(q, &error)) << error.toStdString();
        list = q.folders.ExclusionsFolder + "/Common words (English).txt";
        EXPECT_EQ(CommonWordsFile(q), list);
        EXPECT_TRUE(q.ExclusionsActive);
        EXPECT_EQ(q.CurrentExclusionFile, list);
        EXPECT_EQ(q.ExclPanel.text(), " Common words (English) ");
        EXPECT_TRUE(q.ExclusionLines.contains("the"));
        EXPECT_GT(q.ExclusionLines.size(), 300);
        ASSERT_FALSE(q.RecentExclusionFiles.isEmpty());
        EXPECT_EQ(q.RecentExclusionFiles.first(), list);
        EXPECT_EQ(q.RecentExclusionInUse, 0);
        IniFile settings;
        ASSERT_TRUE(settings.load(q.folders.settingsFile()));
        EXPECT_EQ(settings.readString("Files", "ExclusionFile1"), list);

        // Discarded in the status bar: it stays discarded at the next start.
        OffLoadExclusions(q);
        ASSERT_TRUE(WriteSettings(q));
    }
    Quillmark again(host);
    QString error;
    ASSERT_TRUE(StartCore(again, &error));
    EXPECT_FALSE(again.ExclusionsActive);
    EXPECT_EQ(again.RecentExclusionFiles.value(0), list) << "it can be chosen again from the menu";
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(FirstStartTest, CommonWordsFollowTheLanguageAndOldSettingsStartWithout)
{
    QString settingsFile;
    {
        Quillmark first(host);
        QString error;
        ASSERT_TRUE(StartCore(first, &error));
        settingsFile = first.folders.settingsFile();
    }
    setSetting(settingsFile, "Language", "Deutsch");
    {
        Quillmark german(host);
        QString error;
        ASSERT_TRUE(StartCore(german, &error));
        EXPECT_TRUE(german.ExclusionsActive);
        EXPECT_EQ(german.ExclPanel.text(), " Common words (Deutsch) ");
        EXPECT_TRUE(german.ExclusionLines.contains("und"));
        EXPECT_TRUE(german.ExclusionLines.contains("über"));
        EXPECT_GT(german.ExclusionLines.size(), 300);
    }
    // A settings file written before the lists came has no such setting.
    IniFile ini;
    ASSERT_TRUE(ini.load(settingsFile));
    ini.deleteKey("Settings", "CommonWords");
    ASSERT_TRUE(ini.save(settingsFile));
    Quillmark old(host);
    QString error;
    ASSERT_TRUE(StartCore(old, &error));
    EXPECT_FALSE(old.ExclusionsActive);
    EXPECT_FALSE(old.CommonWordsAtStart);
}

} // namespace
} // namespace qm::test
