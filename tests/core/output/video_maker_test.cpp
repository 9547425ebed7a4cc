#include "core/engine/engine_fixture.h"
#include "core/output/video_maker.h"
#include "core/output/video_plan.h"
#include "core/output/video_player.h"
#include "core/output/video_player_commands.h"
#include "core/output/video_run.h"
#include "core/shell/startup.h"
#include "platform/picture_files.h"
#include "platform/video_reader.h"
#include "support/external_tools.h"
#include "support/write_limit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <vector>

#include <cerrno>
#include <cstring>

namespace qm::test {
namespace {

// A finished picture at a small video size (320 x 180), ready for a video.
class VideoMakerTest : public EngineFixture {
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        FillCodecList(q());
        q().CBShuffle.setChecked(true);
        q().VideoWidth = 320; // the smallest "16:9" frame
        q().VideoHeight = 180;
        setText(zipfText(40));
        q().AmountBar.setPosition(40);
        start();
        ASSERT_TRUE(q().PictureReady);
        ASSERT_GT(q().PlacedCount, 5);
        picture = q().CanvasBitmap.copy();
    }

    QString work(const QString& name) { return q().folders.WorkFolder + u'/' + name; }

    void chooseCodec(const QString& encoder)
    {
        const int index = encoder.isEmpty() ? q().CodecBox.count() - 1 : q().CodecEncoders.indexOf(encoder);
        ASSERT_GE(index, 0) << encoder.toStdString();
        q().CodecBox.setItemIndex(index);
    }

