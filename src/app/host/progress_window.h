#pragma once

// The progress window of long jobs: 550 x 120, the main line, a gauge, the
// detail line and a Cancel button. It is not modal: the job runs on the
// window's thread and lets messages run, so the button stays live.

#include <QDialog>

#include <functional>

class QLabel;
class QProgressBar;
class QPushButton;

namespace qm {

class ProgressWindow : public QDialog {
    Q_OBJECT
public:
    explicit ProgressWindow(QWidget* parent = nullptr);

    // Shows the window with a fresh gauge from 0 to `maximum`. `cancel` runs
    // when the Cancel button is pressed.
    void start(const QString& title, const QString& text, const QString& cancelCaption, int maximum,
               std::function<void()> cancel);
    void setDetail(const QString& text);
    void setMaximum(int maximum);
    void setValue(int value);
    int value() const;
    int maximum() const;

    QPushButton* cancelButton() const { return m_cancel; }

protected:
    void reject() override; // Escape and the close box act as Cancel

private:
    QLabel* m_text;
    QLabel* m_detail;
    QProgressBar* m_gauge;
    QPushButton* m_cancel;
    std::function<void()> m_onCancel;
};

} // namespace qm
