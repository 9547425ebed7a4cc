#include "core/mask/mask_frame.h"
#include "core/mask/mask_library.h"
#include "support/quillmark_fixture.h"

#include <QFile>
#include <QFileInfo>

namespace qm::test {
namespace {

class MaskLibraryTest : public QuillmarkFixture {
protected:
    void SetUp() override
    {
        QuillmarkFixture::SetUp();
        q().folders.MasksFolder = dir.path();
    }

    // A white disc on black, saved as a JPEG mask in the scratch folder.
    void writeMask(const QString& fileName, QSize size = QSize(80, 60))
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::black);
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                if (QPoint(x - size.width() / 2, y - size.height() / 2).manhattanLength() < size.height() / 3)
                    image.setPixel(x, y, qRgb(255, 255, 255));
        ASSERT_TRUE(image.save(path(fileName), "JPEG", 95));
    }
};

TEST_F(MaskLibraryTest, ListsLibraryMasksThenOwnMasks)
{
    for (const char* name : {"o_c.jpg", "m_b.jpg", "m_a.jpg"})
        writeMask(QString::fromLatin1(name));
    writeMask(QStringLiteral("x_other.jpg"));
    ReadMaskList(q());
    EXPECT_EQ(q().MaskCount, 4);
    EXPECT_EQ(q().MaskIndex, 0);
    EXPECT_EQ(q().MaskBox.items(), (QStringList{q().lang.interface(62), "m_a", "m_b", "o_c", q().lang.interface(63)}));
    EXPECT_EQ(q().MaskBox.itemIndex(), 0);
    EXPECT_TRUE(q().NoMaskLbl.visible());
}

TEST_F(MaskLibraryTest, ASingleMaskIsListedOnce)
{
    writeMask(QStringLiteral("m_a.jpg"));
    ReadMaskList(q());
    EXPECT_EQ(q().MaskCount, 2);
    EXPECT_EQ(q().MaskBox.items(), (QStringList{q().lang.interface(62), "m_a", q().lang.interface(63)}));
}

// The on-the-fly mask left by an earlier run is the editor's entry only: the
// library entries keep their numbers, so a project's mask number names the same
// shape with and without it.
TEST_F(MaskLibraryTest, ALeftoverOnTheFlyMaskKeepsTheLibraryNumbers)
{
    for (const char* name : {"m_a.jpg", "m_z.jpg", "o_c.jpg"})
        writeMask(QString::fromLatin1(name));
    ReadMaskList(q());
    const QStringList without = q().MaskBox.items();
    writeMask(QStringLiteral("m_OnTheFly.jpg"), QSize(120, 90));
    ReadMaskList(q());
    EXPECT_EQ(q().MaskBox.items(), without);
    EXPECT_EQ(q().MaskCount, 4);
    q().MaskBox.setItemIndex(2);
    EXPECT_EQ(q().MaskBitmap.size(), QSize(80, 60)) << "entry 2 is still m_z";
    // The editor's entry, the last, takes the on-the-fly picture.
    q().MaskBox.setItemIndex(q().MaskCount);
    EXPECT_EQ(q().MaskBitmap.size(), QSize(120, 90));
}

TEST_F(MaskLibraryTest, SelectingAnEntryLoadsItsMask)
{
    writeMask(QStringLiteral("m_a.jpg"), QSize(80, 60));
    ReadMaskList(q());
    q().MaskBox.setItemIndex(1);
    EXPECT_EQ(q().MaskIndex, 1);
    EXPECT_FALSE(q().NoMaskLbl.visible());
    EXPECT_EQ(q().MaskBitmap.size(), QSize(80, 60));
    EXPECT_EQ(q().MaskBitmap.format(), QImage::Format_ARGB32);
    EXPECT_GT(qRed(q().MaskBitmap.pixel(40, 30)), 200);
    EXPECT_LT(qRed(q().MaskBitmap.pixel(2, 2)), 50);
    EXPECT_FALSE(q().MaskImg32.image().isNull());
    q().MaskBox.setItemIndex(0);
    EXPECT_EQ(q().MaskIndex, 0);
    EXPECT_TRUE(q().NoMaskLbl.visible());
}