    QImage picture; // the finished picture before the video
};

// Every frame of a video, as opaque RGB pictures.
std::vector<QImage> allFrames(const QString& path)
{
    VideoReader reader;
    QString error;
    std::vector<QImage> frames;
    if (!reader.open(path, &error)) {
        ADD_FAILURE() << error.toStdString();
        return frames;
    }
    QImage frame;
    while (reader.readFrame(&frame))
        frames.push_back(frame.convertToFormat(QImage::Format_RGB32));
    return frames;
}

int readableFrames(const QString& path)
{
    VideoReader reader;
    QString error;
    if (!reader.open(path, &error))
        return -1;
    QImage frame;
    int count = 0;
    while (reader.readFrame(&frame))
        ++count;
    return count;
}

TEST_F(VideoMakerTest, TheCanvasHasTheVideoFrameSize)
{
    EXPECT_EQ(q().CanvasWidth, 320);
    EXPECT_EQ(q().CanvasHeight, 180);
    EXPECT_EQ(picture.size(), QSize(320, 180));
}

TEST_F(VideoMakerTest, BothLeadsGiveHeldFirstAndLastFrames)
{
    chooseCodec(QStringLiteral("mjpeg"));
    MakeVideo(q());
    EXPECT_TRUE(host.messages.empty()) << host.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(host.progressMaximum, 120);
    EXPECT_EQ(host.progressValue, 120);
    EXPECT_FALSE(host.progressOpen);
    EXPECT_EQ(host.progressText, q().lang.messages(10));
    EXPECT_EQ(host.progressDetail, q().lang.interface(140) + QStringLiteral("..."));

    const QString avi = work(QStringLiteral("video.avi"));
    EXPECT_EQ(readableFrames(avi), 147);
    VideoReader reader;
    QString error;
    ASSERT_TRUE(reader.open(avi, &error)) << error.toStdString();
    EXPECT_EQ(QSize(reader.width(), reader.height()), QSize(320, 180));
    EXPECT_NEAR(static_cast<double>(reader.timePerFrame()), 1e7 / 24, 1.0);

    // FFmpeg's own prober counts the same frames.
    ASSERT_TRUE(ToolInstalled(QStringLiteral("ffprobe")));
    const ToolRun probe =
        RunTool(QStringLiteral("ffprobe"), {"-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries",
                                            "stream=nb_read_frames", "-of", "csv=p=0", avi});
    ASSERT_EQ(probe.exitCode, 0) << probe.err.toStdString();
    EXPECT_EQ(probe.out.trimmed(), QByteArray("147"));
    const VideoPlayerSource& player = VideoRunOf(q()).PlayerSource;
    EXPECT_TRUE(player.pending);
    EXPECT_EQ(player.videoFile, avi);
    EXPECT_EQ(player.barMaximum, 147);

    // The player holds the video, paused on its first frame.
    EXPECT_TRUE(PlayerOf(q()).videoOpen());
    EXPECT_FALSE(PlayerOf(q()).playing());
    EXPECT_EQ(PlayerOf(q()).frame().size(), QSize(320, 180));
    EXPECT_EQ(q().VideoBar.max(), 147);
    EXPECT_EQ(q().Label2.text(), q().lang.interface(139) + ": 00.00,00");
    PlayVideo(q());
    EXPECT_TRUE(VideoPlayerTick(q(), 500));
    EXPECT_EQ(q().VideoBar.position(), 12);
    EXPECT_EQ(q().Label2.text(), q().lang.interface(139) + ": 00.00,50");
    StopVideo(q());
    EXPECT_EQ(q().VideoBar.position(), 0);
    EXPECT_FALSE(PlayerOf(q()).playing());
}

// The held frames hold the frame they repeat. Uncompressed, so frames compare
// pixel for pixel; a wide explosion, so neighbouring drawn frames differ.
// Imploding without a lead in, the last drawn frame is the finished picture:
// it and its 19 + 24 copies (lead out 0.8 s, one more second) end the video.
TEST_F(VideoMakerTest, HeldLeadOutFramesAreTheFinishedPicture)
{
    chooseCodec(QString());
    q().VidBar.setPosition(3); // N = 72 at 24 frames per second
    q().VidExplBar.setPosition(29);
    q().CBLeadIn.setChecked(false);
    q().CBLeadOut.setChecked(true);
    q().OutLen.setValue(1);
    MakeVideo(q());
    ASSERT_TRUE(host.messages.empty()) << host.messageTexts().join(u'|').toStdString();
    const std::vector<QImage> frames = allFrames(work(QStringLiteral("video.avi")));
    ASSERT_EQ(frames.size(), 73u + 19u + 24u);
    const QImage finished = picture.convertToFormat(QImage::Format_RGB32);
    for (std::size_t k = 72; k < frames.size(); ++k)
        EXPECT_EQ(frames[k], finished) << "frame " << k;
    EXPECT_NE(frames[71], finished) << "the frame before the last drawn one still moves";
    EXPECT_NE(frames[0], finished);
}

// Exploding, the first drawn frame is the finished picture: it and its
// 24 + 7 copies (one second, lead in 0.3 s) open the video, and the slow start
// of the lead in keeps drawn frames 1 and 2 at time 0 as well.
TEST_F(VideoMakerTest, HeldLeadInFramesAreTheFirstFrame)
{
    chooseCodec(QString());
    q().VidBar.setPosition(3);
    q().VidExplBar.setPosition(29);
    q().CBImplode.setChecked(false);
    q().CBLeadIn.setChecked(true);
    q().InLen.setValue(1);
    q().CBLeadOut.setChecked(false);
    MakeVideo(q());
    ASSERT_TRUE(host.messages.empty()) << host.messageTexts().join(u'|').toStdString();
    const std::vector<QImage> frames = allFrames(work(QStringLiteral("video.avi")));
    ASSERT_EQ(frames.size(), 73u + 24u + 7u);
    const QImage finished = picture.convertToFormat(QImage::Format_RGB32);
    for (std::size_t k = 0; k <= 31 + 2; ++k)
        EXPECT_EQ(frames[k], finished) << "frame " << k;
    EXPECT_NE(frames.back(), finished) << "the words end scattered";
}

// Without a lead in, an imploding video ends on the finished picture; the
// first frame shows the words scattered.
TEST_F(VideoMakerTest, TestModeWritesNumberedFramesEndingOnThePicture)
{
    q().CBTest.setChecked(true);
    q().CBLeadIn.setChecked(false);
    MakeVideo(q());
    for (int k = 0; k <= 20; ++k)
        EXPECT_TRUE(QFileInfo::exists(work(QStringLiteral("w_frame_%1.bmp").arg(k, 3, 10, QLatin1Char('0'))))) << k;
    EXPECT_FALSE(QFileInfo::exists(work(QStringLiteral("w_frame_021.bmp"))));
    EXPECT_EQ(host.progressMaximum, 20);
    EXPECT_EQ(q().CanvasBitmap, picture) << "the last frame is the finished picture, pixel for pixel";

    const PictureData first = readPicture(work(QStringLiteral("w_frame_000.bmp")));
    const PictureData last = readPicture(work(QStringLiteral("w_frame_020.bmp")));
    ASSERT_TRUE(first.ok() && last.ok());
    EXPECT_EQ(last.image.convertToFormat(QImage::Format_RGB32), picture.convertToFormat(QImage::Format_RGB32));
    EXPECT_NE(first.image.convertToFormat(QImage::Format_RGB32), picture.convertToFormat(QImage::Format_RGB32));
    EXPECT_TRUE(VideoRunOf(q()).PlayerSource.pending);
    EXPECT_TRUE(VideoRunOf(q()).PlayerSource.videoFile.isEmpty());
    EXPECT_EQ(VideoRunOf(q()).PlayerSource.barMaximum, 20);
    EXPECT_EQ(PlayerOf(q()).source(), VideoPlayer::Source::Frames);
    EXPECT_EQ(q().VideoBar.max(), 20);
    q().VideoBar.setPosition(5); // the bar steps through the frame bitmaps
    EXPECT_EQ(q().Label2.text(), q().lang.interface(139) + ": 5 / 20");
    const PictureData fifth = readPicture(work(QStringLiteral("w_frame_005.bmp")));
    ASSERT_TRUE(fifth.ok());
    EXPECT_EQ(PlayerOf(q()).frame().convertToFormat(QImage::Format_RGB32),
              fifth.image.convertToFormat(QImage::Format_RGB32));
    EXPECT_EQ(readableFrames(work(QStringLiteral("video.avi"))), 0) << "test mode writes no AVI frames";

    // "Save video" does nothing in test mode.
    host.fileAnswers.push_back(FileChoice{path(QStringLiteral("copy.avi")), 1});
    SaveVideoFile(q(), nullptr);
    EXPECT_TRUE(host.dialogRequests.empty());
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("copy.avi"))));
}

