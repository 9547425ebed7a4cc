#pragma once

#include "app/binding/control_binder.h"
#include "app/panels/tool_panels.h"
#include "support/quillmark_fixture.h"

#include <QWidget>

#include <memory>

namespace qm::test {

// A started program state with a binder, and a host window for the panels under
// test. A panel is shown at its design size, as the tool window shows it.
class PanelFixture : public QuillmarkFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // Builds the panel inside the host window, laid out at its design size.
    QWidget* showPanel(ToolPanel panel);
    QWidget* showTextPage(TextPageHooks hooks = {});

    // The widget of type W named after a control, in the panel; fails the test
    // when there is none.
    template <typename W> W* widget(QWidget* panel, const QString& name)
    {
        W* w = panel->findChild<W*>(name);
        EXPECT_NE(w, nullptr) << "no widget " << name.toStdString();
        return w;
    }

    std::unique_ptr<ControlBinder> binder;
    std::unique_ptr<QWidget> window;

private:
    QWidget* place(QWidget* panel, QSize size);
};

// Presses and releases the left mouse button at a point of a widget.
void clickAt(QWidget* widget, QPoint at);

} // namespace qm::test