TEST_F(MaskLibraryTest, AMaskThatCannotBeReadGivesAMessage)
{
    writeMask(QStringLiteral("m_a.jpg"));
    writeFile(QStringLiteral("m_broken.jpg"), QByteArray("not a picture"));
    ReadMaskList(q());
    q().MaskBox.setItemIndex(2);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_TRUE(host.messages[0].text.contains(QStringLiteral("m_broken.jpg")));
    EXPECT_EQ(q().MaskIndex, 2);
}

TEST_F(MaskLibraryTest, FitToMaskFrameCentresASquareBetweenBands)
{
    QImage square(1000, 1000, QImage::Format_ARGB32);
    square.fill(0xFFFFFFFFu);
    FitToMaskFrame(square, 0x000000u);
    ASSERT_EQ(square.size(), QSize(725, 513));
    // 513 × 513 in the middle: x from 106 to 618.
    EXPECT_EQ(square.pixel(50, 256), 0xFF000000u);
    EXPECT_EQ(square.pixel(105, 256), 0xFF000000u);
    EXPECT_EQ(square.pixel(107, 256), 0xFFFFFFFFu);
    EXPECT_EQ(square.pixel(617, 256), 0xFFFFFFFFu);
    EXPECT_EQ(square.pixel(620, 256), 0xFF000000u);
    EXPECT_EQ(square.pixel(362, 0), 0xFFFFFFFFu);
    EXPECT_EQ(square.pixel(362, 512), 0xFFFFFFFFu);
}

TEST_F(MaskLibraryTest, FitToMaskFrameScalesFramePicturesWithoutBands)
{
    QImage picture(1450, 1026, QImage::Format_ARGB32);
    picture.fill(0xFFFFFFFFu);
    FitToMaskFrame(picture, 0x000000u);
    ASSERT_EQ(picture.size(), QSize(725, 513));
    for (const QPoint p : {QPoint(0, 0), QPoint(724, 0), QPoint(0, 512), QPoint(724, 512), QPoint(362, 256)})
        EXPECT_EQ(picture.pixel(p), 0xFFFFFFFFu);
}

TEST_F(MaskLibraryTest, FitToMaskFrameFillsAWidePictureAboveAndBelow)
{
    QImage wide(2000, 500, QImage::Format_ARGB32);
    wide.fill(0xFF000000u);
    FitToMaskFrame(wide, 0xFFFFFFu);
    ASSERT_EQ(wide.size(), QSize(725, 513));
    // Scaled to 725 × round(500 / 2000 × 725) = 725 × 181, centred from y 166.
    EXPECT_EQ(wide.pixel(362, 100), 0xFFFFFFFFu);
    EXPECT_EQ(wide.pixel(362, 256), 0xFF000000u);
    EXPECT_EQ(wide.pixel(362, 400), 0xFFFFFFFFu);
}

TEST_F(MaskLibraryTest, LoadMaskFileMakesTheEditorsMask)
{
    writeMask(QStringLiteral("m_a.jpg"));
    ReadMaskList(q());
    QImage square(1000, 1000, QImage::Format_RGB32);
    square.fill(Qt::white);
    ASSERT_TRUE(square.save(path(QStringLiteral("square.png"))));
    ASSERT_TRUE(LoadMaskFile(q(), path(QStringLiteral("square.png"))));
    EXPECT_EQ(q().MaskImgView.image().size(), QSize(725, 513));
    EXPECT_EQ(q().MaskBox.itemIndex(), q().MaskCount);
    EXPECT_EQ(q().MaskIndex, q().MaskCount);
    EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("m_OnTheFly.jpg"))));
    EXPECT_EQ(q().MaskBitmap.size(), QSize(725, 513));
    EXPECT_LT(qRed(q().MaskBitmap.pixel(20, 256)), 30);   // black band
    EXPECT_GT(qRed(q().MaskBitmap.pixel(362, 256)), 225); // the picture

    // Loading again while the editor's entry is selected applies it again.
    QImage wide(1450, 1026, QImage::Format_RGB32);
    wide.fill(Qt::white);
    ASSERT_TRUE(wide.save(path(QStringLiteral("wide.png"))));
    ASSERT_TRUE(LoadMaskFile(q(), path(QStringLiteral("wide.png"))));
    EXPECT_GT(qRed(q().MaskBitmap.pixel(20, 256)), 225);
}

