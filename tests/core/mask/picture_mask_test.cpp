/*
 * Checks how an opened picture is turned into masks and when it may replace the mask already
 * chosen. The tests write small picture files into the fixture's folder, open them with
 * OpenPictureFile and read the masks, the mask box and the editor back from q(). Several share one
 * disc picture of known geometry, so single pixels tell inside, edge and outside apart. Entry 0 of
 * the mask box stands for no mask, the library masks follow from 1, and the entry at MaskCount is
 * the one that shows the editor's drawing.
 */
#include "core/mask/mask_library.h"
#include "core/mask/picture_mask.h"
#include "support/quillmark_fixture.h"

#include <QFile>
#include <QPainter>

namespace qm::test {
namespace {

class PictureMaskTest : public QuillmarkFixture {
protected:
    void SetUp() override
    {
        QuillmarkFixture::SetUp();
        q().folders.MasksFolder = dir.path();
        ReadMaskList(q());
    }

    // A frame-sized light picture with a dark disc in the middle.
    QString writeDiscPicture(const QString& name, bool transparentOutside = false)
    {
        QImage picture(725, 513, QImage::Format_ARGB32);
        // The transparent surroundings are black with alpha 0, darker than the disc itself. A mask
        // made from darkness alone would therefore take them as area to fill; only the alpha tells
        // them from the disc.
        picture.fill(transparentOutside ? QColor(0, 0, 0, 0) : QColor(230, 230, 230));
        QPainter painter(&picture);
        // Without a pen no outline widens the disc, so its edge stays 150 pixels from the centre:
        // columns 212 to 512 along row 256.
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(40, 40, 40));
        painter.drawEllipse(QPointF(362, 256), 150, 150);
        // Painting has to end before the image is saved.
        painter.end();
        const QString p = path(name);
        EXPECT_TRUE(picture.save(p));
        return p;
    }
};

TEST_F(PictureMaskTest, GreyPointSplitsDarkFromLight)
{
    QImage grey(2, 1, QImage::Format_ARGB32);
    grey.setPixel(0, 0, qRgb(159, 159, 159));
    grey.setPixel(1, 0, qRgb(160, 160, 160));
    // A value equal to the grey point counts as light: 159 turns black and 160 turns white. Dark
    // is black here, whereas in PictureMask below the dark disc is white, the colour of the area
    // to fill.
    const QImage t = ThresholdPicture(grey, 160);
    EXPECT_EQ(t.pixel(0, 0), qRgb(0, 0, 0));
    EXPECT_EQ(t.pixel(1, 0), qRgb(255, 255, 255));
}

TEST_F(PictureMaskTest, OpeningAPictureMakesItsMasks)
{
    EXPECT_FALSE(q().PictureLoaded);
    ASSERT_TRUE(OpenPictureFile(q(), writeDiscPicture(QStringLiteral("disc.png"))));
    EXPECT_TRUE(q().PictureLoaded);
    EXPECT_TRUE(q().PictureBox.enabled());
    EXPECT_EQ(QSize(q().PictureWidth, q().PictureHeight), QSize(725, 513));
    // The sizes are asserted first because the pixel reads below go as far as column 552.
    for (const QImage* mask : {&q().PictureMask, &q().EdgeMask, &q().ShapeMask})
        ASSERT_EQ(mask->size(), QSize(725, 513));
    // The dark disc is the area to fill; the light surroundings are not.
    EXPECT_EQ(qRed(q().PictureMask.pixel(362, 256)), 255);
    EXPECT_EQ(qRed(q().PictureMask.pixel(50, 50)), 0);
    // The outline band follows the disc's edge, about 2 × 7 pixels wide.
    EXPECT_EQ(qRed(q().EdgeMask.pixel(362 + 150, 256)), 255);
    // The edge is at column 512, so 517 and 507 lie 5 pixels outside and inside it, within the
    // band's 7 to each side. Column 552 and the centre are far beyond it.
    EXPECT_EQ(qRed(q().EdgeMask.pixel(362 + 155, 256)), 255);
    EXPECT_EQ(qRed(q().EdgeMask.pixel(362 + 145, 256)), 255);
    EXPECT_EQ(qRed(q().EdgeMask.pixel(362, 256)), 0);
    EXPECT_EQ(qRed(q().EdgeMask.pixel(362 + 190, 256)), 0);
    // The shape is the disc without the band.
    EXPECT_EQ(qRed(q().ShapeMask.pixel(362, 256)), 255);
    // Column 510 belongs to the disc but lies only 2 pixels from its edge, so the band has taken
    // it out of the shape.
    EXPECT_EQ(qRed(q().ShapeMask.pixel(362 + 148, 256)), 0);
    EXPECT_EQ(qAlpha(q().ShapeMask.pixel(362, 256)), 255);
}

TEST_F(PictureMaskTest, AsMaskUsesThePictureMaskOnlyAfterAPictureWasOpened)
{
    // Ticked with no picture open, the box must leave the choice at no mask; the same tick after
    // the opening selects the last entry.
    q().CBAsMask.setChecked(true);
    EXPECT_EQ(q().MaskIndex, 0);
    ASSERT_TRUE(OpenPictureFile(q(), writeDiscPicture(QStringLiteral("disc.png"))));
    q().CBAsMask.setChecked(true);
    EXPECT_EQ(q().MaskIndex, q().MaskCount);
    EXPECT_EQ(q().MaskBox.itemIndex(), q().MaskCount);
    EXPECT_EQ(qRed(q().MaskImgView.image().pixel(362, 256)), 255);
    EXPECT_FALSE(q().NoMaskLbl.visible());
}

TEST_F(PictureMaskTest, ATransparentPictureGivesTheEditorItsShape)
{
    ASSERT_TRUE(OpenPictureFile(q(), writeDiscPicture(QStringLiteral("cutout.png"), true)));
    // No box is ticked here: opening a picture with transparency is enough to choose the editor's
    // mask.
    EXPECT_EQ(q().MaskBox.itemIndex(), q().MaskCount);
    const QImage& editor = q().MaskImgView.image();
    ASSERT_EQ(editor.size(), QSize(725, 513));
    EXPECT_EQ(editor.pixel(362, 256), qRgb(255, 255, 255));
    EXPECT_EQ(editor.pixel(50, 50), qRgb(0, 0, 0));
}

// A library mask is chosen; then photographs are opened. Only a picture with
// transparency gives the editor its shape and becomes the chosen mask.
TEST_F(PictureMaskTest, AnOpaquePictureKeepsTheChosenMask)
{
    QImage heart(725, 513, QImage::Format_RGB32);
    heart.fill(Qt::white);
    ASSERT_TRUE(heart.save(path(QStringLiteral("m_heart.jpg")), "JPEG", 95));
    // The list is read again so that the file just saved gets an entry.
    ReadMaskList(q());
    // List entries start at 1, hence the + 1. A missing name gives -1 + 1 = 0, the entry for no
    // mask, which the next line rejects.
    const int entry = q().MaskNames.indexOf(QStringLiteral("m_heart")) + 1;
    ASSERT_GT(entry, 0);
    q().MaskBox.setItemIndex(entry);
    // The editor holds a drawing, also kept in the on-the-fly mask.
    QImage drawing(725, 513, QImage::Format_ARGB32);
    drawing.fill(0xFF000000u);
    // One white pixel on black serves as a marker. (10, 10) lies outside the disc drawn later, so
    // it stays white as long as the editor is left alone and turns black once the disc's shape
    // replaces the drawing.
    drawing.setPixel(10, 10, 0xFFFFFFFFu);
    q().MaskImgView.setImage(drawing);
    ASSERT_TRUE(SaveOnTheFlyMask(q()));
    const QString onTheFly = OnTheFlyMaskPath(q());
    QFile saved(onTheFly);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray onTheFlyBytes = saved.readAll();
    saved.close();
    // This copy keeps the present content even if the thumbnail is changed later, because QImage
    // copies its data on write.
    const QImage thumbnail = q().MaskImg32.image();

    // A holiday photograph: sky, sea and sand, with detail so it is no flat picture.
    QImage photo(1200, 800, QImage::Format_RGB32);
    for (int y = 0; y < photo.height(); ++y)
        for (int x = 0; x < photo.width(); ++x)
            photo.setPixel(x, y,
                           y < 300   ? qRgb(110, 170, 235 - y / 20)
                           : y < 550 ? qRgb(20, 90, 160 + x % 40)
                                     : qRgb(225, 200, 150 - (x * y) % 30));
    QImage opaqueRgba = photo.convertToFormat(QImage::Format_ARGB32); // an alpha channel, every pixel opaque
    // The third file has an alpha channel in which no pixel is transparent. It shows that the
    // pixels decide, not the mere presence of the channel or the file format.
    const struct {
        const char* file;
        const char* format;
        const QImage* picture;
    } kOpaque[] = {
        {"holiday.jpg", "JPEG", &photo}, {"holiday.png", "PNG", &photo}, {"opaque_rgba.png", "PNG", &opaqueRgba}};
    for (const auto& c : kOpaque) {
        SCOPED_TRACE(c.file);
        ASSERT_TRUE(c.picture->save(path(QString::fromLatin1(c.file)), c.format));
        // Opened twice: the second opening follows a picture that was already open.
        for (int round = 0; round < 2; ++round) {
            ASSERT_TRUE(OpenPictureFile(q(), path(QString::fromLatin1(c.file))));
            EXPECT_EQ(q().MaskBox.itemIndex(), entry);
            EXPECT_EQ(q().MaskIndex, entry);
            EXPECT_EQ(q().MaskImgView.image().pixel(10, 10), 0xFFFFFFFFu) << "the editor keeps its drawing";
            EXPECT_EQ(q().MaskImg32.image(), thumbnail);
            // The file is opened anew in each round so that its present bytes are compared; even a
            // rewrite with the same drawing would show if the bytes differed.
            QFile again(onTheFly);
            ASSERT_TRUE(again.open(QIODevice::ReadOnly));
            EXPECT_EQ(again.readAll(), onTheFlyBytes) << "the on-the-fly mask is not rewritten";
            EXPECT_TRUE(q().PictureLoaded);
            // The photograph is 1200 x 800, yet the loaded size is that of the frame.
            EXPECT_EQ(QSize(q().PictureWidth, q().PictureHeight), QSize(725, 513));
        }
    }
    EXPECT_TRUE(host.messages.empty());

    // A picture with transparency gives its shape.
    ASSERT_TRUE(OpenPictureFile(q(), writeDiscPicture(QStringLiteral("cutout.png"), true)));
    EXPECT_EQ(q().MaskBox.itemIndex(), q().MaskCount);
    EXPECT_EQ(q().MaskImgView.image().pixel(362, 256), qRgb(255, 255, 255));
    // The marker is gone: the shape replaces the earlier drawing and is not added to it.
    EXPECT_EQ(q().MaskImgView.image().pixel(10, 10), qRgb(0, 0, 0));
    const QImage onTheFlyNow(onTheFly);
    EXPECT_GT(qRed(onTheFlyNow.pixel(362, 256)), 230) << "the shape is the on-the-fly mask";
}

TEST_F(PictureMaskTest, AFileThatIsNoPictureChangesNothing)
{
    // The name ends in .png but the content is no image, so the ending alone must not be enough.
    // The failure is told in one message and no picture is left behind.
    EXPECT_FALSE(OpenPictureFile(q(), writeFile(QStringLiteral("x.png"), QByteArray("nothing"))));
    EXPECT_EQ(host.messages.size(), 1u);
    EXPECT_FALSE(q().PictureLoaded);
    EXPECT_TRUE(q().PictureHolder.isNull());
}

} // namespace
} // namespace qm::test
