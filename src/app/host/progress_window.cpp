/*
 * Shows the state of a running job in a fixed-size dialog that does not block the other windows.
 * Each job begins with start, which resets texts, gauge and cancel callback, and then feeds in the
 * detail line and values. The button and QDialog's reject both lead to one click handler, which
 * runs the callback and hides the window.
 */
#include "app/host/progress_window.h"

#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <algorithm>

namespace qm {

ProgressWindow::ProgressWindow(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      m_text(new QLabel(this)), m_detail(new QLabel(this)), m_gauge(new QProgressBar(this)),
      m_cancel(new QPushButton(this))
{
    setObjectName(QStringLiteral("ProgressWindow"));
    setFixedSize(550, 120);
    setModal(false);
    // The design's fixed layout. A long main line is not wrapped: it runs on
    // past the right edge.
    m_text->setGeometry(24, 16, 400, 20);
    m_text->setWordWrap(false);
    m_gauge->setGeometry(25, 48, 500, 16);
    m_gauge->setTextVisible(false);
    m_detail->setGeometry(24, 84, 500, 20);
    m_cancel->setGeometry(440, 12, 85, 25);
    connect(m_cancel, &QPushButton::clicked, this, [this] {
        // The callback may close this window; keep it alive while it runs.
        const auto cancel = m_onCancel;
        if (cancel)
            cancel();
        hide();
    });
}

void ProgressWindow::start(const QString& title, const QString& text, const QString& cancelCaption, int maximum,
                           std::function<void()> cancel)
{
    setWindowTitle(title);
    m_text->setText(text);
    // The label grows with a long text but keeps at least 400 pixels, so a short text after a long
    // one gets the design width back.
    m_text->resize(std::max(400, m_text->sizeHint().width()), m_text->height());
    m_detail->clear();
    m_cancel->setText(cancelCaption.isEmpty() ? tr("Cancel") : cancelCaption);
    // A maximum of 0 or less gives the range 0 to 0, which Qt shows as a busy bar.
    m_gauge->setRange(0, std::max(0, maximum));
    m_gauge->setValue(0);
    m_onCancel = std::move(cancel);
    show();
    raise();
}

void ProgressWindow::setDetail(const QString& text)
{
    m_detail->setText(text);
}

void ProgressWindow::setMaximum(int maximum)
{
    m_gauge->setMaximum(std::max(0, maximum));
}

void ProgressWindow::setValue(int value)
{
    // QProgressBar ignores a value outside its range, so 120 of 100 is cut to 100.
    m_gauge->setValue(std::clamp(value, 0, m_gauge->maximum()));
}

int ProgressWindow::value() const
{
    return m_gauge->value();
}

int ProgressWindow::maximum() const
{
    return m_gauge->maximum();
}

void ProgressWindow::reject()
{
    // A click on a disabled button does nothing, so disabling it also stops Escape.
    m_cancel->click();
}

} // namespace qm
