// The video player page: a run with " Activate Video" brings the page to the
// front with the video's first frame; the buttons drive the playback.

#include "app_fixture.h"

#include "app/video/video_player_page.h"
#include "core/output/video_player.h"
#include "core/output/video_player_commands.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

namespace qm::test {
namespace {

using VideoPlayerPageTest = AppFixture;

TEST_F(VideoPlayerPageTest, ARunWithVideoShowsThePlayerAndPlaysIt)
{
    MainWindow& w = window();
    w.show();
    settle();
    q().AmountBar.setPosition(30);
    q().VidBar.setPosition(1); // one second keeps the test short
    q().CBLeadIn.setChecked(false);
    q().CBLeadOut.setChecked(false);
    const int mjpeg = static_cast<int>(q().CodecEncoders.indexOf(QStringLiteral("mjpeg")));
    ASSERT_GE(mjpeg, 0);
    q().CodecBox.setItemIndex(mjpeg);
    q().CBShuffle.setChecked(true); // " Activate Video"
    w.findChild<QPushButton*>(QStringLiteral("StartBtn"))->click();
    settle();

    ASSERT_TRUE(q().PictureReady) << host.messages.join(u'|').toStdString();
    VideoPlayerPage* page = w.videoPage();
    QTabWidget* pages = w.pageControl();
    ASSERT_TRUE(pages->isTabVisible(pages->indexOf(page)));
    EXPECT_EQ(pages->currentWidget(), page);
    EXPECT_TRUE(PlayerOf(q()).videoOpen());
    EXPECT_FALSE(PlayerOf(q()).frame().isNull());
    EXPECT_TRUE(page->playButton()->isVisible());

    page->playButton()->click();
    ASSERT_TRUE(PlayerOf(q()).playing());
    QElapsedTimer clock;
    clock.start();
    while (q().VideoBar.position() == 0 && clock.elapsed() < 5000)
        settle();
    EXPECT_GT(q().VideoBar.position(), 0) << "the position bar follows the playback";
    auto* time = page->findChild<QLabel*>(QStringLiteral("Label2"));
    ASSERT_NE(time, nullptr);
    EXPECT_TRUE(time->text().startsWith(q().lang.interface(139) + QStringLiteral(": "))) << time->text().toStdString();

    // QUILLMARK_PAGE_SHOT=file.png keeps a picture of the playing page to look at.
    if (const QString shot = qEnvironmentVariable("QUILLMARK_PAGE_SHOT"); !shot.isEmpty())
        w.grab().save(shot);
    page->findChild<QToolButton*>(QStringLiteral("StopBtn"))->click();
    EXPECT_FALSE(PlayerOf(q()).playing());
    EXPECT_EQ(PlayerOf(q()).position(), 0);
    EXPECT_FALSE(page->findChild<QTimer*>()->isActive()) << "no ticking while stopped";
}

} // namespace
} // namespace qm::test
