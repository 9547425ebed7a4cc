/*
 * Pins the rounding helper and the random generator to exact results. The first test runs a table
 * through roundEven(), and the others drive LcgRandom through setSeed(), random() and seed(), or
 * through fixSeed() and seedFromClock(). The generator's whole visible state is its seed, so one
 * expected value and one expected seed per call fix the sequence.
 */
#include "platform/lcg_random.h"
#include "platform/rounding.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

TEST(RoundEven, HalvesGoToTheEvenNeighbour)
{
    const struct {
        double x;
        int expected;
    } kCases[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {-3.5, -4}, {0.5, 0}, {1.5, 2}, {16.5, 16}, {93.5, 94},
                  {2.4999, 2}, {2.5001, 3}, {-0.4, 0}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(roundEven(c.x), c.expected);
    }
}

// seed := seed x 134775813 + 1 (mod 2^32); Random(N) := (seed x N) div 2^32
// on the new seed. From seed 0, worked with exact integer arithmetic:
//   seed 1:          1 x 1000 div 2^32 = 0
//   seed 134775814:  134775814000 / 4294967296 = 31.38 -> 31
//   seed 3698175007 (134775814 x 134775813 + 1 mod 2^32): x 100 -> 86.10 -> 86
//   seed 870078620:  x 7 -> 1.42 -> 1
//   seed 1172187917: x 1000 -> 272.92 -> 272
TEST(LcgRandom, FollowsTheLinearCongruentialRule)
{
    LcgRandom r;
    r.setSeed(0);
    const struct {
        int n;
        std::uint32_t seed;
        int value;
    } kSteps[] = {
        {1000, 1u, 0}, {1000, 134775814u, 31}, {100, 3698175007u, 86}, {7, 870078620u, 1}, {1000, 1172187917u, 272}};
    for (const auto& step : kSteps) {
        SCOPED_TRACE(step.seed);
        EXPECT_EQ(r.random(step.n), step.value);
        // random() advances the seed before deriving its value, so the seed read here belongs to
        // the draw just made: 134775814 goes with 31, not with the next row.
        EXPECT_EQ(r.seed(), step.seed);
    }
}

TEST(LcgRandom, StaysInRangeAndZeroForEmptyRange)
{
    LcgRandom r;
    r.setSeed(12345);
    for (int i = 0; i < 10000; ++i) {
        const int v = r.random(7);
        // ASSERT ends the test at the first bad draw instead of reporting up to 10000 of them.
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 7);
    }
    // Zero and negative bounds both give 0.
    EXPECT_EQ(r.random(0), 0);
    EXPECT_EQ(r.random(-5), 0);
}

TEST(LcgRandom, FixedSeedMakesClockSeedingRepeatableButVarying)
{
    LcgRandom a;
    LcgRandom b;
    a.fixSeed(42);
    b.fixSeed(42);
    a.seedFromClock();
    b.seedFromClock();
    EXPECT_EQ(a.random(1000000), b.random(1000000));
    const std::uint32_t first = a.seed();
    a.seedFromClock();
    EXPECT_NE(a.seed(), first) << "consecutive clock seedings must not repeat the sequence";
}

} // namespace
} // namespace qm
