// The desktop host: the progress window and the message texts.

#include "app_fixture.h"

#include "app/host/progress_window.h"
#include "app/shell/window_startup.h"
#include "core/shell/messages.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

namespace qm::test {
namespace {

using QtHostTest = AppFixture;

// Plays the part of a job: opens the progress window, moves its gauge and detail text, cancels,
// then opens it again for a second job. Pressing cancel hides the window and clears
// ProgressRunning in the shared state behind q(), and a job learns of the cancel by reading that
// flag. The tests after it need no window and check how message texts are built from an optional
// reason and how their line breaks are unified.
TEST_F(QtHostTest, ProgressWindowCountsAndItsCancelStopsTheJob)
{
    window();
    OpenProgress(q(), QStringLiteral("Creating your Tagloom"), 40);
    ProgressWindow* progress = host.progressWindow();
    ASSERT_NE(progress, nullptr);
    EXPECT_TRUE(progress->isVisible());
    EXPECT_TRUE(q().ProgressRunning);
    EXPECT_EQ(progress->size(), QSize(550, 120));
    EXPECT_EQ(progress->windowTitle(), QStringLiteral("  ") + q().lang.temporary(3));
    EXPECT_EQ(progress->cancelButton()->text(), q().lang.temporary(1));
    EXPECT_EQ(progress->cancelButton()->geometry(), QRect(440, 12, 85, 25));
    EXPECT_EQ(progress->findChild<QProgressBar*>()->geometry(), QRect(25, 48, 500, 16));

    SetGauge(q(), 12);
    SetProgressDetail(q(), QStringLiteral("Placing the words"));
    EXPECT_EQ(progress->value(), 12);
    SetGauge(q(), 99);
    EXPECT_EQ(progress->value(), 40) << "the gauge never shows more than its maximum";
    // The label is found by its text, so the test does not depend on which of the window's labels
    // carries the detail.
    bool detailShown = false;
    for (const QLabel* label : progress->findChildren<QLabel*>())
        detailShown |= label->text() == u"Placing the words";
    EXPECT_TRUE(detailShown);

    progress->cancelButton()->click();
    EXPECT_FALSE(q().ProgressRunning) << "the job sees the cancel at its next step";
    EXPECT_FALSE(progress->isVisible());

    // A new job gets a fresh gauge.
    OpenProgress(q(), QStringLiteral("again"), 10);
    // The first job left the gauge at 40, so 0 here can only come from a reset on opening.
    EXPECT_EQ(progress->value(), 0);
    CloseProgress(q());
    EXPECT_FALSE(host.progressOpen());
}

TEST(StartupErrorText, NamesTheReasonWhenThereIsOne)
{
    const QString plain = MessageBoxText(StartupErrorText());
    EXPECT_TRUE(plain.endsWith(QStringLiteral("Quillmark cannot be started, and needs to close")))
        << plain.toStdString();
    const QString withReason = MessageBoxText(
        StartupErrorText(QStringLiteral("the work folder \"/tmp/w\" is not a private folder of this user")));
    // The reason is passed in without a full stop; the finished text adds one, after a blank line
    // and "Reason: ".
    EXPECT_EQ(withReason,
              plain + QStringLiteral("\n\nReason: the work folder \"/tmp/w\" is not a private folder of this user."));
}

TEST(MessageBoxText, DesignLineBreaksBecomeNewLines)
{
    // "\r\n" counts as one break: three control characters go in and two new lines come out.
    EXPECT_EQ(MessageBoxText(QStringLiteral("one\r\ntwo\rthree")), QStringLiteral("one\ntwo\nthree"));
}

} // namespace
} // namespace qm::test
