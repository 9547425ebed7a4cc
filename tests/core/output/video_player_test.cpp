/*
 * Drives the video player by hand: a short AVI is written with frames whose colour gives their
 * number, the player opens it, and time passes only through the amounts handed to tick(), so no
 * test waits on a clock. Each test then reads the number back from the shown frame and compares it
 * with the bar and the label. Separate tests cover a player without a video, the frame bitmaps of
 * test mode, and a compressed file whose colours come back only approximately.
 */
#include "core/output/video_plan.h"
#include "core/output/video_player.h"
#include "platform/avi_writer.h"
#include "platform/bmp_file.h"
#include "platform/picture_files.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace qm::test {
namespace {

// The red value 20 × k has to stay within 255, so the numbering holds for frames 0 to 12 at most.
constexpr int kFrames = 10;
constexpr int kFps = 10;
constexpr qint64 kFrameTime = 1000000; // 100-ns units of one frame at 10 per second

// Frame k of the test video is filled with red 20 × k, so each frame tells its number.
QImage numberedFrame(int k)
{
    QImage frame(32, 24, QImage::Format_ARGB32);
    frame.fill(qRgb(20 * k, 40, 200));
    return frame;
}

int frameNumber(const QImage& frame)
{
    // Adding 10 before the division rounds to the nearest multiple of 20: a red of 118 gives 128 /
    // 20 = 6, as does the exact 120.
    return (qRed(frame.pixel(frame.width() / 2, frame.height() / 2)) + 10) / 20;
}

class VideoPlayerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        video = dir.filePath("clip.avi");
        AviWriter writer;
        AviWriter::Options options;
        options.path = video;
        options.width = 32;
        options.height = 24;
        options.framesPerSecond = kFps; // uncompressed: the colours come back exactly
        QString error;
        ASSERT_TRUE(writer.open(options, &error)) << error.toStdString();
        for (int k = 0; k < kFrames; ++k)
            ASSERT_TRUE(writer.writeFrame(numberedFrame(k), &error)) << error.toStdString();
        // The file has to be closed before the player opens it, since the writer finishes the AVI
        // only then.
        ASSERT_TRUE(writer.close(&error)) << error.toStdString();
        ASSERT_TRUE(player.openVideo(video, &error)) << error.toStdString();
    }

    // Members are destroyed in reverse order, so the player goes before the folder that holds its
    // video is removed.
    QTemporaryDir dir;
    QString video;
    VideoPlayer player;
};

TEST_F(VideoPlayerTest, OpensPausedOnTheFirstFrame)
{
    EXPECT_TRUE(player.videoOpen());
    EXPECT_FALSE(player.playing());
    EXPECT_EQ(player.timePerFrame(), kFrameTime);
    // The bar's maximum is the number of frames, one more than the index of the last frame, 9.
    EXPECT_EQ(player.barMaximum(), kFrames);
    EXPECT_EQ(player.barValue(), 0);
    EXPECT_EQ(frameNumber(player.frame()), 0);
    EXPECT_EQ(player.labelText("Time"), "Time: 00.00,00");
    EXPECT_FALSE(player.tick(5 * kFrameTime)) << "a paused player does not move";
}

TEST_F(VideoPlayerTest, PlayingShowsTheFrameOfTheTimePassed)
{
    player.play();
    EXPECT_FALSE(player.tick(kFrameTime / 2)) << "half a frame later the first frame still shows";
    // Ticks add up: 0.5 + 2.5 frame times make 3.0, so frame 3 shows although neither tick alone
    // reaches it. The result of tick() tells whether the shown frame changed.
    EXPECT_TRUE(player.tick(kFrameTime * 5 / 2));
    EXPECT_EQ(frameNumber(player.frame()), 3);
    EXPECT_EQ(player.barValue(), 3);
    EXPECT_EQ(player.labelText("Time"), "Time: 00.00,30");
    player.pause();
    EXPECT_FALSE(player.tick(kFrameTime * 3));
    EXPECT_EQ(frameNumber(player.frame()), 3);
}

TEST_F(VideoPlayerTest, WithoutRepeatTheEndPausesOnTheLastFrame)
{
    player.play();
    // The bound of 30 ticks, three times the length of the video, ends the loop even if the player
    // never pauses.
    for (int i = 0; i < 3 * kFrames && player.playing(); ++i)
        player.tick(kFrameTime);
    EXPECT_FALSE(player.playing());
    EXPECT_EQ(frameNumber(player.frame()), kFrames - 1);
    EXPECT_EQ(player.barValue(), kFrames - 1);
    // Play after the end starts again from the first frame.
    player.play();
    EXPECT_EQ(frameNumber(player.frame()), 0);
    EXPECT_TRUE(player.playing());
}

TEST_F(VideoPlayerTest, RepeatLoopsUntilPausedOrStopped)
{
    player.toggleRepeat();
    ASSERT_TRUE(player.repeatOn());
    player.play();
    int wraps = 0;
    int previous = 0;
    // Forty ticks over ten frames leave room for a loop that takes a few ticks more than ten: at
    // 13 ticks a loop there are still three wraps.
    for (int i = 0; i < 4 * kFrames; ++i) {
        player.tick(kFrameTime);
        const int shown = frameNumber(player.frame());
        // The frame number falls only when playback returns to the start, so each fall counts as
        // one wrap.
        wraps += shown < previous ? 1 : 0;
        previous = shown;
        ASSERT_TRUE(player.playing()) << "tick " << i;
    }
    EXPECT_GE(wraps, 3);
    player.stop();
    EXPECT_FALSE(player.playing());
    EXPECT_EQ(frameNumber(player.frame()), 0);
    EXPECT_EQ(player.position(), 0);
    player.toggleRepeat();
    EXPECT_FALSE(player.repeatOn());
}