TEST_F(MaskLibraryTest, LoadMaskFileRefusesAFileThatIsNoPicture)
{
    ReadMaskList(q());
    const QString bad = writeFile(QStringLiteral("bad.png"), QByteArray("no picture"));
    EXPECT_FALSE(LoadMaskFile(q(), bad));
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_TRUE(host.messages[0].text.contains(QStringLiteral("bad.png")));
    EXPECT_EQ(q().MaskIndex, 0);
}

TEST_F(MaskLibraryTest, LoadMaskCommandAsksForAPictureAndKeepsItsName)
{
    ReadMaskList(q());
    host.fileAnswers = {std::nullopt};
    LoadMaskCommand(q()); // cancelled: nothing changes
    ASSERT_EQ(host.dialogRequests.size(), 1u);
    EXPECT_EQ(host.dialogRequests[0].title, QStringLiteral("Open picture"));
    EXPECT_TRUE(host.dialogRequests[0].filter.startsWith(QStringLiteral("All (*.jpg;*.bmp;*.png;*.ico;*.emf;*.wmf)|")));
    EXPECT_EQ(q().MaskIndex, 0);

    QImage picture(200, 100, QImage::Format_RGB32);
    picture.fill(Qt::white);
    ASSERT_TRUE(picture.save(path(QStringLiteral("pick.png"))));
    host.fileAnswers = {FileChoice{path(QStringLiteral("pick.png")), 1}};
    LoadMaskCommand(q());
    EXPECT_EQ(q().MaskIndex, q().MaskCount);
    EXPECT_EQ(q().LastPictureFile, path(QStringLiteral("pick.png")));
}

TEST_F(MaskLibraryTest, AnsiRunsGiveTheMaskTheCanvasProportions)
{
    writeMask(QStringLiteral("m_a.jpg"), QSize(200, 100));
    q().CanvasWidth = 100;
    q().CanvasHeight = 80;
    q().CBMetric.setItemIndex(1);
    EXPECT_EQ(LoadMaskPicture(q(), path(QStringLiteral("m_a.jpg"))).size(), QSize(200, 100)); // no run
    q().ProgressRunning = true;
    const QImage reframed = LoadMaskPicture(q(), path(QStringLiteral("m_a.jpg")));
    ASSERT_EQ(reframed.size(), QSize(200, 160));
    EXPECT_EQ(reframed.pixel(100, 10), 0xFF000000u); // new rows are black
    EXPECT_GT(qRed(reframed.pixel(100, 80)), 200);   // the content stays centred
    q().CBMetric.setItemIndex(0);
    EXPECT_EQ(LoadMaskPicture(q(), path(QStringLiteral("m_a.jpg"))).size(), QSize(200, 100));
}

