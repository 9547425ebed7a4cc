#include "engine_fixture.h"

#include "core/engine/word_sizing.h"

#include <cmath>

namespace qm::test {
namespace {

class WordSizingTest : public EngineFixture {
protected:
    void chooseCounts(const std::vector<int>& counts)
    {
        q().WordAmount = static_cast<int>(counts.size());
        q().ChosenCounts.assign(1, 0);
        q().ChosenCounts.insert(q().ChosenCounts.end(), counts.begin(), counts.end());
        q().ChosenWords.assign(counts.size() + 1, QStringLiteral("word"));
    }
};

TEST_F(WordSizingTest, StraightRankRunsFromBaseToSmallest)
{
    chooseCounts(std::vector<int>(50, 3));
    EXPECT_FLOAT_EQ(ComputeWordSize(q(), 56, 3, 3, 1), 56.0f);
    EXPECT_NEAR(ComputeWordSize(q(), 56, 3, 3, 50), 9.0f, 1e-4);
    const float m = (56.0f - 9.0f) / (1.0f - 50.0f);
    EXPECT_FLOAT_EQ(ComputeWordSize(q(), 56, 3, 3, 25), m * 25.0f + (56.0f - m));
}

TEST_F(WordSizingTest, EveryCurveMeetsBothEnds)
{
    chooseCounts({40, 30, 25, 12, 10});
    for (int method = 0; method < 8; ++method) {
        SCOPED_TRACE(method);
        EXPECT_NEAR(ComputeWordSize(q(), 56, 3, method, 1), 56.0f, 1e-3);
        EXPECT_NEAR(ComputeWordSize(q(), 56, 3, method, 5), 9.0f, 1e-3);
        const float mid = ComputeWordSize(q(), 56, 3, method, 3);
        EXPECT_GT(mid, 9.0f);
        EXPECT_LT(mid, 56.0f);
    }
    // "Steepest freq.": the line through (1, 56) and (0.25, 9) at x = 0.625.
    const float m = (56.0f - 9.0f) / (1.0f - 0.25f);
    EXPECT_NEAR(ComputeWordSize(q(), 56, 3, 4, 3), m * 0.625f + (56.0f - m), 1e-3);
}

TEST_F(WordSizingTest, SmallestSizeFollowsTheRange)
{
    chooseCounts({9, 1});
    EXPECT_NEAR(ComputeWordSize(q(), 56, 1, 3, 2), 14.0f, 1e-4);
    EXPECT_NEAR(ComputeWordSize(q(), 56, 5, 3, 2), 7.0f, 1e-4);
}

TEST_F(WordSizingTest, EqualCountsAndSingleWordsGiveTheBase)
{
    chooseCounts({7, 7, 7});
    for (int method = 4; method < 8; ++method)
        EXPECT_FLOAT_EQ(ComputeWordSize(q(), 56, 3, method, 3), 56.0f) << method;
    chooseCounts({7});
    for (int method = 0; method < 8; ++method)
        EXPECT_FLOAT_EQ(ComputeWordSize(q(), 56, 3, method, 1), 56.0f) << method;
}

TEST_F(WordSizingTest, RandomSizesAreWholeNumbersBelowTheBase)
{
    chooseCounts({3, 2, 1});
    std::set<int> seen;
    for (int k = 0; k < 200; ++k) {
        const float s = ComputeWordSize(q(), 12, 3, 8, 2);
        EXPECT_EQ(s, std::floor(s));
        seen.insert(static_cast<int>(s));
    }
    EXPECT_EQ(seen, (std::set<int>{8, 9, 10, 11}));
}

TEST_F(WordSizingTest, AmountBeyondTheCountsStaysDefined)
{
    chooseCounts({20, 10, 5});
    q().WordAmount = 9; // "Override amount" beyond the filled counts
    for (int method = 4; method < 8; ++method)
        EXPECT_TRUE(std::isfinite(ComputeWordSize(q(), 56, 3, method, 2))) << method;
}

TEST(ShellSort, SortsByKeyLikeTheGapSequenceDoes)
{
    std::vector<long long> key = {0, 5, 3, 9, 3, 1, 8, 3, 2, 7, 6, 0, 4, 11, 10};
    std::vector<int> pay(key.size());
    for (size_t k = 0; k < pay.size(); ++k)
        pay[k] = static_cast<int>(k);
    ShellSortByKey(key, pay, 14);
    EXPECT_TRUE(std::is_sorted(key.begin() + 1, key.end()));
    EXPECT_EQ(key[0], 0);
    EXPECT_EQ(pay[0], 0);
    // Equal keys 3 (entries 2, 4, 7): the gap-4 pass moves 7 ahead of 4 (not stable).
    EXPECT_EQ(std::vector<int>(pay.begin() + 4, pay.begin() + 7), (std::vector<int>{2, 7, 4}));
}

TEST_F(WordSizingTest, OrderByAreaPutsTheLargestFirstAndNoneKeepsTheList)
{
    q().ChosenWords = {QString(), QStringLiteral("ab"), QStringLiteral("a much longer word"), QStringLiteral("mid")};
    q().ChosenCounts = {0, 3, 3, 3};
    q().WordAmount = 3;
    q().OptimBox.setItemIndex(1);
    q().SizeEngineBox.setItemIndex(4); // equal counts: every word at the base size
    EXPECT_GT(OrderWordsByArea(q()), 0);
    EXPECT_EQ(q().PlacementOrder, (std::vector<int>{0, 2, 3, 1}));
    q().OptimBox.setItemIndex(0);
    EXPECT_EQ(OrderWordsByArea(q()), 0);
    EXPECT_EQ(q().PlacementOrder, (std::vector<int>{0, 1, 2, 3}));
}

} // namespace
} // namespace qm::test
