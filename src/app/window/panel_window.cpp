/*
 * Lends a floating window to one panel at a time: showPanel takes the panel in as a child,
 * takePanel moves it to a parking widget, and Escape and the close box both end in closeEvent,
 * which runs onClosed.
 */
#include "app/window/panel_window.h"

#include <QCloseEvent>

namespace qm {

PanelWindow::PanelWindow(QWidget* owner)
    : QDialog(owner, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                         Qt::CustomizeWindowHint)
{
    setModal(false);
}

void PanelWindow::showPanel(QWidget* panel, const QString& title, QSize clientSize)
{
    setWindowTitle(title);
    setFixedSize(clientSize);
    if (m_panel != panel) {
        // setParent hides the widget, so the show below is needed even for a panel that was
        // visible elsewhere.
        panel->setParent(this);
        m_panel = panel;
    }
    panel->setGeometry(QRect(QPoint(0, 0), clientSize));
    panel->show();
    show();
    raise();
    activateWindow();
}

QWidget* PanelWindow::takePanel(QWidget* parking)
{
    QWidget* panel = m_panel;
    m_panel = nullptr;
    // Null when nothing is held or the panel was deleted, since m_panel is a QPointer.
    if (panel) {
        panel->hide();
        panel->setParent(parking);
    }
    return panel;
}

void PanelWindow::closeEvent(QCloseEvent* event)
{
    // Not QDialog's: that one rejects, and rejecting closes again.
    event->accept();
    if (onClosed)
        onClosed();
}

void PanelWindow::reject()
{
    // Escape closes the window like its close box.
    close();
}

} // namespace qm