// Choosing a mask reads it and every run reads it again: a file that holds the
// same bytes gives the picture read before, a changed file its new picture,
// and a picture changed by its taker leaves the kept one as it was.
TEST_F(MaskLibraryTest, AMaskIsReadAgainOnlyWhenItsFileChanges)
{
    writeMask(QStringLiteral("m_a.jpg"));
    const QString file = path(QStringLiteral("m_a.jpg"));
    const QImage first = LoadMaskPicture(q(), file);
    const QImage again = LoadMaskPicture(q(), file);
    EXPECT_EQ(again.cacheKey(), first.cacheKey()) << "the same bytes are not decoded again";

    QImage taken = LoadMaskPicture(q(), file);
    taken.fill(Qt::red);
    EXPECT_EQ(LoadMaskPicture(q(), file), first) << "a taker's change stays its own";

    // Written over in place (the same file), all white now.
    QImage white(first.size(), QImage::Format_RGB32);
    white.fill(Qt::white);
    ASSERT_TRUE(white.save(file, "JPEG", 95));
    const QImage changed = LoadMaskPicture(q(), file);
    EXPECT_NE(changed.cacheKey(), first.cacheKey());
    EXPECT_GT(qRed(changed.pixel(changed.width() / 2 - 30, 2)), 200);
    EXPECT_LT(qRed(first.pixel(first.width() / 2 - 30, 2)), 50);

    // The same bytes under another name are read from that file.
    ASSERT_TRUE(QFile::copy(file, path(QStringLiteral("m_b.jpg"))));
    const QImage copy = LoadMaskPicture(q(), path(QStringLiteral("m_b.jpg")));
    EXPECT_EQ(copy, changed);
    ASSERT_TRUE(QFile::remove(path(QStringLiteral("m_b.jpg"))));
    EXPECT_THROW(LoadMaskPicture(q(), path(QStringLiteral("m_b.jpg"))), std::runtime_error);
}

// The bytes of `jpeg` with an Exif segment after the start-of-image marker
// whose orientation tag is `orientation` (6: turn a quarter clockwise).
QByteArray withExifOrientation(const QByteArray& jpeg, quint16 orientation)
{
    QByteArray tiff("II*\0\x08\0\0\0", 8);                  // little-endian, first IFD at 8
    tiff += QByteArray("\x01\0", 2);                        // one entry:
    tiff += QByteArray("\x12\x01\x03\0\x01\0\0\0", 8);      // Orientation, SHORT, 1 value
    tiff += char(orientation & 0xFF) + QByteArray(3, '\0'); // the value, padded
    tiff += QByteArray(4, '\0');                            // no next IFD
    const QByteArray payload = QByteArray("Exif\0\0", 6) + tiff;
    const int length = int(payload.size()) + 2;
    QByteArray segment("\xFF\xE1", 2);
    segment += char(length >> 8);
    segment += char(length & 0xFF);
    return jpeg.left(2) + segment + payload + jpeg.mid(2);
}

// A photograph's Exif data may ask for it to be turned; the mask is read as
// it asks. Without Exif data a JPEG is read as stored.
TEST_F(MaskLibraryTest, AMaskPhotographIsTurnedAsItsExifDataAsks)
{
    writeMask(QStringLiteral("m_a.jpg"), QSize(200, 100));
    QFile file(path(QStringLiteral("m_a.jpg")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray plain = file.readAll();
    file.close();
    const QImage stored = LoadMaskPicture(q(), path(QStringLiteral("m_a.jpg")));
    EXPECT_EQ(stored.size(), QSize(200, 100));
    EXPECT_EQ(stored.format(), QImage::Format_ARGB32);

    struct Case {
        quint16 orientation;
        QSize size;
    };
    for (const Case& c : {Case{6, QSize(100, 200)}, Case{8, QSize(100, 200)}, Case{1, QSize(200, 100)}}) {
        SCOPED_TRACE(c.orientation);
        const QString turned = path(QStringLiteral("m_turned%1.jpg").arg(c.orientation));
        QFile out(turned);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(withExifOrientation(plain, c.orientation));
        out.close();
        const QImage read = LoadMaskPicture(q(), turned);
        EXPECT_EQ(read.size(), c.size);
        EXPECT_EQ(read.format(), QImage::Format_ARGB32);
        if (c.orientation == 1) {
            EXPECT_EQ(read, stored);
        }
    }
}

} // namespace
} // namespace qm::test
