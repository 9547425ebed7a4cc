#include "engine_fixture.h"

#include "core/engine/canvas_grid.h"
#include "core/engine/placement_search.h"
#include "core/engine/shape_fill.h"

#include <QPainter>

#include <algorithm>
#include <map>

namespace qm::test {
namespace {

class ShapeFillTest : public EngineFixture {
protected:
    void fill(bool fit, bool wholeShape, bool shrink)
    {
        q().CBFitShape.setChecked(fit);
        q().CBWholeShape.setChecked(wholeShape);
        q().CBShrinkFit.setChecked(shrink);
    }

    int largestPlacedSize()
    {
        int largest = 0;
        for (int n = 1; n <= q().PlacedCount; ++n)
            largest = std::max(largest, q().PlacedWords[static_cast<size_t>(n)].FontSize);
        return largest;
    }

    // The horizontal extent of all ink on the canvas, in pixels.
    std::pair<int, int> inkColumns()
    {
        int left = q().CanvasBitmap.width();
        int right = -1;
        for (int n = 1; n <= q().PlacedCount; ++n)
            for (int p : inkPixels(n)) {
                left = std::min(left, p % q().CanvasBitmap.width());
                right = std::max(right, p % q().CanvasBitmap.width());
            }
        return {left, right};
    }

