/*
 * Drives the mask editor through its mouse, undo, reset and double-click functions and reads the
 * pixels back. A stroke is a press, a move and a release, after which the picture is saved as the
 * on-the-fly mask and selected as the last entry of the mask list. The fixture resets the editor,
 * so its tests start from a black picture of 725 × 513.
 */
#include "core/mask/mask_editor.h"
#include "core/mask/mask_library.h"
#include "support/quillmark_fixture.h"

#include <QFileInfo>

namespace qm::test {
namespace {

class MaskEditorTest : public QuillmarkFixture {
protected:
    void SetUp() override
    {
        QuillmarkFixture::SetUp();
        // Set before the list is read and before a stroke saves, so that both use the scratch
        // folder.
        q().folders.MasksFolder = dir.path();
        ReadMaskList(q());
        q().ResetMaskBtn.click();
    }

    void stroke(QPoint from, QPoint to)
    {
        MaskViewMouseDown(q(), from);
        MaskViewMouseMove(q(), to);
        MaskViewMouseUp(q());
    }

    QRgb editorPixel(int x, int y) { return q().MaskImgView.image().pixel(x, y); }
};

TEST_F(MaskEditorTest, PenColourFollowsTheMode)
{
    const struct {
        RadioButton* mode;
        RadioButton* band;
        QRgb painted;
    } kCases[] = {{&q().CBPen, &q().RBMask1, qRgb(255, 255, 255)},
                  {&q().CBPen, &q().RBMask2, qRgb(128, 128, 128)},
                  {&q().CBErase, &q().RBMask1, qRgb(0, 0, 0)}};
    // A grey that none of the cases paints, so an untouched pixel differs from a black or white
    // one.
    q().MaskImgView.image().fill(qRgb(60, 60, 60));
    int y = 100;
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.mode->name().toStdString() + " " + c.band->name().toStdString());
        c.mode->setChecked(true);
        c.band->setChecked(true);
        stroke(QPoint(100, y), QPoint(600, y));
        EXPECT_EQ(editorPixel(350, y), c.painted);
        EXPECT_EQ(editorPixel(350, y + 20), c.painted); // half of the 50-pixel pen
        EXPECT_EQ(editorPixel(350, y + 40), qRgb(60, 60, 60));
        // The pen reaches 25 pixels to either side, so the strokes on rows 100, 220 and 340 do not
        // touch.
        y += 120;
    }
}

TEST_F(MaskEditorTest, AStrokeSelectsTheEditorsMaskAndSavesIt)
{
    q().PenThickBar.setPosition(20);
    stroke(QPoint(50, 50), QPoint(300, 300));
    EXPECT_EQ(q().MaskBox.itemIndex(), q().MaskCount);
    EXPECT_EQ(q().MaskIndex, q().MaskCount);
    EXPECT_FALSE(q().MaskDrawing);
    const QImage saved(OnTheFlyMaskPath(q()));
    ASSERT_EQ(saved.size(), QSize(725, 513));
    // (175, 175) is the middle of the stroke. The saved file is a JPEG, whose lossy compression
    // can shift values, hence limits instead of exact colours.
    EXPECT_GT(qRed(saved.pixel(175, 175)), 230);
    EXPECT_LT(qRed(saved.pixel(600, 100)), 20);
    // A move without a press draws nothing.
    MaskViewMouseMove(q(), QPoint(600, 100));
    EXPECT_EQ(editorPixel(600, 100), qRgb(0, 0, 0));
}

TEST_F(MaskEditorTest, UndoRestoresTheLastStepOnce)
{
    stroke(QPoint(100, 100), QPoint(200, 100));
    stroke(QPoint(100, 300), QPoint(200, 300));
    UndoMaskStroke(q());
    EXPECT_EQ(editorPixel(150, 100), qRgb(255, 255, 255));
    EXPECT_EQ(editorPixel(150, 300), qRgb(0, 0, 0));
    UndoMaskStroke(q()); // the history was cleared
    EXPECT_EQ(editorPixel(150, 100), qRgb(255, 255, 255));
    // The undo left the history empty. If a stroke stores one step, fifteen of them reach the
    // limit only while kMaskUndoDepth is at most 15.
    for (int i = 0; i < 15; ++i)
        stroke(QPoint(10, 10), QPoint(20, 20));
    EXPECT_EQ(int(q().MaskUndo.size()), kMaskUndoDepth);
}

TEST_F(MaskEditorTest, ResetMakesTheEditorBlack)
{
    stroke(QPoint(100, 100), QPoint(600, 400));
    q().ResetMaskBtn.click();
    const QImage& editor = q().MaskImgView.image();
    for (const QPoint p : {QPoint(100, 100), QPoint(350, 250), QPoint(600, 400)})
        EXPECT_EQ(editor.pixel(p), qRgb(0, 0, 0));
    EXPECT_EQ(q().MaskBitmap.size(), QSize(725, 513));
    EXPECT_LT(qRed(q().MaskBitmap.pixel(350, 250)), 20);
}

TEST_F(MaskEditorTest, DoubleClickBringsTheSelectedMaskIntoTheEditor)
{
    // The square is scaled to 513 × 513 and centred from x 106 on, so (362, 256) falls in the
    // white and (20, 256) in the black band.
    QImage square(300, 300, QImage::Format_RGB32);
    square.fill(Qt::white);
    ASSERT_TRUE(square.save(path(QStringLiteral("m_square.jpg")), "JPEG", 95));
    ReadMaskList(q());
    // Entry 0 stands for no mask, so a name's entry is its index plus one.
    q().MaskBox.setItemIndex(q().MaskNames.indexOf(QStringLiteral("m_square")) + 1);
    MaskImg32DblClick(q());
    const QImage& editor = q().MaskImgView.image();
    ASSERT_EQ(editor.size(), QSize(725, 513));
    EXPECT_GT(qRed(editor.pixel(362, 256)), 230);
    EXPECT_LT(qRed(editor.pixel(20, 256)), 20);
    q().MaskBox.setItemIndex(0);
    MaskImg32DblClick(q());
    EXPECT_EQ(q().MaskImgView.image().pixel(362, 256), qRgb(0, 0, 0));
}

TEST(MaskViewToPicture, UndoesOffsetAndZoom)
{
    // The offset comes off before the zoom is undone: (110 - 10) × 100 / 50 = 200 and (60 - 10) ×
    // 100 / 50 = 100.
    EXPECT_EQ(MaskViewToPicture(QPointF(110, 60), QPointF(10, 10), 50), QPoint(200, 100));
    EXPECT_EQ(MaskViewToPicture(QPointF(45, 45), QPointF(0, 0), 200), QPoint(22, 22)); // 22.5 rounds to even
}

} // namespace
} // namespace qm::test