// Exploding (Implode off) starts on the finished picture, on every path.
TEST_F(VideoMakerTest, ExplodingVideosStartOnThePicture)
{
    q().CBTest.setChecked(true);
    q().CBImplode.setChecked(false);
    q().VidBar.setPosition(3);
    for (RadioButton* pathButton : {&q().RBPath1, &q().RBPath2, &q().RBPath3, &q().RBPath4}) {
        SCOPED_TRACE(pathButton->caption().toStdString());
        pathButton->setChecked(true);
        MakeVideo(q());
        const PictureData first = readPicture(work(QStringLiteral("w_frame_000.bmp")));
        ASSERT_TRUE(first.ok());
        const bool wave = pathButton == &q().RBPath3; // the wave starts A pixels below
        EXPECT_EQ(first.image.convertToFormat(QImage::Format_RGB32) == picture.convertToFormat(QImage::Format_RGB32),
                  !wave);
        EXPECT_NE(q().CanvasBitmap, picture) << "the words end scattered";
    }
}

TEST_F(VideoMakerTest, CancelKeepsThePartialVideoAndShowsNoPlayer)
{
    chooseCodec(QStringLiteral("mjpeg"));
    host.onProcessMessages = [](ScriptedHost& h) {
        if (h.progressValue >= 2)
            h.cancelProgress();
    };
    MakeVideo(q());
    EXPECT_FALSE(host.progressOpen);
    EXPECT_EQ(q().StatusPanel.text(), q().lang.interface(61));
    EXPECT_FALSE(VideoRunOf(q()).PlayerSource.pending);
    EXPECT_EQ(PlayerOf(q()).source(), VideoPlayer::Source::None) << "the player is not loaded";
    EXPECT_EQ(readableFrames(work(QStringLiteral("video.avi"))), 8 + 2) << "frame 0 with its 7 copies, frames 1 and 2";
}

TEST_F(VideoMakerTest, PictureColoursRefuseTheVideo)
{
    q().PictureBox.setChecked(true);
    QFile::remove(work(QStringLiteral("video.avi"))); // the run of the fixture made one
    const int progressBefore = host.progressOpenCount;
    host.messages.clear();
    MakeVideo(q());
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].text, q().lang.messages(22));
    EXPECT_EQ(host.messages[0].kind, MessageKind::Information);
    EXPECT_EQ(host.progressOpenCount, progressBefore);
    EXPECT_FALSE(QFileInfo::exists(work(QStringLiteral("video.avi"))));
}

TEST_F(VideoMakerTest, SaveVideoCopiesTheVideoAsAvi)
{
    q().VidBar.setPosition(3);
    chooseCodec(QStringLiteral("mjpeg"));
    MakeVideo(q());
    host.fileAnswers.push_back(FileChoice{path(QStringLiteral("clip.mp4")), 1});
    SaveVideoFile(q(), nullptr);
    ASSERT_EQ(host.dialogRequests.size(), 1u);
    EXPECT_EQ(host.dialogRequests[0].filter, QStringLiteral("Video files|*.avi"));
    EXPECT_TRUE(host.dialogRequests[0].confirmOverwrite);
    QFile original(work(QStringLiteral("video.avi")));
    QFile copy(path(QStringLiteral("clip.avi")));
    ASSERT_TRUE(original.open(QIODevice::ReadOnly) && copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), original.readAll());
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(VideoMakerTest, UncompressedFramesAreReadable)
{
    q().VidBar.setPosition(3);
    q().CBLeadIn.setChecked(false);
    q().CBLeadOut.setChecked(false);
    chooseCodec(QString());
    MakeVideo(q());
    EXPECT_EQ(readableFrames(work(QStringLiteral("video.avi"))), 73);
}

