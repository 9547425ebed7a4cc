#pragma once

// The message box and progress window contract of the core: every message goes
// through the host, and the progress window's cancel button clears
// ProgressRunning, which long operations test at their fixed points.

#include "core/host.h"

#include <QString>

namespace qm {

class Quillmark;

PressedButton MessageDlg(Quillmark& q, const QString& text, MessageKind kind, MessageButtons buttons);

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
