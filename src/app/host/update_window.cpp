/*
 * Builds the web update dialog by fixed coordinates: a group with four named values, two status
 * lines and a gauge, and below it a start and a cancel button. The owner sets onStart and onCancel
 * and pushes values, status and progress in; the window only displays them and calls back on a
 * click. Reject is routed through the Cancel button, so both take the same path.
 */
#include "app/host/update_window.h"

#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <climits>

namespace qm {

namespace {

constexpr int kWidth = 520;
constexpr int kHeight = 250;
constexpr int kGroupWidth = 493;
constexpr int kGroupHeight = 195;
// The rows of the four values: two for the product and its file, a gap, two
// for the versions.
constexpr int kValueRows[4] = {24, 40, 78, 94};
constexpr int kValueX = 260;
constexpr int kStatusRows[2] = {132, 148};
constexpr int kLabelHeight = 16;

QLabel* label(QWidget* parent, int x, int y, int width, const QString& name)
{
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setGeometry(x, y, width, kLabelHeight);
    l->setWordWrap(false);
    return l;
}

} // namespace

UpdateWindow::UpdateWindow(const QString& title, const UpdateWindowTexts& texts, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_group(new QGroupBox(this)), m_gauge(new QProgressBar(m_group)), m_start(new QPushButton(this)),
      m_cancel(new QPushButton(this))
{
    setObjectName(QStringLiteral("UpdateWindow"));
    setWindowTitle(title);
    setFixedSize(kWidth, kHeight);
    setModal(false);
    m_group->setObjectName(QStringLiteral("UpdateGroup"));
    m_group->setTitle(u' ' + texts.group + u' ');
    m_group->setGeometry((kWidth - kGroupWidth) / 2, 8, kGroupWidth, kGroupHeight);
    for (int k = 0; k < 4; ++k) {
        // The name label runs from 15 to 255, five pixels short of the value at 260. The value is
        // 493 - 260 - 8 = 225 wide and ends at 485, inside the group.
        label(m_group, 15, kValueRows[k], kValueX - 20, QStringLiteral("UpdateName%1").arg(k + 1))
            ->setText(texts.names[size_t(k)] + u':');
        m_values[size_t(k)] =
            label(m_group, kValueX, kValueRows[k], kGroupWidth - kValueX - 8, QStringLiteral("UpdateValue%1").arg(k + 1));
    }
    for (int k = 0; k < 2; ++k)
        m_status[size_t(k)] =
            label(m_group, 15, kStatusRows[k], kGroupWidth - 23, QStringLiteral("UpdateStatus%1").arg(k + 1));
    m_gauge->setObjectName(QStringLiteral("UpdateGauge"));
    m_gauge->setGeometry(8, 170, 476, 16);
    m_gauge->setTextVisible(false);
    // The gauge starts as an empty bar; a range of 0 to 0 would show as busy.
    m_gauge->setRange(0, 100);
    m_gauge->setValue(0);
    m_start->setObjectName(QStringLiteral("UpdateStartButton"));
    m_start->setGeometry(53, 212, 90, 25);
    m_start->setText(texts.start);
    // Start stays disabled until the owner enables it through startButton.
    m_start->setEnabled(false);
    m_cancel->setObjectName(QStringLiteral("UpdateCancelButton"));
    m_cancel->setGeometry(383, 212, 90, 25);
    m_cancel->setText(texts.cancel);
    connect(m_start, &QPushButton::clicked, this, [this] {
        // The copy keeps the callback alive even if it replaces onStart while it runs.
        const auto start = onStart;
        if (start)
            start();
    });
    connect(m_cancel, &QPushButton::clicked, this, [this] {
        // The callback may close this window; keep it alive while it runs.
        const auto cancel = onCancel;
        if (cancel)
            cancel();
        hide();
    });
}

void UpdateWindow::setValues(const QStringList& fourValues)
{
    // A list shorter than four leaves the remaining values empty, and entries past the fourth are
    // ignored.
    for (int k = 0; k < 4; ++k)
        m_values[size_t(k)]->setText(fourValues.value(k));
}

void UpdateWindow::setStatus(const QString& line1, const QString& line2)
{
    m_status[0]->setText(line1);
    m_status[1]->setText(line2);
    // A long reason is shown whole when the mouse rests on it.
    m_status[0]->setToolTip(line1);
    m_status[1]->setToolTip(line2);
}

void UpdateWindow::setGauge(qint64 maximum, qint64 value)
{
    // QProgressBar counts in int, so large sizes are divided down. For 5000000000 the scale is 2 +
    // 1 = 3 and the range ends at 1666666666; a value of 2500000000 then becomes 833333333.
    const qint64 scale = maximum > INT_MAX ? maximum / INT_MAX + 1 : 1;
    m_gauge->setRange(0, int(std::max<qint64>(maximum, 0) / scale));
    // The range must be set first, because the value is clamped to the new maximum.
    m_gauge->setValue(int(std::clamp<qint64>(value / scale, 0, m_gauge->maximum() > 0 ? m_gauge->maximum() : 0)));
}

QStringList UpdateWindow::values() const
{
    QStringList list;
    for (QLabel* l : m_values)
        list.append(l->text());
    return list;
}

QStringList UpdateWindow::status() const
{
    return {m_status[0]->text(), m_status[1]->text()};
}

void UpdateWindow::reject()
{
    // Runs the click handler, so onCancel is called before the window hides.
    m_cancel->click();
}

} // namespace qm
