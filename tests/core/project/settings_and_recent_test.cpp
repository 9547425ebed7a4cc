/*
 * Exercises the settings file and the two recent lists, one for texts and one for exclusion lists,
 * with real files on disk. A list is built from numbered keys, then changed by pushing, adding or
 * reopening an entry. The result is checked in memory and often also in a freshly loaded IniFile,
 * which shows what reached the disk. Reading the settings, adding and reopening all write to that
 * file, so an IniFile loaded earlier is a snapshot that doesn't follow them. Dialogs take their
 * answers from host.fileAnswers, and one with no answer queued counts as cancelled.
 */
#include "core/project/recent_files.h"
#include "core/project/settings_file.h"
#include "platform/ini_file.h"
#include "support/quillmark_fixture.h"

#include <QFile>

namespace qm::test {
namespace {

class SettingsTest : public QuillmarkFixture {
protected:
    // Creates the file and returns its path. It has to exist, because entries whose files are gone
    // are dropped when a list is built.
    QString textFile(const QString& name) { return writeFile(name, "first line\r\nsecond line\r\n"); }
};

TEST_F(SettingsTest, StartsGrowsByOneAtEveryRead)
{
    ASSERT_TRUE(ReadSettings(q()));
    const int first = q().Starts;
    ASSERT_TRUE(ReadSettings(q()));
    EXPECT_EQ(q().Starts, first + 1);
    // Loads the file anew to show that the read itself saved the raised counter. Kept in memory
    // alone, the count would start from the old value next time.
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
    // The controls are turned to the opposite of what was written, so the checks below can pass
    // only if ReadSettings sets them again.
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
    // The first key names a file that was never created. The entry left over is caption 1 in the
    // menu although its key is TextFile2: captions follow the position in the list, not the key.
    // The first surviving entry also becomes the current text.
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
    // An empty IniFile names no files, which forces the fallback. Its file must exist afterwards,
    // since the menu entry is opened like the others.
    IniFile ini;
    BuildRecentTextMenu(q(), ini);
    ASSERT_EQ(q().RecentTextFiles.size(), 1);
    EXPECT_EQ(q().RecentTextFiles.first(), FallbackTextFile(q()));
    EXPECT_TRUE(QFile::exists(FallbackTextFile(q())));
}

TEST_F(SettingsTest, NinthFileDropsTheOldestAndChosenEntryMovesToTheFront)
{
    // New files enter at the front, so after nine pushes the list runs t9, t8 and so on down to
    // t2, and t1 has fallen off the end. The keys follow the same order, from TextFile1 to
    // TextFile8.
    for (int i = 1; i <= 9; ++i)
        PushRecentTextFile(q(), textFile(QStringLiteral("t%1.txt").arg(i)));
    ASSERT_EQ(q().RecentTextFiles.size(), 8);
    EXPECT_TRUE(q().RecentTextFiles.first().endsWith("t9.txt"));
    EXPECT_TRUE(q().RecentTextFiles.last().endsWith("t2.txt"));
    IniFile ini;
    ini.load(q().folders.settingsFile());
    EXPECT_TRUE(ini.readString("Files", "TextFile1").endsWith("t9.txt"));
    EXPECT_TRUE(ini.readString("Files", "TextFile8").endsWith("t2.txt"));

    // The index counts from 0. The entry moves instead of being copied: t9 and t8 each slide down
    // one place, and t6 stays where it was.
    ReOpenTextFile(q(), 2); // the third entry, t7
    EXPECT_TRUE(q().RecentTextFiles[0].endsWith("t7.txt"));
    EXPECT_TRUE(q().RecentTextFiles[1].endsWith("t9.txt"));
    EXPECT_TRUE(q().RecentTextFiles[2].endsWith("t8.txt"));
    EXPECT_TRUE(q().RecentTextFiles[3].endsWith("t6.txt"));
    EXPECT_EQ(q().CurrentTextFile, q().RecentTextFiles[0]);
}

TEST_F(SettingsTest, NewExclusionListEntersTheRecentListOnce)
{
    const QString list = textFile("stop.txt");
    // No answer is queued yet, so the dialog is cancelled, and neither the list nor the active
    // flag may change.
    AddRecentExclusionFile(q()); // cancelled
    EXPECT_TRUE(q().RecentExclusionFiles.isEmpty());
    EXPECT_FALSE(q().ExclusionsActive);

    host.fileAnswers.push_back(FileChoice{list, 1});
    AddRecentExclusionFile(q());
    EXPECT_EQ(q().RecentExclusionFiles, QStringList{list});
    EXPECT_EQ(q().RecentExclusionInUse, 0);
    EXPECT_TRUE(q().ExclusionsActive);
    EXPECT_EQ(q().CurrentExclusionFile, list);
    ASSERT_FALSE(host.dialogRequests.empty());
    EXPECT_EQ(host.dialogRequests.back().title, "Open new text file");

    // The same path is chosen again. A second entry would show up both in the list and as key
    // ExclusionFile2, so both are checked.
    host.fileAnswers.push_back(FileChoice{list, 1});
    AddRecentExclusionFile(q()); // already listed: taken into use, not added again
    EXPECT_EQ(q().RecentExclusionFiles, QStringList{list});
    IniFile ini;
    ini.load(q().folders.settingsFile());
    EXPECT_EQ(ini.readString("Files", "ExclusionFile1"), list);
    EXPECT_FALSE(ini.hasKey("Files", "ExclusionFile2"));
}

// Ten remembered lists are read; the next addition cuts the list to eight, and
// the settings then name eight, so the next start does not bring the cut ones back.
TEST_F(SettingsTest, ExclusionListOfTenIsCutToEightAtTheNextAddition)
{
    IniFile ini;
    ini.load(q().folders.settingsFile());
    for (int n = 1; n <= 10; ++n)
        ini.writeString("Files", QStringLiteral("ExclusionFile%1").arg(n), textFile(QStringLiteral("x%1.txt").arg(n)));
    BuildRecentExclusionMenu(q(), ini);
    ASSERT_EQ(q().RecentExclusionFiles.size(), 10);
    EXPECT_EQ(q().RecentExclusionInUse, -1) << "no exclusion list is applied at start-up";
    // The ten keys must be on disk before the next addition. Otherwise the checks that keys 9 and
    // 10 are gone would pass without anything having been removed.
    ASSERT_TRUE(ini.save(q().folders.settingsFile()));

    host.fileAnswers.push_back(FileChoice{textFile("new.txt"), 1});
    AddRecentExclusionFile(q());
    // The new file takes the front and x1 to x7 fill the other seven places, so x8, x9 and x10 are
    // cut.
    ASSERT_EQ(q().RecentExclusionFiles.size(), 8);
    EXPECT_TRUE(q().RecentExclusionFiles.first().endsWith("new.txt"));
    EXPECT_TRUE(q().RecentExclusionFiles.last().endsWith("x7.txt"));
    IniFile after;
    after.load(q().folders.settingsFile());
    EXPECT_TRUE(after.readString("Files", "ExclusionFile8").endsWith("x7.txt"));
    EXPECT_FALSE(after.hasKey("Files", "ExclusionFile9"));
    EXPECT_FALSE(after.hasKey("Files", "ExclusionFile10"));
}

TEST_F(SettingsTest, ChosenExclusionListMovesToTheFrontAndLaterKeysStay)
{
    // Pushes from e5 down to e1, because the last one pushed ends up in front: the list then reads
    // e1 to e5.
    for (int i = 5; i >= 1; --i)
        PushRecentExclusionFile(q(), textFile(QStringLiteral("e%1.txt").arg(i)));
    IniFile ini;
    ini.load(q().folders.settingsFile());
    // The marker isn't a path, so it would be lost if key 5 were written again from the list.
    // Moving index 2 to the front changes positions 0 to 2, and the entries behind them keep their
    // places and their keys.
    ini.writeString("Files", "ExclusionFile5", "kept as it was"); // only keys 1 to 3 are rewritten
    ini.save(q().folders.settingsFile());

    ReOpenExclusionFile(q(), 2);
    ASSERT_EQ(q().RecentExclusionFiles.size(), 5);
    EXPECT_TRUE(q().RecentExclusionFiles[0].endsWith("e3.txt"));
    EXPECT_TRUE(q().RecentExclusionFiles[1].endsWith("e1.txt"));
    EXPECT_TRUE(q().RecentExclusionFiles[2].endsWith("e2.txt"));
    EXPECT_TRUE(q().RecentExclusionFiles[3].endsWith("e4.txt"));
    EXPECT_EQ(q().RecentExclusionInUse, 0);
    EXPECT_EQ(q().CurrentExclusionFile, q().RecentExclusionFiles[0]);
    EXPECT_EQ(RecentMenuCaptions(q().RecentExclusionFiles).first(), "1.  e3.txt");
    IniFile after;
    after.load(q().folders.settingsFile());
    EXPECT_TRUE(after.readString("Files", "ExclusionFile1").endsWith("e3.txt"));
    EXPECT_TRUE(after.readString("Files", "ExclusionFile3").endsWith("e2.txt"));
    EXPECT_EQ(after.readString("Files", "ExclusionFile5"), "kept as it was");

    // With five entries, index 7 must leave the list as it is and not read past its end.
    ReOpenExclusionFile(q(), 7); // out of range
    ASSERT_EQ(q().RecentExclusionFiles.size(), 5);
    EXPECT_TRUE(q().RecentExclusionFiles[0].endsWith("e3.txt"));
}

// The sample text's file in WorkFolder is never remembered: taking it into use
// removes its key instead of leaving an older path there twice.
TEST_F(SettingsTest, TheFallbackTextFileIsNeverRemembered)
{
    q().SourceLines = QStringList{"sample one", "sample two"};
    IniFile empty;
    BuildRecentTextMenu(q(), empty);
    PushRecentTextFile(q(), textFile("a.txt"));
    PushRecentTextFile(q(), textFile("b.txt"));
    ASSERT_EQ(q().RecentTextFiles.size(), 3);
    // The list is b, a, fallback at this point, so index 2 is the sample text. Moving it to the
    // front gives fallback, b, a.
    ReOpenTextFile(q(), 2); // the fallback file
    EXPECT_EQ(q().RecentTextFiles.first(), FallbackTextFile(q()));

    IniFile ini;
    ini.load(q().folders.settingsFile());
    EXPECT_FALSE(ini.hasKey("Files", "TextFile1"));
    // Builds the list again as the next start would. Key 1 is absent, yet b and a are still found
    // behind it, so a gap in the numbering must not end the search.
    BuildRecentTextMenu(q(), ini);
    ASSERT_EQ(q().RecentTextFiles.size(), 2) << q().RecentTextFiles.join(u'|').toStdString();
    EXPECT_TRUE(q().RecentTextFiles[0].endsWith("b.txt"));
    EXPECT_TRUE(q().RecentTextFiles[1].endsWith("a.txt"));
}

TEST_F(SettingsTest, ANewTextFileIsReadAndAChosenOneIsNotAddedTwice)
{
    const QString first = textFile("first.txt");
    host.fileAnswers.push_back(FileChoice{first, 1});
    AddRecentTextFile(q());
    EXPECT_EQ(q().CurrentTextFile, first);
    // The chosen file is not just listed but loaded, and its lines arrive without their CR LF.
    EXPECT_EQ(q().SourceLines.value(0), "first line");
    // The number of entries is noted instead of assumed, as the list may already hold others.
    // Choosing the same file again must leave it unchanged.
    const int entries = static_cast<int>(q().RecentTextFiles.size());
    host.fileAnswers.push_back(FileChoice{first, 1});
    AddRecentTextFile(q());
    EXPECT_EQ(q().RecentTextFiles.size(), entries);
    AddRecentTextFile(q()); // cancelled
    EXPECT_EQ(q().CurrentTextFile, first);
}

} // namespace
} // namespace qm::test
