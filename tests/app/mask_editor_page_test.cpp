// The "Mask" tab: strokes drawn with the mouse reach the next run, Ctrl+Z
// undoes the last one, Shift erases, "Reset mask" makes the picture black, and
// the thumbnail's double-click brings the chosen mask into the editor.

#include "app_fixture.h"

#include "app/mask/mask_canvas.h"
#include "app/mask/mask_editor_page.h"
#include "app/panels/tool_panels.h"
#include "app/window/panel_window.h"
#include "core/mask/mask_library.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QTabWidget>

#include <algorithm>

namespace qm::test {
namespace {

// Gives the tests a window with the editor in front, a mouse drag in picture coordinates and a
// look at single pixels. Pixels are read from the program's own image and not from the canvas, so
// they show what the program holds.
class MaskEditorPageTest : public AppFixture {
protected:
    // The window with the "Mask" tab in front and its drawing surface.
    MaskCanvas* showMaskTab()
    {
        MainWindow& w = window();
        w.resize(1009, 700);
        w.show();
        settle();
        auto* page = w.findChild<MaskEditorPage*>(QStringLiteral("TabMask"));
        // A fatal assertion cannot be used in a function that returns a value, so a null result
        // tells the caller, which asserts on it.
        EXPECT_NE(page, nullptr);
        if (!page)
            return nullptr;
        w.pageControl()->setCurrentWidget(page);
        settle();
        return page->canvas();
    }

    // Presses at the viewport point of picture point `from`, moves through
    // `to` and releases there, as a mouse would.
    void drag(MaskCanvas* canvas, QPoint from, QPoint to, Qt::MouseButton button = Qt::LeftButton)
    {
        // Turns a picture point into a viewport point: offset plus point times zoom. With offset
        // (10, 20) and 50 percent, picture point (100, 40) lies at (60, 40).
        auto at = [canvas](QPoint picture) {
            return canvas->pictureOffset() + QPointF(picture) * canvas->zoomPercent() / 100.0;
        };
        QWidget* viewport = canvas->viewport();
        auto send = [viewport](QEvent::Type type, QPointF p, Qt::MouseButton b, Qt::MouseButtons held) {
            QMouseEvent e(type, p, viewport->mapToGlobal(p), b, held, Qt::NoModifier);
            QApplication::sendEvent(viewport, &e);
        };
        // Qt reports the changed button and the held ones separately: a press has both, a move has
        // no changed button, and a release no longer counts its own button as held.
        send(QEvent::MouseButtonPress, at(from), button, button);
        // Eight equal steps, multiplied before dividing so that the last lands exactly on `to`.
        // From y 40 to 470 the first step is 430 / 8 = 53.75, rounded to 54, so y is 94.
        for (int k = 1; k <= 8; ++k)
            send(QEvent::MouseMove, at(from + (to - from) * k / 8), Qt::NoButton, button);
        send(QEvent::MouseButtonRelease, at(to), button, Qt::NoButton);
        settle();
    }

