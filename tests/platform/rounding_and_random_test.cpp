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

TEST(LcgRandom, FollowsTheLinearCongruentialRule)
{
    LcgRandom r;
    r.setSeed(0);
    // seed := seed * 134775813 + 1; Random(N) := (seed * N) div 2^32 on the new seed.
    EXPECT_EQ(r.random(1000), 0); // seed 1
    EXPECT_EQ(r.seed(), 1u);
    const std::uint32_t expectedSeed = 1u * 134775813u + 1u;
    const int expected = static_cast<int>((static_cast<std::uint64_t>(expectedSeed) * 1000u) >> 32);
    EXPECT_EQ(r.random(1000), expected);
    EXPECT_EQ(r.seed(), expectedSeed);
}

TEST(LcgRandom, StaysInRangeAndZeroForEmptyRange)
{
    LcgRandom r;
    r.setSeed(12345);
    for (int i = 0; i < 10000; ++i) {
        const int v = r.random(7);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 7);
    }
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
