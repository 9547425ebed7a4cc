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

// Base 56, range 3: Smin = round(56 / 6) = 9. With 50 words "Straight rank"
// has m = (56 - 9) / (1 - 50) = -47 / 49 = -0.959184, so word 25 gets
// -0.959184 x 25 + 56 + 0.959184 = 32.979592 (worked by hand).
TEST_F(WordSizingTest, StraightRankRunsFromBaseToSmallest)
{
    chooseCounts(std::vector<int>(50, 3));
    EXPECT_FLOAT_EQ(ComputeWordSize(q(), 56, 3, 3, 1), 56.0f);
    EXPECT_NEAR(ComputeWordSize(q(), 56, 3, 3, 50), 9.0f, 1e-4);
    EXPECT_NEAR(ComputeWordSize(q(), 56, 3, 3, 25), 32.979592f, 1e-4);
}

// Interior points of every curve, worked from the size formulas in double
// precision for base 56, range 3 (Smin 9) and five words counted 40, 30, 25,
// 12 and 10. Rank curves: g = 5, x = i. Frequency curves: g = 10 / 40 = 0.25,
// x = count / 40 (0.75, 0.625, 0.3 for words 2 to 4). For example "Straight
// rank", word 2: m = 47 / (1 - 5) = -11.75, size = -11.75 x 2 + 67.75 = 44.25;
// "Steepest rank", word 2: p = ln(9 / 56) / ln 5 = -1.135879, size = 56 x 2^p
// = 25.4832; "Steep freq.", word 4: k = ln(56 / 9) / 0.75 = 2.437503, size =
// e^(ln 56 - k) x e^(0.3 k) = 10.1665. The program computes in single
// precision, hence the tolerance.
TEST_F(WordSizingTest, EveryCurveAtItsInteriorPoints)
{
    chooseCounts({40, 30, 25, 12, 10});
    const struct {
        int method;
        float word2, word3, word4;
    } kCurves[] = {
        {0, 25.4832f, 16.0781f, 11.5963f}, // "Steepest rank": power law
        {1, 35.7582f, 23.9175f, 15.5164f}, // "Steep rank": logarithm
        {2, 35.4570f, 22.4499f, 14.2144f}, // "Curved rank": exponential
        {3, 44.2500f, 32.5000f, 20.7500f}, // "Straight rank": line
        {4, 40.3333f, 32.5000f, 12.1333f}, // "Steepest freq.": line
        {5, 30.4467f, 22.4499f, 10.1665f}, // "Steep freq.": exponential
        {6, 46.2466f, 40.0653f, 15.1813f}, // "Curved freq.": logarithm
        {7, 38.3203f, 30.1309f, 11.4462f}, // "Straight freq.": power law
    };
    for (const auto& c : kCurves) {
        SCOPED_TRACE(c.method);
        EXPECT_NEAR(ComputeWordSize(q(), 56, 3, c.method, 1), 56.0f, 1e-3);
        EXPECT_NEAR(ComputeWordSize(q(), 56, 3, c.method, 2), c.word2, 2e-3);
        EXPECT_NEAR(ComputeWordSize(q(), 56, 3, c.method, 3), c.word3, 2e-3);
        EXPECT_NEAR(ComputeWordSize(q(), 56, 3, c.method, 4), c.word4, 2e-3);
        EXPECT_NEAR(ComputeWordSize(q(), 56, 3, c.method, 5), 9.0f, 1e-3);
    }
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