    QRgb editorPixel(QPoint p) { return q().MaskImgView.image().pixel(p); }
};

TEST_F(MaskEditorPageTest, TheTabShowsTheEditorAndItsTools)
{
    MaskCanvas* canvas = showMaskTab();
    ASSERT_NE(canvas, nullptr);
    MainWindow& w = window();
    for (const char* name : {"CBPen", "CBErase", "RBMask1", "RBMask2"})
        EXPECT_NE(w.findChild<QRadioButton*>(QString::fromLatin1(name)), nullptr) << name;
    auto* duo = w.findChild<QWidget*>(QStringLiteral("MaskDuoPanel"));
    ASSERT_NE(duo, nullptr);
    EXPECT_TRUE(duo->isVisible());
    EXPECT_NE(w.findChild<QSlider*>(QStringLiteral("PenThickBar")), nullptr);
    EXPECT_EQ(w.findChild<QLabel*>(QStringLiteral("PenThickLbl"))->text(), q().PenThickLbl.text());
    EXPECT_EQ(w.findChild<QPushButton*>(QStringLiteral("ResetMaskBtn"))->text(), q().lang.interface(32));
    for (const char* name : {"OpenLayerMask", "CloseLayerMask", "Resetmask1"}) {
        auto* action = w.findChild<QAction*>(QString::fromLatin1(name));
        ASSERT_NE(action, nullptr) << name;
        EXPECT_FALSE(action->text().isEmpty()) << name;
    }
    // Fitted: the whole 725 x 513 picture shows, in the middle of the view.
    EXPECT_TRUE(canvas->fitting());
    const double zoom = canvas->zoomPercent() / 100.0;
    EXPECT_LE(725 * zoom, canvas->viewport()->width());
    EXPECT_LE(513 * zoom, canvas->viewport()->height());
    // Both sides share one zoom, so the tighter one decides. In a view of 900 x 560 the zoom is
    // about 1.09: the height is filled, the width only to about 0.88, and the larger ratio counts.
    const double filled = std::max(725 * zoom / canvas->viewport()->width(), 513 * zoom / canvas->viewport()->height());
    EXPECT_GT(filled, 0.95) << "one side nearly fills the view";
    // The pen captions follow the language.
    const QString draw = w.findChild<QRadioButton*>(QStringLiteral("CBPen"))->text();
    EXPECT_EQ(draw, q().lang.interface(30));
    EXPECT_FALSE(draw.isEmpty());
}

TEST_F(MaskEditorPageTest, AStrokeDrawnWithTheMouseReachesTheNextRun)
{
    MaskCanvas* canvas = showMaskTab();
    ASSERT_NE(canvas, nullptr);
    q().PenThickBar.setPosition(100);
    // A broad white band down the right part of the picture.
    for (int x = 560; x <= 660; x += 50)
        drag(canvas, QPoint(x, 40), QPoint(x, 470));
    // The strokes run at x 560, 610 and 660, so 600 lies within the band, while 200 is far to its
    // left and must stay black.
    EXPECT_EQ(editorPixel(QPoint(600, 250)), qRgb(255, 255, 255));
    EXPECT_EQ(editorPixel(QPoint(200, 250)), qRgb(0, 0, 0));
    EXPECT_EQ(q().MaskBox.itemIndex(), q().MaskCount) << "the editor's mask is chosen";
    EXPECT_EQ(q().MaskIndex, q().MaskCount);

    window().findChild<QPushButton*>(QStringLiteral("StartBtn"))->click();
    settle();
    ASSERT_TRUE(q().PictureReady) << q().LastRunError.toStdString() << host.messages.join(u'|').toStdString();
    ASSERT_GT(q().PlacedCount, 3);
    // The editor's picture is 725 wide and the canvas may differ. For a canvas of 1450 the factor
    // is 2, and the bound 505, which is 55 left of the first stroke's middle, becomes 1010. The
    // cast keeps the division from dropping the fraction.
    const double toCanvas = double(q().CanvasWidth) / 725;
    for (int n = 1; n <= q().PlacedCount; ++n)
        EXPECT_GT(q().PlacedWords[size_t(n)].X, 505 * toCanvas) << q().PlacedWords[size_t(n)].Text.toStdString();
}

TEST_F(MaskEditorPageTest, CtrlZRestoresTheFrameAndResetMakesItBlack)
{
    MaskCanvas* canvas = showMaskTab();
    ASSERT_NE(canvas, nullptr);
    drag(canvas, QPoint(100, 100), QPoint(600, 100));
    // copy() detaches the frame from the editor's image, so later strokes cannot change it.
    const QImage afterFirst = q().MaskImgView.image().copy();
    drag(canvas, QPoint(100, 400), QPoint(600, 400));
    // Without a visible second stroke the comparison after the undo would hold trivially.
    ASSERT_NE(q().MaskImgView.image(), afterFirst);
    window().formKeyDown(Qt::Key_Z, Qt::ControlModifier, Qt::NoButton);
    window().formKeyUp();
    settle();
    EXPECT_EQ(q().MaskImgView.image(), afterFirst) << "undo restores the frame before the last stroke";

    window().findChild<QPushButton*>(QStringLiteral("ResetMaskBtn"))->click();
    settle();
    const QImage& editor = q().MaskImgView.image();
    // Image comparison takes in size and format as well as pixels, so the expected picture is
    // ARGB32 with full opacity, not just zero.
    QImage black(editor.size(), QImage::Format_ARGB32);
    black.fill(0xFF000000u);
    EXPECT_EQ(editor, black);
}

TEST_F(MaskEditorPageTest, ShiftErasesWithTheEraserCursorWhileHeld)
{
    MaskCanvas* canvas = showMaskTab();
    ASSERT_NE(canvas, nullptr);
    drag(canvas, QPoint(100, 250), QPoint(600, 250));
    EXPECT_FALSE(canvas->showsEraser());
    window().formKeyDown(Qt::Key_Shift, Qt::ShiftModifier, Qt::NoButton);
    EXPECT_TRUE(canvas->showsEraser());
    // Crosses the white stroke at (350, 250). drag() sends its events without modifiers, so the
    // erasing comes from the state that formKeyDown set.
    drag(canvas, QPoint(350, 150), QPoint(350, 350));
    window().formKeyUp();
    EXPECT_FALSE(canvas->showsEraser());
    EXPECT_EQ(editorPixel(QPoint(350, 250)), qRgb(0, 0, 0)) << "erased while Shift was held";
    EXPECT_EQ(editorPixel(QPoint(200, 250)), qRgb(255, 255, 255));
    // Released, the pen draws again, grey with "Mask 2".
    window().findChild<QRadioButton*>(QStringLiteral("RBMask2"))->click();
    drag(canvas, QPoint(100, 450), QPoint(600, 450));
    EXPECT_EQ(editorPixel(QPoint(350, 450)), qRgb(128, 128, 128));
}

TEST_F(MaskEditorPageTest, ZoomKeepsMousePointsOnTheirPicturePixels)
{
    MaskCanvas* canvas = showMaskTab();
    ASSERT_NE(canvas, nullptr);
    canvas->setZoomPercent(300);
    EXPECT_FALSE(canvas->fitting());
    EXPECT_EQ(canvas->zoomPercent(), 300);
    // At 300 percent a scroll of 300 view pixels moves the picture by 100 of its own. A mapping
    // that left out offset or zoom would put the paint elsewhere.
    canvas->horizontalScrollBar()->setValue(300);
    q().PenThickBar.setPosition(10);
    drag(canvas, QPoint(150, 120), QPoint(170, 120));
    EXPECT_EQ(editorPixel(QPoint(160, 120)), qRgb(255, 255, 255));
    EXPECT_EQ(editorPixel(QPoint(160, 140)), qRgb(0, 0, 0));
    // Zero stands for fitting and is not a real percentage.
    canvas->setZoomPercent(0);
    EXPECT_TRUE(canvas->fitting());
}

TEST_F(MaskEditorPageTest, DoubleClickOnTheThumbnailBringsTheMaskIntoTheEditor)
{
    MainWindow& w = window();
    w.show();
    settle();
    QImage square(400, 400, QImage::Format_RGB32);
    square.fill(Qt::white);
    ASSERT_TRUE(square.save(q().folders.MasksFolder + QStringLiteral("/m_square.jpg"), "JPEG", 95));
    // The mask has just been written, so the list must be read again before its name can be found
    // in it.
    ReadMaskList(q());
    q().MaskBox.setItemIndex(q().MaskNames.indexOf(QStringLiteral("m_square")) + 1);
    w.changeTab(ToolPanel::Shape);
    settle();
    auto* thumbnail = w.toolWindow()->findChild<QLabel*>(QStringLiteral("MaskImg32"));
    ASSERT_NE(thumbnail, nullptr);
    const QPointF middle(thumbnail->width() / 2.0, thumbnail->height() / 2.0);
    QMouseEvent click(QEvent::MouseButtonDblClick, middle, thumbnail->mapToGlobal(middle), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(thumbnail, &click);
    settle();
    EXPECT_EQ(w.pageControl()->currentWidget()->objectName(), QStringLiteral("TabMask"));
    const QImage& editor = q().MaskImgView.image();
    ASSERT_EQ(editor.size(), QSize(725, 513));
    // The square is scaled to the frame's height, 513 x 513, which leaves bands of (725 - 513) / 2
    // = 106 on each side: 362 is its middle, 20 is in the left band. JPEG is lossy, so limits are
    // used in place of exact white and black.
    EXPECT_GT(qRed(editor.pixel(362, 256)), 230);
    EXPECT_LT(qRed(editor.pixel(20, 256)), 20) << "fitted into the frame between black bands";
}

} // namespace
} // namespace qm::test
