#include "core/mask/mask_library.h"
#include "core/mask/picture_mask.h"
#include "support/quillmark_fixture.h"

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
        picture.fill(transparentOutside ? QColor(0, 0, 0, 0) : QColor(230, 230, 230));
        QPainter painter(&picture);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(40, 40, 40));
        painter.drawEllipse(QPointF(362, 256), 150, 150);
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
    for (const QImage* mask : {&q().PictureMask, &q().EdgeMask, &q().ShapeMask})
        ASSERT_EQ(mask->size(), QSize(725, 513));
    // The dark disc is the area to fill; the light surroundings are not.
    EXPECT_EQ(qRed(q().PictureMask.pixel(362, 256)), 255);
    EXPECT_EQ(qRed(q().PictureMask.pixel(50, 50)), 0);
    // The outline band follows the disc's edge, about 2 × 7 pixels wide.
    EXPECT_EQ(qRed(q().EdgeMask.pixel(362 + 150, 256)), 255);
    EXPECT_EQ(qRed(q().EdgeMask.pixel(362 + 155, 256)), 255);
    EXPECT_EQ(qRed(q().EdgeMask.pixel(362 + 145, 256)), 255);
    EXPECT_EQ(qRed(q().EdgeMask.pixel(362, 256)), 0);
    EXPECT_EQ(qRed(q().EdgeMask.pixel(362 + 190, 256)), 0);
    // The shape is the disc without the band.
    EXPECT_EQ(qRed(q().ShapeMask.pixel(362, 256)), 255);
    EXPECT_EQ(qRed(q().ShapeMask.pixel(362 + 148, 256)), 0);
    EXPECT_EQ(qAlpha(q().ShapeMask.pixel(362, 256)), 255);
}

TEST_F(PictureMaskTest, AsMaskUsesThePictureMaskOnlyAfterAPictureWasOpened)
{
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
    EXPECT_EQ(q().MaskBox.itemIndex(), q().MaskCount);
    const QImage& editor = q().MaskImgView.image();
    ASSERT_EQ(editor.size(), QSize(725, 513));
    EXPECT_EQ(editor.pixel(362, 256), qRgb(255, 255, 255));
    EXPECT_EQ(editor.pixel(50, 50), qRgb(0, 0, 0));
}

TEST_F(PictureMaskTest, AFileThatIsNoPictureChangesNothing)
{
    EXPECT_FALSE(OpenPictureFile(q(), writeFile(QStringLiteral("x.png"), QByteArray("nothing"))));
    EXPECT_EQ(host.messages.size(), 1u);
    EXPECT_FALSE(q().PictureLoaded);
    EXPECT_TRUE(q().PictureHolder.isNull());
}

} // namespace
} // namespace qm::test
