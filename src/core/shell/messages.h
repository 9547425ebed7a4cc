#pragma once

// The message box and progress window contract of the core: every message goes
// through the host, and the progress window's cancel button clears
// ProgressRunning, which long operations test at their fixed points.

#include "core/host.h"

#include <QString>

namespace qm {

class Quillmark;

PressedButton MessageDlg(Quillmark& q, const QString& text, MessageKind kind, MessageButtons buttons);

// A save that failed, as an error box: language text messages 38, the reason
// (it names the file and gives the system's cause, "No space left on device"),
// and messages 39.
void ReportSaveFailure(Quillmark& q, const QString& reason);

// Opens the progress window and sets ProgressRunning.
void OpenProgress(Quillmark& q, const QString& text, int maximum);
void SetProgressDetail(Quillmark& q, const QString& text);
void SetGauge(Quillmark& q, int value);
void SetGaugeMaximum(Quillmark& q, int maximum);
void CloseProgress(Quillmark& q);
void ProcessMessages(Quillmark& q);

// The progress text of long operations: language text temporary 3, ": %d " with
// the percentage, then "%".
QString ProgressText(const Quillmark& q, int percent);
// Shows ProgressText in StatusPanel.
void ShowProgress(Quillmark& q, int percent);

} // namespace qm
