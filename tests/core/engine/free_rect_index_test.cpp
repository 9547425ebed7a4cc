#include "core/engine/free_rect_index.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>

namespace qm::test {
namespace {

// Every top-left cell of a free w x h rectangle inside the limits, row by row,
// found by looking at every cell of every rectangle.
std::vector<QPoint> bruteFreePlaces(const std::vector<std::uint8_t>& cells, int width, int height, int w, int h,
                                    QRect limits)
{
    std::vector<QPoint> places;
    for (int y = 0; y + h <= height; ++y)
        for (int x = 0; x + w <= width; ++x) {
            if (!limits.contains(x, y))
                continue;
            bool free = true;
            for (int v = y; v < y + h && free; ++v)
                for (int u = x; u < x + w && free; ++u)
                    free = cells[static_cast<size_t>(v) * width + u] == 0;
            if (free)
                places.emplace_back(x, y);
        }
    return places;
}

std::vector<std::uint8_t> randomCells(int width, int height, double blocked, unsigned seed)
{
    std::mt19937 gen(seed);
    std::bernoulli_distribution block(blocked);
    std::vector<std::uint8_t> cells(static_cast<size_t>(width) * height);
    for (std::uint8_t& c : cells)
        c = block(gen) ? 1 : 0;
    return cells;
}

TEST(FreeRectIndex, FindsEveryFreeRectangleAsALookAtEveryCellDoes)
{
    struct Case {
        int w;
        int h;
        double blocked;
    };
    // Widths across the 64-cell words of a row, and rectangles that reach them.
    const Case cases[] = {{1, 1, 0.5},    {3, 2, 0.1},   {7, 5, 0.02}, {64, 1, 0.005},
                          {70, 3, 0.001}, {150, 1, 0.0}, {5, 40, 0.0}, {2, 2, 0.3}};
    const int width = 150;
    const int height = 40;
    unsigned seed = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << " x " << c.h << " blocked " << c.blocked);
        const std::vector<std::uint8_t> cells = randomCells(width, height, c.blocked, seed++);
        FreeRectIndex index;
        index.rebuild(cells, width, height);
        const QRect all(0, 0, width, height);
        EXPECT_EQ(index.freePlaces(c.w, c.h, 0, width - 1, 0, height - 1),
                  bruteFreePlaces(cells, width, height, c.w, c.h, all));
        const QRect part(10, 5, 100, 20); // columns 10..109, rows 5..24
        EXPECT_EQ(index.freePlaces(c.w, c.h, 10, 109, 5, 24), bruteFreePlaces(cells, width, height, c.w, c.h, part));
    }
}

// Places drawn by number: the k-th place is the k-th that a look at every
// cell finds, whether or not the places were counted within the same limits.
TEST(FreeRectIndex, ReadsRowsOfEveryWidth)
{
    // Rows are read eight cells at a time with the rest one by one: widths
    // around every multiple of eight and of 64, blocked cells at any place.
    unsigned seed = 11;
    for (int width = 1; width <= 140; ++width) {
        SCOPED_TRACE(width);
        const int height = 3;
        const std::vector<std::uint8_t> cells = randomCells(width, height, 0.3, seed++);
        FreeRectIndex index;
        index.rebuild(cells, width, height);
        const QRect all(0, 0, width, height);
        for (const QSize size : {QSize(1, 1), QSize(3, 1), QSize(9, 2)})
            EXPECT_EQ(index.freePlaces(size.width(), size.height(), 0, width - 1, 0, height - 1),
                      bruteFreePlaces(cells, width, height, size.width(), size.height(), all))
                << size.width() << "x" << size.height();
    }
}

TEST(FreeRectIndex, CountsAndNumbersThePlacesAsALookAtEveryCellDoes)
{
    const int width = 150;
    const int height = 40;
    const std::vector<std::uint8_t> cells = randomCells(width, height, 0.05, 7);
    FreeRectIndex index;
    index.rebuild(cells, width, height);
    ASSERT_TRUE(index.prepare(3, 2));
    for (const QRect limits : {QRect(0, 0, width, height), QRect(10, 5, 100, 20), QRect(70, 30, 5, 1)}) {
        SCOPED_TRACE(testing::Message() << limits.x() << "," << limits.y() << " " << limits.width() << "x"
                                        << limits.height());
        const std::vector<QPoint> expected = bruteFreePlaces(cells, width, height, 3, 2, limits);
        ASSERT_FALSE(expected.empty());
        const QRect other(0, 0, 20, 20);
        index.countIn(other); // counted within other limits: placeAt must not use those counts
        for (size_t k = 0; k < expected.size(); k += 7)
            EXPECT_EQ(index.placeAt(limits, static_cast<int>(k)), expected[k]) << k;
        EXPECT_EQ(index.countIn(limits), static_cast<int>(expected.size()));
        for (size_t k = 0; k < expected.size(); ++k)
            EXPECT_EQ(index.placeAt(limits, static_cast<int>(k)), expected[k]) << k;
    }
}

