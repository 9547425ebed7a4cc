#pragma once

// A floating window that shows one panel at a time: the tool window of the
// topic panels and the data window of the preferences. Closing only hides it;
// the panel stays in it until the owner takes it back.

#include <QDialog>
#include <QPointer>

#include <functional>

namespace qm {

class PanelWindow : public QDialog {
    Q_OBJECT
public:
    explicit PanelWindow(QWidget* owner);

    // Puts `panel` at the top left of the window, sized `clientSize` (design
    // pixels), with `title`, and shows the window.
    void showPanel(QWidget* panel, const QString& title, QSize clientSize);
    // The panel shown, or null.
    QWidget* panel() const { return m_panel; }
    // Takes the panel out (it is given to `parking`, hidden) and returns it.
    QWidget* takePanel(QWidget* parking);

    // Runs when the window is closed by the person (CloseEmptyForm, CloseDataForm).
    std::function<void()> onClosed;

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    QPointer<QWidget> m_panel;
};

} // namespace qm
