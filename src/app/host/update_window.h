#pragma once

// The web update window: 520 x 250, a group box with four named values (the
// product, the file name on this machine, this version, the version on offer),
// two status lines and a gauge, and a start and a cancel button. It is not
// modal: the download runs on the window's thread and lets messages run, so
// the cancel button stays live.

#include <QDialog>
#include <QStringList>

#include <array>
#include <functional>

class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;

namespace qm {

// The window's fixed texts, in the program's language.
struct UpdateWindowTexts {
    QString group;                 // the group box's caption
    std::array<QString, 4> names;  // the four value names, without the colon
    QString start;
    QString cancel;
};

class UpdateWindow : public QDialog {
    Q_OBJECT
public:
    UpdateWindow(const QString& title, const UpdateWindowTexts& texts, QWidget* parent = nullptr);

    // What the buttons do; the cancel button also hides the window.
    std::function<void()> onStart;
    std::function<void()> onCancel;

    void setValues(const QStringList& fourValues);
    void setStatus(const QString& line1, const QString& line2);
    // A maximum of 0 shows a gauge that is busy without a known end. Sizes past
    // the range of the bar are scaled down together.
    void setGauge(qint64 maximum, qint64 value);

    QPushButton* startButton() const { return m_start; }
    QPushButton* cancelButton() const { return m_cancel; }
    QProgressBar* gauge() const { return m_gauge; }
    QStringList values() const;
    QStringList status() const;

protected:
    void reject() override; // Escape and the close box act as Cancel

private:
    QGroupBox* m_group;
    std::array<QLabel*, 4> m_values{};
    std::array<QLabel*, 2> m_status{};
    QProgressBar* m_gauge;
    QPushButton* m_start;
    QPushButton* m_cancel;
};

} // namespace qm