TEST(FreeRectIndex, FollowsBlockedRowsAndRemembersSizesThatFitNowhere)
{
    const int width = 100;
    const int height = 10;
    std::vector<std::uint8_t> cells(static_cast<size_t>(width) * height, 0);
    for (int x = 0; x < width; ++x)
        cells[static_cast<size_t>(5) * width + x] = 1; // row 5 blocked: free bands of 5 and 4 rows
    FreeRectIndex index;
    index.rebuild(cells, width, height);
    EXPECT_EQ(index.freePlaces(100, 5, 0, 99, 0, 9), std::vector<QPoint>{QPoint(0, 0)});
    EXPECT_FALSE(index.knownFull(100, 5));
    EXPECT_TRUE(index.freePlaces(10, 6, 0, 99, 0, 9).empty());
    EXPECT_TRUE(index.knownFull(10, 6));
    EXPECT_TRUE(index.knownFull(20, 7)) << "a larger rectangle cannot fit either";
    EXPECT_FALSE(index.knownFull(9, 6));

    // Places outside the limits still count as room: nothing is remembered.
    EXPECT_TRUE(index.freePlaces(3, 3, 0, 99, 8, 9).empty());
    EXPECT_FALSE(index.knownFull(3, 3));

    for (int x = 0; x < width; ++x)
        cells[static_cast<size_t>(2) * width + x] = 1;
    index.refreshRows(cells, 2, 2);
    EXPECT_TRUE(index.freePlaces(1, 3, 0, 99, 0, 4).empty());
    EXPECT_EQ(index.freePlaces(1, 2, 0, 0, 0, 9), (std::vector<QPoint>{{0, 0}, {0, 3}, {0, 6}, {0, 7}, {0, 8}}));

    index.rebuild(cells, width, height);
    EXPECT_FALSE(index.knownFull(10, 6)) << "a rebuilt grid forgets what found no room";
}

// Random footprints of runs: rows of one or two runs, some rows empty, runs
// as long as the words of a row and longer than the span levels.
std::vector<FootprintRun> randomRuns(int rows, int longest, unsigned seed)
{
    std::mt19937 gen(seed);
    std::vector<FootprintRun> runs;
    for (int row = 0; row < rows; ++row) {
        if (gen() % 5 == 0)
            continue;
        const int first = static_cast<int>(gen() % 8);
        const int last = first + static_cast<int>(gen() % static_cast<unsigned>(longest));
        runs.push_back({row, first, last});
        if (gen() % 3 == 0)
            runs.push_back({row, last + 2, last + 2 + static_cast<int>(gen() % 4)});
    }
    return runs;
}

// The places where the footprint fits, by testing every place with the
// placement's own per-place test, keeping only footprints inside the grid.
std::vector<QPoint> bruteFits(const std::vector<std::uint8_t>& cells, int width, int height,
                              const std::vector<FootprintRun>& runs, QRect limits)
{
    OccupancyIndex occupancy;
    occupancy.rebuild(cells, width, height);
    std::vector<QPoint> places;
    for (int y = limits.top(); y <= limits.bottom(); ++y)
        for (int x = limits.left(); x <= limits.right(); ++x) {
            const bool inside = std::all_of(runs.begin(), runs.end(), [&](const FootprintRun& r) {
                return r.row + y < height && r.last + x < width;
            });
            if (inside && occupancy.fits(runs, x, y))
                places.emplace_back(x, y);
        }
    return places;
}

std::vector<QPoint> fitPlaces(const FreeRectIndex& index, const std::vector<FootprintRun>& runs,
                              std::optional<QPoint> preparedAt, QRect limits, QRect skip = QRect())
{
    const int words = (limits.width() + 63) / 64;
    // The search hands in the memory of its last window: every bit of a
    // place left out must be cleared, whatever the memory held.
    std::vector<std::uint64_t> bits(static_cast<size_t>(words) * limits.height() + 5, ~std::uint64_t{0});
    index.fitsIn(runs, preparedAt, limits, bits, skip);
    EXPECT_EQ(bits.size(), static_cast<size_t>(words) * limits.height());
    std::vector<QPoint> places;
    for (size_t w = 0; w < bits.size(); ++w)
        for (int b = 0; b < 64; ++b)
            if ((bits[w] >> b) & 1)
                places.emplace_back(limits.left() + 64 * static_cast<int>(w % words) + b,
                                    limits.top() + static_cast<int>(w / words));
    return places;
}