    // A mask drawn in code: black, with the given white rectangles (in mask pixels).
    static QImage boxesMask(std::initializer_list<QRect> boxes)
    {
        QImage mask(877, 618, QImage::Format_ARGB32);
        mask.fill(0xFF000000u);
        QPainter p(&mask);
        for (const QRect& r : boxes)
            p.fillRect(r, Qt::white);
        return mask;
    }
};

TEST(ShrinkSizes, StepsOfAboutFifteenPercentDownToTheSmallestSize)
{
    struct Case {
        int size;
        int smallest;
        bool shrink;
        std::vector<int> sizes;
    };
    // Worked by hand: each step takes 85 % rounded, at least one point, and
    // never less than the smallest size.
    const Case cases[] = {
        {40, 8, true, {40, 34, 29, 25, 21, 18, 15, 13, 11, 9, 8}},
        {40, 8, false, {40}},
        {9, 8, true, {9, 8}},
        {8, 8, true, {8}},
        {5, 8, true, {5}},
        {4, 3, true, {4, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.size << " " << c.smallest << " " << c.shrink);
        EXPECT_EQ(ShrinkSizes(c.size, c.smallest, c.shrink), c.sizes);
    }
}

TEST(SettleSize, TheMeasuredStepsDecideAmongTheSizesNearTheTarget)
{
    // Step functions as tables: the size a step from each size goes to (a
    // size not listed stays). The estimates bring the size near; the
    // measured steps have the last word.
    using Steps = std::map<int, int>;
    struct Case {
        const char* name;
        Steps estimated;
        Steps drawn;
        int settled;
    };
    const Case cases[] = {
        {"estimates and measures agree", {{56, 30}, {30, 25}}, {}, 25},
        {"measured steps go up", {{56, 20}}, {{20, 22}}, 22},
        // From 33 the measured step lowers to 31, which it keeps; 32 is kept too.
        {"the largest kept size below a lowered one", {{56, 33}}, {{33, 31}}, 32},
        {"no kept size in between", {{56, 33}}, {{33, 31}, {32, 31}}, 31},
        {"back and forth ends at the smaller", {{56, 16}}, {{16, 15}, {15, 16}}, 15},
        {"estimates that swing stop after four steps", {{56, 40}, {40, 44}, {44, 40}}, {}, 44},
    };
    for (const Case& c : cases) {
        auto stepOf = [](const Steps& steps) {
            return [&steps](int size) {
                const auto found = steps.find(size);
                return found == steps.end() ? size : found->second;
            };
        };
        EXPECT_EQ(SettleSize(56, stepOf(c.estimated), stepOf(c.drawn)), c.settled) << c.name;
    }
}

TEST(SettleSize, ARoundOfThreeSizesEndsAtTheLargestKeptAndMeasuresEachOnce)
{
    // Measured: 39 goes up to 40, 40 down to 38, 38 up to 39.
    const std::map<int, int> measured{{39, 40}, {40, 38}, {38, 39}};
    std::map<int, int> times;
    const int settled = SettleSize(
        56, [](int size) { return size == 56 ? 39 : size; },
        [&](int size) {
            ++times[size];
            return measured.at(size);
        });
    EXPECT_EQ(settled, 39);
    for (const auto& [size, n] : times)
        EXPECT_EQ(n, 1) << size << " measured " << n << " times";
}

TEST(SizeCeiling, AWordNeverEndsLargerThanALargerWordEnded)
{
    SizeCeiling ceiling;
    EXPECT_EQ(ceiling.capFor(30), 30);
    ceiling.placed(30, 30); // placed at its own size: no limit
    EXPECT_EQ(ceiling.capFor(30), 30);
    ceiling.placed(40, 25);
    EXPECT_EQ(ceiling.capFor(40), 25);
    EXPECT_EQ(ceiling.capFor(30), 25);
    EXPECT_EQ(ceiling.capFor(20), 20);
    EXPECT_EQ(ceiling.capFor(50), 50) << "a word larger than the shrunk one keeps its size";
    ceiling.placed(20, 12);
    EXPECT_EQ(ceiling.capFor(20), 12);
    EXPECT_EQ(ceiling.capFor(30), 25);
    ceiling.clear();
    EXPECT_EQ(ceiling.capFor(20), 20);
}

TEST(NextPassBase, LowersByThePlacedShareDownToTwelveAndNeverRaises)
{
    struct Case {
        int base;
        int amount;
        int placed;
        int next;
    };
    // factor = min(placed / ((amount + placed) / 2), 0.975), worked by hand.
    const Case cases[] = {
        {56, 100, 80, 50},                     // 80 / 90: 49.8
        {20, 100, 20, 12},                     // 20 / 60: 6.7, raised to the floor of 12
        {12, 100, 100, 12}, {10, 100, 50, 10}, // a first scaling went below 12: the next pass must not start larger
        {5, 10, 1, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.base << " " << c.amount << " " << c.placed);
        EXPECT_EQ(NextPassBaseFontSize(c.base, c.amount, c.placed), c.next);
        EXPECT_LE(NextPassBaseFontSize(c.base, c.amount, c.placed), c.base);
    }
    // A larger first step: the share still rules when it is steeper.
    EXPECT_EQ(NextPassBaseFontSize(32, 300, 290, 0.91), 29); // 0.91: 29.1
    EXPECT_EQ(NextPassBaseFontSize(56, 100, 80, 0.91), 50);  // 80 / 90: 49.8
}

TEST(FurtherPassBase, AFittedSizeStepsByItsErrorOnceThenAtLeastAPointAndStopsAtTheFloor)
{
    struct Case {
        int base;
        int amount;
        int placed;
        bool fitted;
        int pass;
        std::optional<int> next;
    };
    const Case cases[] = {
        {32, 300, 290, true, 0, 29},           // after the first pass: 0.91
        {29, 300, 290, true, 1, 28},           // then 0.975 steps
        {32, 300, 290, false, 0, 31},          // not fitted: 0.975 from the first pass on
        {56, 100, 80, true, 0, 50},            // the placed share is steeper than 0.91
        {15, 300, 296, true, 2, 14},           // 14.6 rounds back to 15: a point less
        {15, 300, 296, false, 2, 15},          // not fitted: the same size again, as it always was
        {10, 984, 890, true, 0, std::nullopt}, // fitted below the floor: a further pass would repeat
        {12, 984, 890, true, 3, std::nullopt}, // at the floor
        {10, 984, 890, false, 0, 10},          // not fitted: passes go on at the floor, as they always did
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.base << " " << c.placed << "/" << c.amount << " fitted " << c.fitted
                                        << " pass " << c.pass);
        EXPECT_EQ(FurtherPassBaseFontSize(c.base, c.amount, c.placed, c.fitted, c.pass), c.next);
    }
}

TEST_F(ShapeFillTest, FitToShapeGrowsFewWordsToTheShape)
{
    // The whole shape is searched in both runs: the spiral's steps grow with
    // the words and would miss the places of a few very large ones.
    setText(zipfText(6));
    useMask(discMask(877, 618, 0.95));
    q().AmountBar.setPosition(6);
    fill(false, true, false);
    start();
    ASSERT_EQ(q().PlacedCount, 6);
    const int designLargest = largestPlacedSize();
    const auto [designLeft, designRight] = inkColumns();

    fill(true, true, false);
    start();
    ASSERT_EQ(q().PlacedCount, 6);
    EXPECT_GT(largestPlacedSize(), 2 * designLargest);
    // The disc is 587 pixels wide; the six words now span most of it.
    const auto [left, right] = inkColumns();
    EXPECT_GT(right - left, 400) << "without fitting: " << designRight - designLeft;
}

TEST_F(ShapeFillTest, FitToShapeFollowsTheCanvasSize)
{
    setText(zipfText(60));
    useMask(discMask(877, 618, 0.95));
    q().AmountBar.setPosition(60);
    fill(true, false, false);
    q().CanvasSizeBar.setPosition(1);
    start();
    const int small = largestPlacedSize();
    q().CanvasSizeBar.setPosition(3); // twice as wide and high
    start();
    const int large = largestPlacedSize();
    EXPECT_GT(large, small * 17 / 10);
    EXPECT_LT(large, small * 23 / 10);

    fill(false, false, false);
    q().CanvasSizeBar.setPosition(1);
    start();
    const int designSmall = largestPlacedSize();
    q().CanvasSizeBar.setPosition(3);
    start();
    EXPECT_EQ(largestPlacedSize(), designSmall) << "without fitting the sizes ignore the canvas";
}

TEST_F(ShapeFillTest, FitToShapeLetsManyLargeWordsFit)
{
    setText(zipfText(250));
    useMask(discMask(877, 618, 0.95));
    q().AmountBar.setPosition(250);
    q().FontSizeBar.setPosition(60); // three times the base: far too large
    start();
    const int design = q().PlacedCount;
    fill(true, false, false);
    start();
    EXPECT_GT(q().PlacedCount, design);
    EXPECT_GT(q().PlacedCount, 200);
}

TEST_F(ShapeFillTest, FitToShapeLeavesRoomForWordsPlacedTwice)
{
    // An amount above the number of distinct words places the largest words
    // a second time: the fitted size must leave room for them too, so about
    // as large a share of the words finds a place as with each word once.
    setText(zipfText(60));
    useMask(discMask(877, 618, 0.95));
    q().IncreaseAmount.setChecked(true);
    q().AmountBar.setMax(120);
    fill(true, false, false);
    q().AmountBar.setPosition(60);
    start();
    const double onceShare = q().PlacedCount / 60.0;
    q().AmountBar.setPosition(120);
    start();
    ASSERT_EQ(q().WordAmount, 120);
    EXPECT_GE(q().PlacedCount / 120.0, 0.8 * onceShare) << q().PlacedCount << " of 120 placed";
}

TEST_F(ShapeFillTest, SearchTheWholeShapeReachesBandsBeyondTheLargestRing)
{
    // Free only in a band along the top and one along the bottom. Long words
    // leave the canvas sideways long before the spiral's rings (in fine steps
    // at density 100) reach the bands.
    useMask(boxesMask({QRect(0, 0, 877, 74), QRect(0, 544, 877, 74)}));
    setText({QStringLiteral("kalomirenesurativo rutivosabedofaguka fagukalomirenesura"),
             QStringLiteral("nesurativosabedofa sabedofagukalomire")});
    q().SizeEngineBox.setItemIndex(4); // equal counts: every word at the base size
    q().ProbabilityBar.setPosition(100);
    q().DensityBar.setPosition(100);
    start();
    EXPECT_EQ(q().PlacedCount, 0);

    fill(false, true, false);
    start();
    EXPECT_GE(q().PlacedCount, 4) << "two words fit in each band";
    for (int n = 1; n <= q().PlacedCount; ++n) {
        const int y = q().PlacedWords[static_cast<size_t>(n)].Y;
        EXPECT_TRUE(y < 74 || y > 544) << n << " at " << y;
    }
}

TEST_F(ShapeFillTest, ShrinkToFitPlacesMoreWordsAndKeepsTheLargestLargest)
{
    useMask(boxesMask({QRect(330, 220, 220, 180)}));
    setText(zipfText(30));
    q().AmountBar.setPosition(30);
    q().SizeEngineBox.setItemIndex(5); // a frequency method: the size follows the count
    q().FontSizeBar.setPosition(40);
    start();
    const int design = q().PlacedCount;
    ASSERT_LT(design, 20);

    // Alone, and with the whole shape searched (the spiral never tries the
    // centre itself, so the largest word may find no place in so small a box).
    for (const bool wholeShape : {false, true}) {
        SCOPED_TRACE(wholeShape);
        fill(false, wholeShape, true);
        q().MinSizeBar.setPosition(6);
        start();
        EXPECT_GT(q().PlacedCount, design + 5);
        if (wholeShape) {
            EXPECT_GE(q().PlacedCount, 25);
        }
        // The headline words (the size follows the count; counts 30 down to
        // 1) keep their order of sizes and stay larger than every other word.
        std::map<int, int> sizeOfCount; // count -> placed size
        for (int n = 1; n <= q().PlacedCount; ++n) {
            const TPlaced& e = q().PlacedWords[static_cast<size_t>(n)];
            EXPECT_GE(e.FontSize, 6);
            sizeOfCount[e.Count] = e.FontSize;
        }
        ASSERT_TRUE(sizeOfCount.contains(30)) << "the most frequent word is placed";
        int previous = 0;
        int largestOther = 0;
        for (const auto& [count, size] : sizeOfCount) {
            if (count >= 27) {
                EXPECT_GE(size, previous) << "count " << count;
                EXPECT_GE(size, largestOther) << "count " << count;
                previous = size;
            } else {
                largestOther = std::max(largestOther, size);
            }
        }
    }

    // Every word is computed larger than 24 points: none is drawn smaller, and
    // what does not fit at 24 is given up.
    q().SizeRangeBar.setPosition(1);
    q().FontSizeBar.setPosition(60);
    q().MinSizeBar.setPosition(24);
    start();
    EXPECT_LT(q().PlacedCount, 30);
    for (int n = 1; n <= q().PlacedCount; ++n)
        EXPECT_GE(q().PlacedWords[static_cast<size_t>(n)].FontSize, 24);
}

TEST_F(ShapeFillTest, AllSettingsTogetherFillTheShapeEdgeToEdge)
{
    setText(zipfText(120));
    useMask(discMask(877, 618, 0.95));
    q().AmountBar.setPosition(120);
    // As the first start's project has it: packed tight, passes until every word fits.
    q().DensityBar.setPosition(100);
    q().OptimBox.setItemIndex(2);
    fill(true, true, true);
    start();
    EXPECT_EQ(q().PlacedCount, 120);
    // Nearly every 10 x 10 tile inside the disc holds ink.
    BuildOccupancyGrid(q());
    const QImage grid = q().OccupancyGrid;
    const int cell = q().CellSize;
    const int w = q().CanvasBitmap.width();
    std::vector<char> ink(static_cast<size_t>(w) * q().CanvasBitmap.height(), 0);
    for (int n = 1; n <= q().PlacedCount; ++n)
        for (int p : inkPixels(n))
            ink[static_cast<size_t>(p)] = 1;
    int inside = 0;
    int held = 0;
    for (int y = 0; y + 10 <= q().CanvasBitmap.height(); y += 10)
        for (int x = 0; x + 10 <= w; x += 10) {
            bool allFree = true;
            bool any = false;
            for (int v = y; v < y + 10; ++v)
                for (int u = x; u < x + 10; ++u) {
                    allFree &= grid.pixel(std::min(u / cell, grid.width() - 1),
                                          std::min(v / cell, grid.height() - 1)) != kBlockedCell;
                    any |= ink[static_cast<size_t>(v) * w + u] != 0;
                }
            if (allFree) {
                ++inside;
                held += any ? 1 : 0;
            }
        }
    ASSERT_GT(inside, 1000);
    EXPECT_GT(held * 100, inside * 85) << held << " of " << inside;
}

} // namespace
} // namespace qm::test
