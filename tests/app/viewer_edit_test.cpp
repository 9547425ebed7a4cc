// The viewer's edit panel: Edit shows the colour strip and the redraw button;
// moving over the strip with Ctrl held recolours the word picked last.

#include "app_fixture.h"

#include "app/viewer/edit_strip.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPushButton>

namespace qm::test {
namespace {

using ViewerEditTest = AppFixture;

// Makes a picture, opens the edit panel and sends mouse moves straight to the colour strip. The
// same move is sent without and with Ctrl, and the colour of the picked word is read after each.
// sendEvent delivers before it returns, so no settle() is needed in between.
TEST_F(ViewerEditTest, CtrlOverTheStripRecoloursThePickedWord)
{
    MainWindow& w = window();
    w.show();
    settle();
    q().AmountBar.setPosition(30);
    w.findChild<QPushButton*>(QStringLiteral("StartBtn"))->click();
    settle();
    ASSERT_TRUE(q().PictureReady);

    auto* redraw = w.findChild<QPushButton*>(QStringLiteral("RedrawBtn"));
    auto* strip = w.findChild<EditStrip*>(QStringLiteral("EditImg"));
    ASSERT_NE(redraw, nullptr);
    ASSERT_NE(strip, nullptr);
    EXPECT_FALSE(redraw->isVisible()) << "hidden until Edit is pressed";
    w.findChild<QPushButton*>(QStringLiteral("EditBtn"))->click();
    settle();
    EXPECT_TRUE(redraw->isVisible());
    ASSERT_TRUE(strip->isVisible());
    const QImage colours = q().EditImg.image();
    ASSERT_FALSE(colours.isNull());

    // Picks the word directly instead of clicking it in the picture; the run must have placed at
    // least three words for index 2.
    q().PickedWord = 2;
    // One point serves as pixel in the image and as position in the widget, which holds while the
    // strip shows its image unscaled from the top left.
    const QPoint at(colours.width() - 5, 5); // the black patch at the strip's end
    const QRgb want = colours.pixel(at);
    const std::uint32_t before = q().PlacedWords[2].Color;
    QMouseEvent plain(QEvent::MouseMove, at, strip->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(strip, &plain);
    EXPECT_EQ(q().PlacedWords[2].Color, before) << "only with Ctrl held";
    QMouseEvent ctrl(QEvent::MouseMove, at, strip->mapToGlobal(at), Qt::NoButton, Qt::NoButton, Qt::ControlModifier);
    QApplication::sendEvent(strip, &ctrl);
    // Color keeps red in the lowest byte, while QRgb keeps blue there: pure red is 0x0000FF here
    // but 0xFFFF0000 as QRgb.
    const std::uint32_t rgb = qRed(want) | (qGreen(want) << 8) | (qBlue(want) << 16);
    EXPECT_EQ(q().PlacedWords[2].Color, rgb);
    // Had the word been this colour from the start, the check above would pass without any
    // recolouring.
    EXPECT_NE(before, rgb) << "pick a strip colour the word did not have";
}

} // namespace
} // namespace qm::test
