#include "core/project/recent_files.h"
#include "core/project/settings_file.h"
#include "platform/ini_file.h"
#include "support/quillmark_fixture.h"

#include <QFile>

namespace qm::test {
namespace {

class SettingsTest : public QuillmarkFixture {
protected:
    QString textFile(const QString& name)
    {
        return writeFile(name, "first line\r\nsecond line\r\n");
    }
};

TEST_F(SettingsTest, StartsGrowsByOneAtEveryRead)
{
    ASSERT_TRUE(ReadSettings(q()));
    const int first = q().Starts;
    ASSERT_TRUE(ReadSettings(q()));
    EXPECT_EQ(q().Starts, first + 1);
    IniFile ini;
    ini.load(q().folders.settingsFile());
    EXPECT_EQ(ini.readInteger("Settings", "Starts"), first + 1);
}

TEST_F(SettingsTest, MissingSettingsFileIsReported)
{
    QFile::remove(q().folders.settingsFile());
    EXPECT_FALSE(ReadSettings(q()));
}

TEST_F(SettingsTest, WrittenPreferencesReadBack)
{
    q().CBConfirmUndo.setChecked(true);
    q().CBUpdate.setChecked(false);
    q().CBMetric.setItemIndex(1);
    q().LanguageName = "Deutsch";
    ASSERT_TRUE(WriteSettings(q()));
    q().CBConfirmUndo.setChecked(false);
    q().CBUpdate.setChecked(true);
    q().CBMetric.setItemIndex(0);
    ASSERT_TRUE(ReadSettings(q()));
    EXPECT_TRUE(q().CBConfirmUndo.checked());
    EXPECT_FALSE(q().CBUpdate.checked());
    EXPECT_EQ(q().CBMetric.itemIndex(), 1);
    EXPECT_EQ(q().LanguageName, "Deutsch");
}

TEST_F(SettingsTest, DeletedRecentFilesAreDroppedAndTheirKeysRemoved)
{
    const QString kept = textFile("kept.txt");
    IniFile ini;
    ini.load(q().folders.settingsFile());
    ini.writeString("Files", "TextFile1", path("gone.txt"));
    ini.writeString("Files", "TextFile2", kept);
    BuildRecentTextMenu(q(), ini);
    EXPECT_EQ(q().RecentTextFiles, QStringList{kept});
    EXPECT_EQ(RecentMenuCaptions(q().RecentTextFiles), QStringList{"1.  kept.txt"});
    EXPECT_FALSE(ini.hasKey("Files", "TextFile1"));
    EXPECT_TRUE(ini.hasKey("Files", "TextFile2")) << "keys are not renumbered";
    EXPECT_EQ(q().CurrentTextFile, kept);
}

TEST_F(SettingsTest, WithoutUsableFilesTheSampleTextIsTheOnlyEntry)
{
    q().SourceLines = QStringList{"sample one", "sample two"};
    IniFile ini;
    BuildRecentTextMenu(q(), ini);
    ASSERT_EQ(q().RecentTextFiles.size(), 1);
    EXPECT_EQ(q().RecentTextFiles.first(), FallbackTextFile(q()));
    EXPECT_TRUE(QFile::exists(FallbackTextFile(q())));
}

TEST_F(SettingsTest, NinthFileDropsTheOldestAndChosenEntryMovesToTheFront)
{
    for (int i = 1; i <= 9; ++i)
        PushRecentTextFile(q(), textFile(QStringLiteral("t%1.txt").arg(i)));
    ASSERT_EQ(q().RecentTextFiles.size(), 8);
    EXPECT_TRUE(q().RecentTextFiles.first().endsWith("t9.txt"));
    EXPECT_TRUE(q().RecentTextFiles.last().endsWith("t2.txt"));
    IniFile ini;
    ini.load(q().folders.settingsFile());
    EXPECT_TRUE(ini.readString("Files", "TextFile1").endsWith("t9.txt"));
    EXPECT_TRUE(ini.readString("Files", "TextFile8").endsWith("t2.txt"));

    ReOpenTextFile(q(), 2); // the third entry, t7
    EXPECT_TRUE(q().RecentTextFiles[0].endsWith("t7.txt"));
    EXPECT_TRUE(q().RecentTextFiles[1].endsWith("t9.txt"));
    EXPECT_TRUE(q().RecentTextFiles[2].endsWith("t8.txt"));
    EXPECT_TRUE(q().RecentTextFiles[3].endsWith("t6.txt"));
    EXPECT_EQ(q().CurrentTextFile, q().RecentTextFiles[0]);
}

} // namespace
} // namespace qm::test
