#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>

#include <cstdint>
#include <optional>

namespace qm {

class Quillmark;

// The clock field: " d MMMM yyyy   hh:mm" (day without leading zero, the full
// month name of the locale, four-digit year, three blanks, hours and minutes).
QString ClockText(const QDateTime& now, const QLocale& locale = QLocale());
// Its width in pixels: the text's length times 5.75, rounded.
int ClockFieldWidth(const QString& clockText);
// The memory field: " %d MB / %d MB" with the program's resident size and the
// free physical memory, each in megabytes (rounded).
QString MemoryText(std::uint64_t residentBytes, std::uint64_t freeBytes);
// The time left of a long job after `elapsedMs` for `done` of `total` steps,
// " mm:ss" (" 00:ss" under a minute); empty before the first step.
std::optional<QString> TimeLeftText(qint64 elapsedMs, int done, int total);

// One tick of the status bar clock: refreshes DatePanel and RAMPanel, and
// StatusPanel's time left while a progress window is open.
void ShowDate(Quillmark& q, int gaugeValue, int gaugeMaximum);

} // namespace qm