// The set of fitting places worked out on bit rows is the set the per-place
// test accepts, with and without the solid core prepared first, within the
// whole grid and within parts of it that start and end inside a word. The
// large grid is worked out by two threads.
TEST(FreeRectIndex, FitsAFootprintWhereThePerPlaceTestDoes)
{
    struct Case {
        int rows;
        int longest;
        double blocked;
    };
    const Case cases[] = {{1, 1, 0.3}, {4, 6, 0.02}, {6, 70, 0.002}, {9, 140, 0.0}, {12, 20, 0.01}, {3, 3, 0.2}};
    unsigned seed = 11;
    for (const QSize grid : {QSize(200, 50), QSize(1000, 300)}) {
        for (const Case& c : cases) {
            const int width = grid.width();
            const int height = grid.height();
            SCOPED_TRACE(testing::Message() << width << "x" << height << " grid, " << c.rows << " rows up to "
                                            << c.longest << ", blocked " << c.blocked);
            const std::vector<std::uint8_t> cells = randomCells(width, height, c.blocked, seed);
            const std::vector<FootprintRun> runs = randomRuns(c.rows, c.longest, seed++);
            ASSERT_FALSE(runs.empty());
            FreeRectIndex index;
            index.rebuild(cells, width, height);
            const QRect core = SolidCore(runs);
            const bool coreFits = index.prepare(core.width(), core.height());
            for (const QRect limits : {QRect(0, 0, width, height), QRect(37, 3, 100, 30), QRect(130, 20, 2, 1)}) {
                SCOPED_TRACE(testing::Message()
                             << limits.x() << "," << limits.y() << " " << limits.width() << "x" << limits.height());
                const std::vector<QPoint> expected = bruteFits(cells, width, height, runs, limits);
                EXPECT_EQ(fitPlaces(index, runs, std::nullopt, limits), expected);
                if (coreFits)
                    EXPECT_EQ(fitPlaces(index, runs, core.topLeft(), limits), expected);
                else
                    EXPECT_TRUE(expected.empty());
                // Places already looked at may be left out, and only those.
                const QRect skip(60, 8, 100, 12); // columns 60 to 159, rows 8 to 19
                const std::vector<QPoint> skipped = fitPlaces(index, runs, std::nullopt, limits, skip);
                // Both lists run row by row, so a place is looked up by halving.
                auto holds = [](const std::vector<QPoint>& list, QPoint p) {
                    return std::binary_search(list.begin(), list.end(), p, [](QPoint a, QPoint b) {
                        return a.y() != b.y() ? a.y() < b.y() : a.x() < b.x();
                    });
                };
                for (const QPoint& p : skipped)
                    EXPECT_TRUE(holds(expected, p)) << p.x() << "," << p.y();
                for (const QPoint& p : expected) {
                    if (!skip.contains(p)) {
                        EXPECT_TRUE(holds(skipped, p)) << p.x() << "," << p.y();
                    }
                }
                // With the limits from column 0, columns 64 to 127 are a word wholly inside.
                const bool insideWords =
                    limits.left() == 0 && std::any_of(expected.begin(), expected.end(), [](QPoint p) {
                        return p.x() >= 64 && p.x() <= 127 && p.y() >= 8 && p.y() <= 19;
                    });
                if (insideWords) {
                    EXPECT_LT(skipped.size(), expected.size()) << "a word wholly inside is not worked out";
                }
            }
        }
    }
}

// After a word is marked, the fit set follows the refreshed rows.
TEST(FreeRectIndex, FitsFollowBlockedRows)
{
    const int width = 130;
    const int height = 8;
    std::vector<std::uint8_t> cells(static_cast<size_t>(width) * height, 0);
    const std::vector<FootprintRun> bar{{0, 0, 99}, {1, 0, 99}}; // 100 x 2 cells: longer than a word
    FreeRectIndex index;
    index.rebuild(cells, width, height);
    const QRect all(0, 0, width, height);
    EXPECT_EQ(fitPlaces(index, bar, std::nullopt, all).size(), static_cast<size_t>(31 * 7));
    cells[static_cast<size_t>(3) * width + 64] = 1; // one cell at the start of row 3's second word
    index.refreshRows(cells, 3, 3);
    EXPECT_EQ(fitPlaces(index, bar, std::nullopt, all), bruteFits(cells, width, height, bar, all));
    EXPECT_EQ(fitPlaces(index, bar, std::nullopt, all).size(), static_cast<size_t>(31 * 5));
}

