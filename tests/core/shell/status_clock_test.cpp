/*
 * Checks the status bar texts with fixed inputs: date and time by locale, time left from the
 * progress so far, and memory in whole megabytes.
 */
#include "core/shell/status_clock.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

TEST(StatusClock, ClockTextAndWidth)
{
    const QDateTime t(QDate(2024, 3, 5), QTime(9, 7));
    const QString text = ClockText(t, QLocale(QLocale::English, QLocale::UnitedKingdom));
    EXPECT_EQ(text, " 5 March 2024   09:07");
    // 21 times 5.75 is 120.75, rounded up to 121.
    EXPECT_EQ(ClockFieldWidth(text), 121) << "21 characters times 5.75";
    EXPECT_EQ(ClockText(t, QLocale(QLocale::German, QLocale::Germany)), " 5 März 2024   09:07");
}

TEST(StatusClock, TimeLeft)
{
    // Time left is elapsed / done * (total - done): 10 s for 50 of 200 leaves 150 * 0.2 s = 30 s.
    const struct {
        qint64 elapsedMs;
        int done;
        int total;
        const char* expected;
    } kCases[] = {
        {10000, 50, 200, " 00:30"},
        {10000, 10, 200, " 03:10"},
        {1000, 1, 61, " 01:00"},
        {0, 5, 5, " 00:00"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.expected);
        EXPECT_EQ(TimeLeftText(c.elapsedMs, c.done, c.total), QString::fromLatin1(c.expected));
    }
    // With nothing done there is no rate to reckon with, so no text comes back.
    EXPECT_FALSE(TimeLeftText(5000, 0, 100).has_value());
}

TEST(StatusClock, MemoryInMegabytes)
{
    // 150 MB and 600 KB are about 150.59 MB, rounded to 151.
    EXPECT_EQ(MemoryText(150 * 1024 * 1024 + 600 * 1024, 8ull * 1024 * 1024 * 1024), " 151 MB / 8192 MB");
}

} // namespace
} // namespace qm
