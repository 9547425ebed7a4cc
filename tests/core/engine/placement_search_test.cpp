/*
 * Checks the steps by which a word finds its place on the canvas, mostly each on its own with
 * hand-worked numbers. They run from choosing an orientation and drawing the word, through
 * blurring it and reducing it to grid cells, to walking a spiral of positions and testing the
 * cells against the occupied ones. Tests built on the fixture set controls and fields of the
 * shared engine object, while the plain ones call the functions directly. The last test starts a
 * whole run and looks only at its outcome.
 */
#include "engine_fixture.h"

#include "core/engine/canvas_grid.h"
#include "core/engine/occupancy_index.h"
#include "core/engine/placement_search.h"
#include "core/engine/stack_blur.h"

namespace qm::test {
namespace {

using PlacementSearchTest = EngineFixture;

TEST(PlacementSearch, SpiralWalksUpLeftDownRightAndRepeatsCorners)
{
    // The state carries over from call to call, so the order of the expected points matters. A
    // corner comes out twice because the call that turns the walk returns the same point again, as
    // with (-1, -1) between the upward and the downward... leg.
    SpiralState s;
    const std::vector<QPoint> expected = {{0, -1}, {0, -1}, {-1, -1}, {-1, -1}, {-1, 0}, {-1, 1}, {-1, 1},
                                          {0, 1},  {1, 1},  {1, 1},   {1, 0},   {1, -1}, {1, -2}, {1, -2}};
    for (const QPoint& e : expected) {
        // Step 1 on a square canvas of 100: the position is (50 + x, 50 + y).
        const QPoint c = NextSpiralPosition(s, 1, 100, 100);
        EXPECT_EQ(QPoint(s.x, s.y), e);
        EXPECT_EQ(c, QPoint(50 + e.x(), 50 + e.y()));
    }
}

TEST(PlacementSearch, SpiralStretchesHorizontallyByTheAspect)
{
    // Starting in direction 2 with y at -1 puts the walk on its leftward leg, so one call moves x
    // to -1. Only x is stretched: y is -1 * 2 + 309 = 307.
    SpiralState s;
    s.direction = 2;
    s.y = -1;
    // x = -1 with step 2 on 877 x 618: round(-2 * 877 / 618 + 438.5) = round(435.66) = 436.
    EXPECT_EQ(NextSpiralPosition(s, 2, 877, 618), QPoint(436, 307));
}

TEST(PlacementSearch, OrientationPatternRowsGrowByOne)
{
    for (int r = 0; r < 10; ++r) {
        int vertical = 0;
        for (int c = 0; c < 10; ++c)
            vertical += kOrientationPattern[r][c];
        EXPECT_EQ(vertical, r + 1) << r;
    }
}

TEST_F(PlacementSearchTest, ChooseOrientationFollowsPatternOrRatio)
{
    // The word number wraps at ten, so 20 words go through the row twice. Position 100 would give
    // row 10, past the last row 9, and must answer horizontal for every word.
    q().CBRandAngle.setChecked(true);
    q().ProbabilityBar.setPosition(30); // row 3: 1 0 0 0 1 1 1 0 0 0
    const bool row3[10] = {true, false, false, false, true, true, true, false, false, false};
    for (int n = 0; n < 20; ++n)
        EXPECT_EQ(ChooseOrientation(q(), n), row3[n % 10]) << n;
    q().ProbabilityBar.setPosition(100);
    for (int n = 0; n < 10; ++n)
        EXPECT_FALSE(ChooseOrientation(q(), n));

    q().CBRandAngle.setChecked(false);
    q().ProbabilityBar.setPosition(100);
    for (int n = 0; n < 50; ++n)
        EXPECT_FALSE(ChooseOrientation(q(), n));
    q().ProbabilityBar.setPosition(0);
    for (int n = 0; n < 50; ++n)
        EXPECT_TRUE(ChooseOrientation(q(), n));
}

TEST(PlacementSearch, BlurRadius)
{
    // The expected values follow (2 - density / 100) * cell - 1: density 100 with cell 2 gives 1 *
    // 2 - 1 = 1.
    EXPECT_EQ(FootprintBlurRadius(100, 2, false), 1);
    EXPECT_EQ(FootprintBlurRadius(50, 2, false), 2); // round(1.5 * 2 - 1)
    EXPECT_EQ(FootprintBlurRadius(100, 1, false), 0);
    EXPECT_EQ(FootprintBlurRadius(100, 1, true), 1); // antialiased words keep a margin
    EXPECT_EQ(FootprintBlurRadius(10, 5, false), 8); // round(1.9 * 5 - 1) = round(8.5), half to even
}

TEST(PlacementSearch, FootprintSkipsEdgeBlocksAndCountsAnyInk)
{
    // With cells of 2 pixels, (3, 1) falls in block (1, 0) and (0, 4) in block (0, 2). The cells
    // are listed row by row, so (1, 0) comes first.
    QImage bitmap(9, 7, QImage::Format_ARGB32);
    bitmap.fill(0xFFFFFFFFu);
    bitmap.setPixel(3, 1, 0xFFFFFFFEu); // nearly white still counts
    bitmap.setPixel(8, 6, 0xFF000000u); // in a block touching the edge: not examined
    bitmap.setPixel(0, 4, 0x00FFFFFFu); // transparent white is not opaque white
    const std::vector<QPoint> cells = BuildFootprint(bitmap, 2);
    EXPECT_EQ(cells, (std::vector<QPoint>{{1, 0}, {0, 2}}));
}

TEST(PlacementSearch, StackBlurSpreadsInkByItsRadius)
{
    QImage img(21, 1, QImage::Format_ARGB32);
    img.fill(0xFFFFFFFFu);
    img.setPixel(10, 0, 0xFF000000u);
    StackBlur(img, 3);
    // Ink at 10 with radius 3 reaches columns 7 to 13 exactly, well clear of both ends of the row.
    for (int x = 0; x < 21; ++x)
        EXPECT_EQ(img.pixel(x, 0) != 0xFFFFFFFFu, x >= 7 && x <= 13) << x;
    EXPECT_EQ(qAlpha(img.pixel(10, 0)), 255);
    EXPECT_LT(qRed(img.pixel(10, 0)), qRed(img.pixel(9, 0)));
    EXPECT_EQ(qRed(img.pixel(9, 0)), qRed(img.pixel(11, 0)));
}

TEST(PlacementSearch, OccupancyIndexTestsRunsAndTreatsOutsideAsFree)
{
    std::vector<std::uint8_t> cells(5 * 3, 0);
    cells[1 * 5 + 2] = 1; // blocked cell (2, 1)
    OccupancyIndex index;
    index.rebuild(cells, 5, 3);
    // Cells side by side in a row join into one run: columns 0 to 2 of row 0, then column 1 of row
    // 1.
    const std::vector<FootprintRun> runs = FootprintRuns({{0, 0}, {1, 0}, {2, 0}, {1, 1}});
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_FALSE(index.fits(runs, 0, 1)); // (2, 1) is under the first run
    EXPECT_TRUE(index.fits(runs, 0, 0));
    EXPECT_TRUE(index.fits(runs, 3, 1));  // partly outside the grid on the right
    EXPECT_FALSE(index.fits(runs, 1, 0)); // (2, 1) under the second run
    // The blocked cell is in row 0, so refreshing that row alone must make the position that
    // fitted before fail.
    cells[0] = 1;
    index.refreshRows(cells, 0, 0);
    EXPECT_FALSE(index.fits(runs, 0, 0));
}

TEST_F(PlacementSearchTest, FootprintWithoutBlurEqualsFootprintOfTheBlur)
{
    // The scratch buffer is shared by all the cases, so what one size leaves in it must not affect
    // the next.
    std::vector<std::int32_t> scratch;
    for (bool antialias : {false, true}) {
        for (int cell : {1, 2, 5}) {
            for (int density : {10, 50, 100}) {
                // Large words too: drawn as outlines, with long runs of ink.
                for (int angle : {0, 30, -90}) {
                    for (int scale : {1, 4}) {
                        SCOPED_TRACE(testing::Message()
                                     << antialias << " " << cell << " " << density << " " << angle << " " << scale);
                        q().AntialiasFlag = antialias;
                        q().CellSize = cell;
                        q().DensityBar.setPosition(density);
                        q().WordFont.sizePt = (14 + cell * 3) * scale;
                        RenderWordBitmap(q(), QStringLiteral("Quillmark&Co"), angle, 0, Blur::Apply);
                        // This footprint has to be taken before the second drawing, which replaces
                        // WordBitmap with an unblurred word.
                        const std::vector<QPoint> blurred = BuildFootprint(q().WordBitmap, cell);
                        RenderWordBitmap(q(), QStringLiteral("Quillmark&Co"), angle, 0, Blur::Deferred);
                        const int radius = FootprintBlurRadius(density, cell, antialias);
                        EXPECT_EQ(BuildBlurredFootprint(q().WordBitmap, cell, radius, scratch), blurred);
                        // Two empty footprints would also compare equal, so this makes sure that
                        // there was something to compare.
                        EXPECT_FALSE(blurred.empty());
                    }
                }
            }
        }
    }
}

TEST(PlacementSearch, PlacedWordsText)
{
    EXPECT_EQ(PlacedWordsText(7, 50), QStringLiteral(" Placed words: 7/50 (14%)"));
    EXPECT_EQ(PlacedWordsText(1, 8), QStringLiteral(" Placed words: 1/8 (12%)")); // 12.5 rounds to even
}

TEST_F(PlacementSearchTest, WordIndexMapNumbering)
{
    EXPECT_EQ(DecodeWordNumber(0xFF000000u), 0);
    EXPECT_EQ(DecodeWordNumber(0xFFFFFFFFu), 65535);
    // 258 is 1 * 256 + 2, so green holds 1 and blue holds 2. Red does not count: white decodes to
    // 65535, from the low 16 bits alone.
    EXPECT_EQ(EncodeWordNumber(258), 0xFF000102u);
    EXPECT_EQ(DecodeWordNumber(EncodeWordNumber(65534)), 65534);
}

TEST_F(PlacementSearchTest, ForceFullLowersTheSizeUntilAllFit)
{
    setText(zipfText(80));
    q().AmountBar.setPosition(80);
    q().FontSizeBar.setPosition(60); // far too large at first
    q().OptimBox.setItemIndex(2);
    // Read before the click, so that a size lowered during the run and left that way would show up
    // below.
    const int base = q().BaseFontSize;
    q().StartBtn.click();
    ASSERT_TRUE(q().PictureReady);
    EXPECT_EQ(q().BaseFontSize, base); // restored after the run
    EXPECT_EQ(q().PlacedCount, 80);
}

} // namespace
} // namespace qm::test