// The largest area of a rectangle of covered cells, by trying every rectangle.
long long bruteLargestCore(const std::vector<std::uint8_t>& filled, int width, int height)
{
    long long best = 0;
    for (int y0 = 0; y0 < height; ++y0)
        for (int x0 = 0; x0 < width; ++x0)
            for (int y1 = y0; y1 < height; ++y1)
                for (int x1 = x0; x1 < width; ++x1) {
                    bool all = true;
                    for (int y = y0; y <= y1 && all; ++y)
                        for (int x = x0; x <= x1 && all; ++x)
                            all = filled[static_cast<size_t>(y) * width + x] != 0;
                    if (all)
                        best = std::max(best, static_cast<long long>(x1 - x0 + 1) * (y1 - y0 + 1));
                }
    return best;
}

TEST(SolidCore, IsTheLargestCoveredRectangle)
{
    EXPECT_TRUE(SolidCore({}).isEmpty());
    EXPECT_EQ(SolidCore({{0, 0, 4}}), QRect(0, 0, 5, 1));
    // XXX...
    // XXXXXX
    // XXXXXX
    // ....XX
    EXPECT_EQ(SolidCore({{0, 0, 2}, {1, 0, 5}, {2, 0, 5}, {3, 4, 5}}), QRect(0, 1, 6, 2));

    std::mt19937 gen(3);
    for (int round = 0; round < 40; ++round) {
        const int width = 3 + static_cast<int>(gen() % 9);
        const int height = 2 + static_cast<int>(gen() % 6);
        std::vector<std::uint8_t> filled(static_cast<size_t>(width) * height);
        std::vector<QPoint> cells;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (gen() % 4 != 0) {
                    filled[static_cast<size_t>(y) * width + x] = 1;
                    cells.emplace_back(x, y);
                }
        const QRect core = SolidCore(FootprintRuns(cells));
        SCOPED_TRACE(round);
        EXPECT_EQ(static_cast<long long>(core.width()) * core.height(), bruteLargestCore(filled, width, height));
        for (int y = core.top(); y <= core.bottom(); ++y)
            for (int x = core.left(); x <= core.right(); ++x)
                EXPECT_EQ(filled[static_cast<size_t>(y) * width + x], 1) << x << "," << y;
    }
}

// The placement blocks a word's cells and re-reads only the rows and columns
// it touched: both indexes must then answer as if built afresh. Grids of 200
// columns (four words of bits a row, the last one short) take rectangles at
// the words' edges and across them.
TEST(FreeRectIndex, RereadingTheChangedColumnsAnswersAsARebuiltIndex)
{
    constexpr int kWidth = 200;
    constexpr int kHeight = 24;
    std::mt19937 random(11);
    auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    std::vector<std::uint8_t> cells(static_cast<size_t>(kWidth) * kHeight, 0);
    FreeRectIndex rects;
    rects.rebuild(cells, kWidth, kHeight);
    OccupancyIndex index;
    index.rebuild(cells, kWidth, kHeight);
    const std::vector<FootprintRun> footprint{{0, 0, 2}, {1, 1, 5}, {2, 0, 0}};
    for (int round = 0; round < 40; ++round) {
        const int x0 = round % 4 == 0 ? 64 * pick(4) - pick(2) : pick(kWidth);
        const int x1 = std::min(kWidth - 1, std::max(0, x0) + pick(round % 3 == 0 ? 90 : 6));
        const int y0 = pick(kHeight);
        const int y1 = std::min(kHeight - 1, y0 + pick(4));
        for (int y = y0; y <= y1; ++y)
            for (int x = std::max(0, x0); x <= x1; ++x)
                cells[static_cast<size_t>(y) * kWidth + x] = 1;
        rects.refreshRows(cells, y0, y1, std::max(0, x0), x1);
        index.refreshRows(cells, y0, y1, std::max(0, x0), x1);

        FreeRectIndex rebuiltRects;
        rebuiltRects.rebuild(cells, kWidth, kHeight);
        OccupancyIndex rebuiltIndex;
        rebuiltIndex.rebuild(cells, kWidth, kHeight);
        for (const QSize size :
             {QSize(1, 1), QSize(3, 2), QSize(7, 1), QSize(33, 2), QSize(64, 1), QSize(70, 3), QSize(130, 1)}) {
            ASSERT_EQ(rects.freePlaces(size.width(), size.height(), 0, kWidth - 1, 0, kHeight - 1),
                      rebuiltRects.freePlaces(size.width(), size.height(), 0, kWidth - 1, 0, kHeight - 1))
                << "round " << round << ", " << size.width() << " x " << size.height();
        }
        for (int dy = -2; dy < kHeight; ++dy)
            for (int dx = -3; dx < kWidth; ++dx)
                ASSERT_EQ(index.fits(footprint, dx, dy), rebuiltIndex.fits(footprint, dx, dy))
                    << "round " << round << " at " << dx << ", " << dy;
    }
}

} // namespace
} // namespace qm::test
