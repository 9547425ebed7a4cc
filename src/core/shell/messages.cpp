#include "core/shell/messages.h"

#include "core/state/quillmark.h"

#include <QStringList>

namespace qm {

PressedButton MessageDlg(Quillmark& q, const QString& text, MessageKind kind, MessageButtons buttons)
{
    return q.host().messageBox(text, kind, buttons);
}

void ReportSaveFailure(Quillmark& q, const QString& reason)
{
    QStringList lines{q.lang.messages(38).trimmed(), reason, q.lang.messages(39).trimmed()};
    lines.removeAll(QString());
    MessageDlg(q, lines.join(u'\r'), MessageKind::Error, MessageButtons::Ok);
}

void OpenProgress(Quillmark& q, const QString& text, int maximum)
{
    q.ProgressRunning = true;
    // A new job's gauge starts from nothing: the start time of an earlier run
    // must not count for it. The run sets the time again when its words start.
    q.RunStartTime = QDateTime();
    q.host().openProgress(text, maximum, [&q] {
        // The cancel button: the job notices the cleared flag at its next step.
        q.ProgressRunning = false;
        q.host().closeProgress();
    });
}

void SetProgressDetail(Quillmark& q, const QString& text)
{
    q.host().setProgressDetail(text);
}

void SetGauge(Quillmark& q, int value)
{
    q.host().setProgressValue(value);
}

void SetGaugeMaximum(Quillmark& q, int maximum)
{
    q.host().setProgressMaximum(maximum);
}

void CloseProgress(Quillmark& q)
{
    q.host().closeProgress();
}

void ProcessMessages(Quillmark& q)
{
    q.host().processMessages();
}

QString ProgressText(const Quillmark& q, int percent)
{
    return q.lang.temporary(3) + QStringLiteral(": %1 ").arg(percent) + u'%';
}

void ShowProgress(Quillmark& q, int percent)
{
    q.StatusPanel.setText(ProgressText(q, percent));
}

} // namespace qm
