/*
 * Writes small test videos with each installed codec and uncompressed, then reads them back to
 * compare size, frame time, frame count and colours. A video has to be closed before the reader
 * opens it. Failed calls return false, and the failed opens of the writer name the codec or path
 * in the error text.
 */
#include "platform/avi_writer.h"
#include "platform/video_reader.h"

#include <QFile>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace qm {
namespace {

// The square moves 6 pixels right per step. At k = 9, the largest used here, it covers x 58 to 81
// and still fits the width of 96.
QImage testFrame(int k)
{
    QImage img(96, 64, QImage::Format_ARGB32);
    img.fill(QColor(255, 255, 255));
    QPainter p(&img);
    p.fillRect(4 + 6 * k, 8, 24, 24, QColor(200, 30, 30));
    return img;
}

TEST(AviWriter, TheCodecListStartsWithMotionJpeg)
{
    const std::vector<AviCodec> codecs = InstalledAviCodecs();
    ASSERT_FALSE(codecs.empty());
    EXPECT_EQ(codecs.front().fourcc, "MJPG");
    for (const AviCodec& c : codecs) {
        // An AVI stream header stores the codec as a code of exactly four characters.
        EXPECT_EQ(c.fourcc.size(), 4) << c.encoder.toStdString();
        EXPECT_FALSE(c.description.isEmpty());
    }
}

TEST(AviWriter, EveryCodecWritesFramesThatReadBack)
{
    QTemporaryDir dir;
    std::vector<AviCodec> codecs = InstalledAviCodecs();
    // An empty encoder and code ask the writer for uncompressed frames, a choice added by hand to
    // run through the same checks.
    codecs.push_back({QString(), QString(), QStringLiteral("Uncompressed")});
    for (const AviCodec& c : codecs) {
        SCOPED_TRACE(c.description.toStdString());
        const QString path = dir.filePath(QStringLiteral("v_%1.avi").arg(c.encoder.isEmpty() ? "raw" : c.encoder));
        AviWriter writer;
        QString error;
        ASSERT_TRUE(writer.open({path, c.encoder, c.fourcc, 96, 64, 24}, &error)) << error.toStdString();
        for (int k = 0; k < 10; ++k)
            ASSERT_TRUE(writer.writeFrame(testFrame(k), &error)) << error.toStdString();
        // Held frames are the same picture appended again.
        for (int k = 0; k < 3; ++k)
            ASSERT_TRUE(writer.writeFrame(testFrame(9), &error));
        ASSERT_TRUE(writer.close(&error)) << error.toStdString();
        // Ten moving frames and three held ones: repeated pictures count as frames of their own.
        EXPECT_EQ(writer.framesWritten(), 13);

        VideoReader reader;
        ASSERT_TRUE(reader.open(path, &error)) << error.toStdString();
        EXPECT_EQ(reader.width(), 96);
        EXPECT_EQ(reader.height(), 64);
        // The integer division gives 416666, and the tolerance of 1 also accepts a value rounded
        // up to 416667.
        EXPECT_NEAR(reader.timePerFrame(), 10000000 / 24, 1) << "100-ns units";
        int frames = 0;
        QImage frame;
        QImage first;
        while (reader.readFrame(&frame)) {
            if (frames == 0)
                first = frame;
            ++frames;
        }
        EXPECT_EQ(frames, 13);
        ASSERT_FALSE(first.isNull());
        // The red square of the first frame is where it was drawn.
        const QColor inside = first.pixelColor(16, 20);
        const QColor outside = first.pixelColor(80, 50);
        // In frame 0 the square covers x 4 to 27 and y 8 to 31, so (16, 20) is well inside and
        // (80, 50) is on white. The limits are loose because lossy codecs shift the drawn values
        // of 200, 30 and 255.
        EXPECT_GT(inside.red(), 150);
        EXPECT_LT(inside.green(), 90);
        EXPECT_GT(outside.green(), 220);
    }
}

TEST(AviWriter, RefusesWhatItCannotWrite)
{
    QTemporaryDir dir;
    AviWriter writer;
    QString error;
    EXPECT_FALSE(writer.open({dir.filePath("x.avi"), "no-such-codec", QString(), 64, 64, 24}, &error));
    EXPECT_TRUE(error.contains("no-such-codec"));
    EXPECT_FALSE(writer.open({"/nonexistent/folder/x.avi", "mjpeg", "MJPG", 64, 64, 24}, &error));
    EXPECT_TRUE(error.contains("/nonexistent/folder/x.avi"));
    // Both opens failed, so the writer has no output and must refuse a frame.
    EXPECT_FALSE(writer.writeFrame(testFrame(0), &error));
    VideoReader reader;
    EXPECT_FALSE(reader.open(dir.filePath("missing.avi"), &error));
}

} // namespace
} // namespace qm
