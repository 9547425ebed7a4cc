/*
 * Follows the shell from a finished start to its shutdown: the state a start leaves, the notice
 * and its box, the work of the first activation, the update timer and the closing. The fixture
 * hands over q() already started, so the tests begin from that state. What has to outlast a run
 * travels through the settings file on disk, which the tests load into an IniFile of their own to
 * change or check it. The timer functions get their times as values, so the four seconds are never
 * really waited for.
 */
#include "core/mask/mask_library.h"
#include "core/shell/activation.h"
#include "core/shell/shutdown.h"
#include "core/shell/startup.h"
#include "core/shell/update_timer.h"
#include "platform/ini_file.h"
#include "support/quillmark_fixture.h"

#include <QDir>
#include <QFile>

namespace qm::test {
namespace {

class ShellLifecycleTest : public QuillmarkFixture {
protected:
    // Sorted by name, so that a list taken before a shutdown can be compared directly with one
    // taken after it.
    QStringList masks() { return QDir(q().folders.MasksFolder).entryList(QDir::Files, QDir::Name); }
};

TEST_F(ShellLifecycleTest, StartUpEndsReadyWithCodecsFontsAndTheNoticeDue)
{
    EXPECT_TRUE(q().StartupFinished);
    EXPECT_FALSE(q().FirstActivationDone);
    EXPECT_EQ(q().StatusPanel.text(), QStringLiteral(" Ready"));
    EXPECT_EQ(q().CodecBox.item(q().CodecBox.count() - 1), QStringLiteral("Uncompressed"));
    EXPECT_GT(q().FontsBox.count(), 0);
    EXPECT_TRUE(q().StartTime.isValid());
    EXPECT_FALSE(q().SourceLines.isEmpty()) << "the sample text until a text file is read";
    EXPECT_EQ(q().RecentTextFiles.value(0), q().CurrentTextFile);
    EXPECT_TRUE(host.messages.empty()) << host.messageTexts().join(u'|').toStdString();

    // The notice shows while "ShowAdmin" is off; ticking its box ends that.
    ASSERT_TRUE(StartupNoticeDue(q()));
    EXPECT_EQ(StartupNoticeTexts(q()).checkText, q().lang.messages(31));
    // Closing with false leaves the notice due; closing with true ends it at once in the same
    // state, without a new start.
    CloseStartupNotice(q(), false);
    EXPECT_TRUE(StartupNoticeDue(q()));
    CloseStartupNotice(q(), true);
    EXPECT_FALSE(StartupNoticeDue(q()));
}

TEST_F(ShellLifecycleTest, ShowAdminInTheSettingsMeansNoNoticeAndStartsGrow)
{
    IniFile ini;
    ASSERT_TRUE(ini.load(q().folders.settingsFile()));
    // The number as the fixture's start left it; the second start below has to add one to it.
    const int starts = ini.readInteger("Settings", "Starts");
    ini.writeBool("Settings", "ShowAdmin", true);
    ini.writeInteger("Settings", "Codec", 1);
    ASSERT_TRUE(ini.save(q().folders.settingsFile()));

    Quillmark again(host);
    QString error;
    ASSERT_TRUE(StartCore(again, &error)) << error.toStdString();
    EXPECT_FALSE(StartupNoticeDue(again));
    EXPECT_EQ(again.Starts, starts + 1);
    // The stored index 1 is limited to the last entry: with three codecs 1 is expected, with a
    // single codec 0.
    EXPECT_EQ(again.CodecBox.itemIndex(), std::min(1, again.CodecBox.count() - 1)) << "the remembered codec";
}

TEST_F(ShellLifecycleTest, FirstActivationRunsOnce)
{
    const QString text = writeFile("story.txt", "alpha beta gamma\r\ndelta epsilon zeta\r\n");
    q().CurrentTextFile = text;
    // SaveData and Panel11 get values that the first activation has to change, so the checks below
    // cannot pass on leftovers.
    q().SaveData.setEnabled(true);
    q().Panel11.setColour(0x000000u);
    q().VideoTypeBox.setItemIndex(0); // "4:3": the list is filled, 800 x 600 chosen
    // Has to follow the choice of the type, which fills the list this index points into.
    q().VideoSizesBox.setItemIndex(3);
    const int chosenWidth = q().VideoWidth;

    ASSERT_TRUE(FormActivate(q()));
    EXPECT_EQ(q().SourceLines, (QStringList{"alpha beta gamma", "delta epsilon zeta"}));
    EXPECT_FALSE(q().SaveData.enabled());
    EXPECT_EQ(q().Panel11.colour(), 0xFFFFFFu);
    EXPECT_TRUE(q().UpdateTimerEnabled);
    EXPECT_TRUE(q().FirstActivationDone);
    EXPECT_EQ(q().VideoSizesBox.itemIndex(), 3) << "the chosen video size stays";
    EXPECT_EQ(q().VideoWidth, chosenWidth);

    // A later activation changes nothing.
    q().CurrentTextFile = writeFile("other.txt", "one two three\r\nfour five six\r\n");
    // Back to values the first activation would overwrite, so that work done a second time would
    // show.
    q().SaveData.setEnabled(true);
    q().Panel11.setColour(0x000000u);
    EXPECT_FALSE(FormActivate(q()));
    EXPECT_EQ(q().SourceLines.value(0), "alpha beta gamma");
    EXPECT_TRUE(q().SaveData.enabled());
    EXPECT_EQ(q().Panel11.colour(), 0x000000u);
}

TEST_F(ShellLifecycleTest, FirstActivationFillsTheVideoSizesOfAFreshStart)
{
    ASSERT_TRUE(FormActivate(q()));
    EXPECT_EQ(q().VideoSizesBox.count(), 21) << "16:9";
    EXPECT_EQ(q().VideoSizesBox.text(), "1600 x 900");
    EXPECT_EQ(q().VideoWidth, 1600);
    EXPECT_EQ(q().VideoHeight, 900);
}

TEST(UpdateTimerRule, NothingBeforeFourSecondsThenOneCheck)
{
    // The limit belongs to the check: 3999 ms still waits, 4000 ms checks. For a disabled timer
    // the time does not matter: 100 ms and 5000 ms both give Stopped.
    const struct {
        bool enabled;
        std::int64_t ms;
        UpdateTimerAction action;
    } kCases[] = {
        {true, 0, UpdateTimerAction::Wait},
        {true, 3999, UpdateTimerAction::Wait},
        {true, 4000, UpdateTimerAction::CheckAndStop},
        {true, 600000, UpdateTimerAction::CheckAndStop},
        {false, 5000, UpdateTimerAction::Stopped},
        {false, 100, UpdateTimerAction::Stopped},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.ms);
        EXPECT_EQ(UpdateTimerRule(c.enabled, c.ms), c.action);
    }
}

TEST_F(ShellLifecycleTest, UpdateTimerWaitsThenStopsForGood)
{
    const QDateTime start = q().StartTime;
    // Ten seconds are past the limit, so it is the disabled timer that holds the check back here.
    EXPECT_FALSE(UpdateTimerTick(q(), start.addSecs(10))) << "not enabled before the first activation";
    FormActivate(q());
    EXPECT_FALSE(UpdateTimerTick(q(), start.addMSecs(3999)));
    EXPECT_TRUE(q().UpdateTimerEnabled);
    // The tick that checks also clears UpdateTimerEnabled, which is why the tick at 20 seconds
    // returns false although its time is past the limit.
    EXPECT_TRUE(UpdateTimerTick(q(), start.addMSecs(4000)));
    EXPECT_FALSE(q().UpdateTimerEnabled);
    EXPECT_FALSE(UpdateTimerTick(q(), start.addSecs(20)));
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(ShellLifecycleTest, ShutdownDeletesOnlyTheOnTheFlyMaskAndWritesTheSettings)
{
    ASSERT_FALSE(masks().isEmpty());
    // Taken before the on-the-fly file is written, so an equal list after the shutdown shows both
    // that this file went and that the others stayed.
    const QStringList before = masks();
    QFile onTheFly(OnTheFlyMaskPath(q()));
    ASSERT_TRUE(onTheFly.open(QIODevice::WriteOnly));
    onTheFly.write("not even a picture");
    onTheFly.close();
    q().CBConfirmUndo.setCheckedSilently(true);
    CloseStartupNotice(q(), true);
    q().LanguageName = "Deutsch";

    QString error;
    ASSERT_TRUE(FormClose(q(), &error)) << error.toStdString();
    EXPECT_EQ(masks(), before);
    EXPECT_FALSE(QFile::exists(OnTheFlyMaskPath(q())));
    EXPECT_TRUE(q().FontFileIds.isEmpty()) << "the fonts of FontsFolder are released";

    IniFile ini;
    ASSERT_TRUE(ini.load(q().folders.settingsFile()));
    EXPECT_TRUE(ini.readBool("Settings", "ConfirmUndo"));
    EXPECT_TRUE(ini.readBool("Settings", "ShowAdmin"));
    EXPECT_EQ(ini.readString("Settings", "Language"), "Deutsch");
}

TEST_F(ShellLifecycleTest, ShutdownWithoutTheOnTheFlyMaskKeepsEveryMask)
{
    const QStringList before = masks();
    EXPECT_TRUE(FormClose(q()));
    EXPECT_EQ(masks(), before);
}

} // namespace
} // namespace qm::test
