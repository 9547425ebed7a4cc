// The tool window shows one topic panel at a time; the preferences have a
// window of their own.

#include "app_fixture.h"

#include "app/window/panel_window.h"

#include <QPointer>

namespace qm::test {
namespace {

using ToolWindowTest = AppFixture;

// Presses the topic buttons and checks which window holds which panel. Topic panels are moved into
// one shared tool window and out again when the next one comes, so the window stays while its size
// and title follow the panel. The preferences go into dataWindow() and can stand open beside it.
// The last test ties the drawing of the bend preview to its panel being in view.
TEST_F(ToolWindowTest, HoldsOnePanelAtATime)
{
    MainWindow& w = window();
    w.show();
    settle();
    q().ShapeBtn.click();
    PanelWindow* tool = w.toolWindow();
    ASSERT_NE(tool, nullptr);
    // QPointer becomes null when its widget is deleted, so the later check can tell a parked panel
    // from a destroyed one.
    QPointer<QWidget> shape = tool->panel();
    ASSERT_TRUE(shape);
    EXPECT_EQ(shape->objectName(), QStringLiteral("DockShape"));
    EXPECT_EQ(tool->size(), QSize(298, 456));
    EXPECT_EQ(tool->windowTitle(), QStringLiteral("Shape"));

    q().ColorBtn.click();
    EXPECT_EQ(w.toolWindow(), tool) << "one tool window";
    EXPECT_EQ(tool->size(), QSize(298, 530));
    ASSERT_NE(tool->panel(), nullptr);
    EXPECT_EQ(tool->panel()->objectName(), QStringLiteral("DockColor"));
    EXPECT_EQ(tool->panel()->pos(), QPoint(0, 0));
    EXPECT_EQ(tool->windowTitle(), QStringLiteral("Colours"));
    ASSERT_TRUE(shape) << "the shape panel is kept";
    // window() climbs to the top-level ancestor, so a different result means the panel was given
    // another parent and not merely hidden.
    EXPECT_NE(shape->window(), tool) << "the shape panel went back to its parking place";
    EXPECT_FALSE(shape->isVisible());
    EXPECT_EQ(w.findChildren<PanelWindow*>().size(), 1);

    // Closing the window and opening Extra opens a new window.
    QPointer<PanelWindow> closed = tool;
    tool->close();
    EXPECT_FALSE(w.toolWindowOpen());
    q().ExtraBtn.click();
    settle();
    EXPECT_TRUE(w.toolWindowOpen());
    // A null pointer here means the closed window was deleted, not just hidden. `tool` dangles
    // from then on, so the lines below ask for toolWindow() again.
    EXPECT_FALSE(closed) << "the closed window is not used again";
    ASSERT_NE(w.toolWindow(), nullptr);
    EXPECT_EQ(w.toolWindow()->size(), QSize(298, 507));
    EXPECT_EQ(w.toolWindow()->panel()->objectName(), QStringLiteral("DockXtra"));
}

TEST_F(ToolWindowTest, PreferencesOpenBesideTheToolWindow)
{
    MainWindow& w = window();
    w.show();
    settle();
    q().BendBtn.click();
    q().PrefsBtn.click();
    ASSERT_NE(w.toolWindow(), nullptr);
    ASSERT_NE(w.dataWindow(), nullptr);
    EXPECT_NE(w.toolWindow(), w.dataWindow());
    EXPECT_TRUE(w.toolWindow()->isVisible());
    EXPECT_TRUE(w.dataWindow()->isVisible());
    EXPECT_EQ(w.dataWindow()->size(), QSize(257, 269));
    EXPECT_EQ(w.dataWindow()->panel()->objectName(), QStringLiteral("PrefPanel"));
    EXPECT_EQ(w.dataWindow()->windowTitle(), q().lang.interface(162).trimmed());

    // The supersize panel shares the tool window, with its own title.
    q().SuperBtn.click();
    // The shared window is 298 wide for the shape panel and 348 here: the width follows the panel
    // too.
    EXPECT_EQ(w.toolWindow()->size(), QSize(348, 444));
    EXPECT_EQ(w.toolWindow()->windowTitle(), q().lang.interface(245).trimmed());
}

TEST_F(ToolWindowTest, TheBendPreviewIsDrawnWhileItIsShown)
{
    MainWindow& w = window();
    w.show();
    settle();
    // The empty image serves as a marker: any drawing replaces it, so isNull() tells whether the
    // preview was drawn.
    q().Viewer32.setImage(QImage());
    q().BendBar1.setPosition(q().BendBar1.position() + 1);
    EXPECT_TRUE(q().Viewer32.image().isNull()) << "no window shows the preview yet";

    q().BendBtn.click();
    settle();
    ASSERT_NE(w.toolWindow(), nullptr);
    // The bar was not moved again, so coming into view is enough to draw the preview.
    EXPECT_FALSE(q().Viewer32.image().isNull()) << "drawn when its panel comes into view";

    w.toolWindow()->close();
    settle();
    // The marker is set again, because the picture drawn while the panel was open would otherwise
    // fail the last check.
    q().Viewer32.setImage(QImage());
    q().BendBar1.setPosition(q().BendBar1.position() + 1);
    EXPECT_TRUE(q().Viewer32.image().isNull()) << "not drawn once its panel is closed";
}

} // namespace
} // namespace qm::test