// A second start of the program on the same folders, as a second command-line
// run beside this one: it gets its own work folder, so the videos, frames and
// work pictures of the two runs never meet.
TEST_F(VideoMakerTest, TwoRunsAtOnceKeepTheirOwnVideos)
{
    ScriptedHost otherHost;
    Quillmark other(otherHost);
    other.rng.fixSeed(2);
    QString error;
    ASSERT_TRUE(StartCore(other, &error)) << error.toStdString();
    EXPECT_NE(other.folders.WorkFolder, q().folders.WorkFolder);
    EXPECT_EQ(QFileInfo(other.folders.WorkFolder).path(), QFileInfo(q().folders.WorkFolder).path())
        << "both inside the user's one private work folder";

    chooseCodec(QStringLiteral("mjpeg"));
    MakeVideo(q()); // 5 s at 24 frames per second with both leads: 147 frames
    FillCodecList(other);
    other.CBShuffle.setChecked(true);
    other.VideoWidth = 320;
    other.VideoHeight = 180;
    other.SourceLines = zipfText(30);
    other.OriginalLines = other.SourceLines;
    other.AmountBar.setPosition(30);
    other.StartBtn.click(); // makes its video: 3 s without leads, 73 frames
    other.VidBar.setPosition(3);
    other.CBLeadIn.setChecked(false);
    other.CBLeadOut.setChecked(false);
    MakeVideo(other);
    ASSERT_TRUE(VideoRunOf(other).PlayerSource.pending) << otherHost.messageTexts().join(u'|').toStdString();

    ASSERT_TRUE(VideoRunOf(q()).PlayerSource.pending);
    EXPECT_EQ(readableFrames(VideoRunOf(q()).PlayerSource.videoFile), 147);
    EXPECT_EQ(readableFrames(VideoRunOf(other).PlayerSource.videoFile), 73);
    EXPECT_NE(VideoRunOf(q()).PlayerSource.videoFile, VideoRunOf(other).PlayerSource.videoFile);

    // Each run saves its own video.
    ASSERT_TRUE(CopyVideoFile(q(), path(QStringLiteral("mine.avi"))));
    ASSERT_TRUE(CopyVideoFile(other, path(QStringLiteral("other.avi"))));
    EXPECT_EQ(readableFrames(path(QStringLiteral("mine.avi"))), 147);
    EXPECT_EQ(readableFrames(path(QStringLiteral("other.avi"))), 73);

    // The run's own folder goes with it.
    const QString otherFolder = other.folders.WorkFolder;
    other.runFolder.reset();
    EXPECT_FALSE(QFileInfo::exists(otherFolder));
    EXPECT_TRUE(QFileInfo::exists(VideoRunOf(q()).PlayerSource.videoFile));
}

// A video whose last bytes do not reach the disk is broken: it is reported and
// never offered to the player or to "Save video" as made.
TEST_F(VideoMakerTest, AVideoCutShortByAFullDiskIsNotReportedAsMade)
{
    q().VidBar.setPosition(3);
    q().CBLeadIn.setChecked(false);
    q().CBLeadOut.setChecked(false);
    chooseCodec(QString());
    MakeVideo(q());
    ASSERT_TRUE(VideoRunOf(q()).PlayerSource.pending);
    const qint64 whole = QFileInfo(work(QStringLiteral("video.avi"))).size();
    ASSERT_GT(whole, 1000);
    host.messages.clear();

    for (const qint64 limit : {whole - 100, whole / 2}) {
        SCOPED_TRACE(limit);
        host.messages.clear();
        {
            const WriteLimit full(static_cast<rlim_t>(limit));
            MakeVideo(q());
        }
        EXPECT_FALSE(VideoRunOf(q()).PlayerSource.pending);
        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_EQ(host.messages[0].kind, MessageKind::Error);
        EXPECT_TRUE(host.messages[0].text.contains(QString::fromLocal8Bit(std::strerror(EFBIG))))
            << host.messages[0].text.toStdString();
        EXPECT_FALSE(host.progressOpen);
    }
}

// A saved video replaces the old file only when complete.
TEST_F(VideoMakerTest, SavingAVideoOnAFullDiskKeepsTheOldFile)
{
    q().VidBar.setPosition(3);
    chooseCodec(QStringLiteral("mjpeg"));
    MakeVideo(q());
    const QString target = writeFile(QStringLiteral("clip.avi"), "the old clip");
    host.messages.clear();
    host.fileAnswers.push_back(FileChoice{target, 1});
    {
        const WriteLimit full(4096);
        SaveVideoFile(q(), nullptr);
    }
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_TRUE(host.messages[0].text.contains(target)) << host.messages[0].text.toStdString();
    EXPECT_TRUE(host.messages[0].text.contains(QString::fromLocal8Bit(std::strerror(EFBIG))));
    QFile kept(target);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("the old clip"));
    EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("clip.avi*")}, QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("clip.avi")});
}

} // namespace
} // namespace qm::test
