/*
 * Builds the texts of the status bar and puts them into its panels at a clock tick. ShowDate reads
 * the clock, the process's resident memory from /proc and the free pages from sysconf, and hands
 * plain values to formatting functions that touch no program state. While a job runs it also
 * derives the time left from q.RunStartTime and the gauge.
 */
#include "core/shell/status_clock.h"

#include "core/state/quillmark.h"
#include "platform/rounding.h"

#include <QFile>

#include <unistd.h>

namespace qm {

namespace {

constexpr double kMegabyte = 1024.0 * 1024.0;

std::uint64_t residentBytes()
{
    QFile statm(QStringLiteral("/proc/self/statm"));
    if (!statm.open(QIODevice::ReadOnly))
        return 0;
    const QList<QByteArray> fields = statm.readAll().split(' ');
    // The second field counts resident pages; with fewer fields, or when the file cannot be
    // opened, the result is 0 and the panel shows 0 MB.
    if (fields.size() < 2)
        return 0;
    return fields[1].toULongLong() * static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE));
}

std::uint64_t availableBytes()
{
    const long pages = ::sysconf(_SC_AVPHYS_PAGES);
    return pages > 0 ? static_cast<std::uint64_t>(pages) * static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE)) : 0;
}

} // namespace

QString ClockText(const QDateTime& now, const QLocale& locale)
{
    return u' ' + locale.toString(now, QStringLiteral("d MMMM yyyy   hh:mm"));
}

int ClockFieldWidth(const QString& clockText)
{
    return roundEven(clockText.size() * 5.75);
}

QString MemoryText(std::uint64_t resident, std::uint64_t freeBytes)
{
    return QStringLiteral(" %1 MB / %2 MB")
        .arg(roundEven64(static_cast<double>(resident) / kMegabyte))
        .arg(roundEven64(static_cast<double>(freeBytes) / kMegabyte));
}

std::optional<QString> TimeLeftText(qint64 elapsedMs, int done, int total)
{
    if (done <= 0)
        return std::nullopt;
    // With 10 of 55 steps done in 20000 ms a step takes 2000 ms, so 45 steps leave 90 s, shown as
    // " 01:30". Past an hour the minutes run on: 3700 s gives " 61:40".
    const long long perStep = roundEven64(static_cast<double>(elapsedMs) / done);
    const long long left = roundEven64(static_cast<double>(perStep) * (total - done) / 1000.0);
    if (left >= 60)
        return QStringLiteral(" %1:%2").arg(left / 60, 2, 10, QLatin1Char('0')).arg(left % 60, 2, 10, QLatin1Char('0'));
    return QStringLiteral(" 00:%1").arg(left, 2, 10, QLatin1Char('0'));
}

void ShowDate(Quillmark& q, int gaugeValue, int gaugeMaximum)
{
    q.DatePanel.setText(ClockText(QDateTime::currentDateTime()));
    q.RAMPanel.setText(MemoryText(residentBytes(), availableBytes()));
    if (q.ProgressRunning && gaugeValue > 0 && q.RunStartTime.isValid()) {
        const qint64 elapsed = q.RunStartTime.msecsTo(QDateTime::currentDateTime());
        if (const auto left = TimeLeftText(elapsed, gaugeValue, gaugeMaximum))
            q.StatusPanel.setText(*left);
    }
}

} // namespace qm