TEST_F(VideoPlayerTest, StopDuringPlaybackShowsTheFirstFramePaused)
{
    player.play();
    player.tick(6 * kFrameTime);
    ASSERT_EQ(frameNumber(player.frame()), 6);
    const quint64 serial = player.frameSerial();
    player.stop();
    EXPECT_FALSE(player.playing());
    EXPECT_EQ(frameNumber(player.frame()), 0);
    EXPECT_EQ(player.barValue(), 0);
    // The serial has to grow on a stop too, as the shown picture changes from frame 6 to frame 0.
    EXPECT_GT(player.frameSerial(), serial);
    EXPECT_EQ(player.labelText("Time"), "Time: 00.00,00");
}

TEST_F(VideoPlayerTest, ReleasingTheBarJumpsToItsFrameAndPauses)
{
    // Playing first lets the first jump show that a seek pauses; the later jumps start from a
    // paused player.
    player.play();
    // The jumps go both ways, and 40, past the end, is held to the last frame.
    const struct {
        int bar;
        int shown;
    } kCases[] = {{5, 5}, {0, 0}, {9, 9}, {2, 2}, {40, kFrames - 1}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.bar);
        ASSERT_TRUE(player.seekToFrame(c.bar));
        EXPECT_FALSE(player.playing());
        EXPECT_EQ(frameNumber(player.frame()), c.shown);
    }
    // Moves away from the last frame, where the case of 40 left the player; from the end, play()
    // would start again at frame 0.
    player.seekToFrame(5);
    EXPECT_EQ(player.labelText("Time"), "Time: 00.00,50");
    player.play();
    player.tick(kFrameTime);
    EXPECT_EQ(frameNumber(player.frame()), 6) << "playback goes on from the bar's frame";
}

TEST(VideoPlayerWithoutVideo, EveryCommandDoesNothing)
{
    VideoPlayer player;
    player.play();
    player.stop();
    player.pause();
    EXPECT_FALSE(player.playing());
    EXPECT_FALSE(player.tick(1000000));
    EXPECT_FALSE(player.seekToFrame(3));
    EXPECT_TRUE(player.frame().isNull());
    QString error;
    EXPECT_FALSE(player.openVideo("/nonexistent/video.avi", &error));
    EXPECT_FALSE(error.isEmpty());
    EXPECT_EQ(player.source(), VideoPlayer::Source::None);
}

TEST(VideoPlayerTestMode, StepsThroughTheFrameBitmaps)
{
    // Only bitmaps 0 to 2 exist while the player is told 20, so the bar's maximum comes from the
    // argument and not from the files found.
    QTemporaryDir dir;
    for (int k = 0; k <= 2; ++k)
        ASSERT_TRUE(writeBmpFile(VideoPlayer::frameFileName(dir.path(), k), numberedFrame(k), BmpOptions{}).ok());
    VideoPlayer player;
    player.openFrames(dir.path(), 20);
    EXPECT_EQ(player.source(), VideoPlayer::Source::Frames);
    EXPECT_EQ(frameNumber(player.frame()), 0);
    EXPECT_EQ(player.barMaximum(), 20);
    EXPECT_TRUE(player.showFrameFile(2));
    EXPECT_EQ(frameNumber(player.frame()), 2);
    EXPECT_EQ(player.labelText("Time"), "Time: 2 / 20");
    // A missing bitmap leaves both the picture and the label as they were, so the two still agree.
    EXPECT_FALSE(player.showFrameFile(7)) << "no bitmap for frame 7";
    EXPECT_EQ(frameNumber(player.frame()), 2);
    EXPECT_EQ(player.labelText("Time"), "Time: 2 / 20");
    player.play();
    EXPECT_FALSE(player.playing()) << "test mode has no playback";
}

// A compressed video seeks to a key frame and decodes up to the bar's frame.
TEST(VideoPlayerCompressed, ReleasingTheBarFindsFramesBetweenKeyFrames)
{
    QTemporaryDir dir;
    const QString video = dir.filePath("clip.avi");
    AviWriter writer;
    AviWriter::Options options;
    options.path = video;
    options.encoder = "mpeg4";
    options.width = 32;
    options.height = 24;
    options.framesPerSecond = kFps;
    QString error;
    // FFmpeg's own MPEG-4 encoder comes with libavcodec, which scripts/setup installs.
    ASSERT_TRUE(writer.open(options, &error)) << "no MPEG-4 encoder: " << error.toStdString();
    constexpr int kCount = 30;
    for (int k = 0; k < kCount; ++k) {
        QImage frame(32, 24, QImage::Format_ARGB32);
        // Steps of 8 reach 8 × 29 = 232, so all 30 frames fit into one colour byte.
        frame.fill(qRgb(8 * k, 128, 128));
        ASSERT_TRUE(writer.writeFrame(frame, &error)) << error.toStdString();
    }
    ASSERT_TRUE(writer.close(&error));
    VideoPlayer player;
    ASSERT_TRUE(player.openVideo(video, &error)) << error.toStdString();
    // The order mixes jumps forward and back, so a target cannot be reached just by decoding on
    // from the last one.
    for (int target : {20, 7, 29, 13}) {
        SCOPED_TRACE(target);
        ASSERT_TRUE(player.seekToFrame(target));
        EXPECT_EQ(player.barValue(), target);
        const int red = qRed(player.frame().pixel(16, 12));
        // The encoder is lossy, so the red value is only near. Neighbouring frames are 8 apart,
        // and a tolerance of 4 still tells them apart: frame 13 has 104, while frames 12 and 14
        // have 96 and 112.
        EXPECT_NEAR(red, 8 * target, 4);
    }
}

} // namespace
} // namespace qm::test
