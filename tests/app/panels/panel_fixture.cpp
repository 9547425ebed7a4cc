/*
 * Puts one panel or page into a bare window, with its widgets bound to the models of a started
 * program state. SetUp builds the base state, then the binder and the window. showPanel and
 * showTextPage both end in place, which gives the window its layout and so runs once per test.
 */
#include "app/panels/panel_fixture.h"

#include <QApplication>
#include <QMouseEvent>
#include <QVBoxLayout>

namespace qm::test {

void PanelFixture::SetUp()
{
    QuillmarkFixture::SetUp();
    // A fatal failure in the base SetUp only returns from that function, so without this check the
    // binder would bind a half-started state.
    if (HasFatalFailure())
        return;
    binder = std::make_unique<ControlBinder>(q());
    window = std::make_unique<QWidget>();
}

void PanelFixture::TearDown()
{
    // Widgets go before the binder they listen through.
    window.reset();
    binder.reset();
    QuillmarkFixture::TearDown();
}

QWidget* PanelFixture::place(QWidget* panel, QSize size)
{
    auto* layout = new QVBoxLayout(window.get());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(panel);
    window->resize(size);
    window->show();
    // Handles the pending show and layout events, so tests measure and click final geometry.
    QApplication::processEvents();
    return panel;
}

QWidget* PanelFixture::showPanel(ToolPanel panel)
{
    return place(createToolPanel(panel, q(), *binder, window.get()), toolPanelInfo(panel).designSize);
}

QWidget* PanelFixture::showTextPage(TextPageHooks hooks)
{
    // The page fills the main notebook: the window's client area less the left column.
    return place(createTextPage(q(), *binder, window.get(), std::move(hooks)), {1009 - 265, 600});
}

void clickAt(QWidget* widget, QPoint at)
{
    const QPointF local(at);
    const QPointF global(widget->mapToGlobal(at));
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    // Qt's buttons state on a release leaves out the button just let go, hence NoButton here
    // against LeftButton on the press.
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

} // namespace qm::test
