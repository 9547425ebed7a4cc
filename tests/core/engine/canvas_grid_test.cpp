/*
 * Checks how canvas and mask become a grid of blocked and free cells for placing words. The first
 * two tests call the sizing functions directly. The others act on the shared program object q(),
 * setting its canvas, cell size and mask fields before calling one engine step and reading back
 * MaskBitmap or OccupancyGrid. A test that writes MaskBitmap must do so after useMask, which
 * applies a mask of its own.
 */
#include "engine_fixture.h"

#include "core/engine/canvas_grid.h"

namespace qm::test {
namespace {

using CanvasGridTest = EngineFixture;

TEST(CanvasGrid, PaperSizes)
{
    // The second argument scales the page before rounding: PaperSize(1, 3) is twice as wide as
    // PaperSize(1, 1), yet 1275 high rather than 2 x 638 = 1276. One rounded size therefore can't
    // be derived from another.
    EXPECT_EQ(PaperSize(0, 1), QSize(877, 618));
    EXPECT_EQ(PaperSize(1, 3), QSize(1650, 1275));
    EXPECT_EQ(PaperSize(0, 8), QSize(9930, 7024));
    EXPECT_EQ(PaperSize(1, 1), QSize(825, 638));
}

TEST(CanvasGrid, MaskReductionAndCellSize)
{
    EXPECT_EQ(ComputeMaskReduction(56, 3, 1, 50), 8);
    EXPECT_EQ(ComputeMaskReduction(56, 3, 8, 10), 14); // capped at round(56 / 4)
    EXPECT_EQ(ComputeMaskReduction(12, 5, 1, 100), 2); // at least 2
    EXPECT_GE(ComputeMaskReduction(2, 3, 1, 50), 1);   // a tiny base never gives a zero divisor
    // The second argument is not a plain scale: for base 56, 0 gives 2, 1 gives 5 and 5 gives 1.
    EXPECT_EQ(GridCellSize(56, 0), 2);
    EXPECT_EQ(GridCellSize(56, 5), 1);
    EXPECT_EQ(GridCellSize(56, 1), 5);
    EXPECT_EQ(GridCellSize(12, 0), 1);
}

TEST_F(CanvasGridTest, PrepareCanvasSizesThePictureAndReducesTheMask)
{
    useMask(discMask(725, 513, 0.8));
    PrepareCanvas(q());
    EXPECT_EQ(q().CanvasWidth, 877);
    EXPECT_EQ(q().CanvasHeight, 618);
    EXPECT_FLOAT_EQ(q().FontFactor, 0.5f);
    EXPECT_EQ(q().MaskReduction, 8);
    // The mask is the canvas divided by the reduction: 877 / 8 = 109.6 gives 110 and 618 / 8 =
    // 77.25 gives 77.
    EXPECT_EQ(q().MaskBitmap.size(), QSize(110, 77));
    EXPECT_EQ(q().MaskBitmap.pixel(0, 0), 0xFF000000u);
    EXPECT_EQ(q().MaskBitmap.pixel(55, 38), 0xFFFFFFFFu);
}

TEST_F(CanvasGridTest, ThresholdBands)
{
    // The reds sit on both sides of each band edge. RBMask1 frees cells from 186 up, RBMask2 from
    // 76 to 174, and 175 to 185 is free in neither.
    const struct {
        int red;
        bool freeMask1;
        bool freeMask2;
    } kCases[] = {{185, false, false}, {186, true, false},  {75, false, false}, {76, false, true},
                  {174, false, true},  {175, false, false}, {255, true, false}, {0, false, false}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.red);
        QImage mask(4, 4, QImage::Format_ARGB32);
        mask.fill(qRgb(c.red, 0, 0));
        useMask(mask);
        // Written directly so that the exact red reaches the grid. The mask is one colour
        // throughout, so it does not matter which of its pixels a cell samples.
        q().MaskBitmap = mask;
        q().CellSize = 400;
        for (bool mask1 : {true, false}) {
            (mask1 ? q().RBMask1 : q().RBMask2).setChecked(true);
            BuildOccupancyGrid(q());
            EXPECT_EQ(q().OccupancyGrid.pixel(0, 0) != kBlockedCell, mask1 ? c.freeMask1 : c.freeMask2);
        }
    }
}

TEST_F(CanvasGridTest, NoMaskLeavesEveryCellFree)
{
    QImage black(10, 10, QImage::Format_ARGB32);
    black.fill(0xFF000000u);
    // An all-black bitmap would block every cell if it were read, so 100 percent free shows that
    // the "(none)" choice overrides it.
    q().MaskBitmap = black;
    q().MaskBox.setItems({QStringLiteral("(none)")});
    q().MaskBox.setItemIndex(0);
    for (RadioButton* band : {&q().RBMask1, &q().RBMask2}) {
        band->setChecked(true);
        BuildOccupancyGrid(q());
        // 438.5 has to come out as 438, not 439.
        EXPECT_EQ(q().OccupancyGrid.size(), QSize(438, 309)); // round(877 / 2) x round(618 / 2)
        EXPECT_EQ(FreeAreaPercent(q()), 100);
    }
}

TEST_F(CanvasGridTest, RotatePaperBlacksOutTheSideColumns)
{
    QImage white(110, 77, QImage::Format_ARGB32);
    white.fill(0xFFFFFFFFu);
    // Source pixel (60, 10) lands at (10, 49) of the turned 77 x 110 picture,
    // which is centred at offset (16, -16).
    white.setPixel(60, 10, qRgb(200, 0, 0));
    q().MaskBitmap = white;
    // A quarter turn takes (x, y) to (y, 109 - x). The turned picture is 77 wide in a frame of
    // 110, so it covers columns 16 to 92 and loses its top and bottom rows.
    RotatePaper(q());
    const QImage& m = q().MaskBitmap;
    ASSERT_EQ(m.size(), QSize(110, 77));
    for (int y = 0; y < 77; ++y) {
        for (int x : {0, 15, 94, 109})
            EXPECT_EQ(m.pixel(x, y), 0xFF000000u) << x << "," << y;
        for (int x : {16, 50, 92})
            EXPECT_EQ(qGreen(m.pixel(x, y)), 255) << x << "," << y;
    }
    // (10, 49) moved by (16, -16).
    EXPECT_EQ(m.pixel(26, 33), qRgb(200, 0, 0));
}

TEST_F(CanvasGridTest, FreeAreaPercentAndMerge)
{
    q().CellSize = 877; // a 1 x 1 grid ...
    // Four cells wide and one high, so each mask pixel stands for one cell and 25 percent of the
    // area.
    q().CanvasWidth = 877 * 4;
    q().CanvasHeight = 877;
    QImage half(4, 1, QImage::Format_ARGB32);
    half.fill(0xFF000000u);
    half.setPixel(0, 0, 0xFFFFFFFFu);
    useMask(half);
    q().MaskBitmap = half;
    BuildOccupancyGrid(q());
    EXPECT_EQ(FreeAreaPercent(q()), 25);

    // Merging frees what the mask does not paint pure black and keeps the rest.
    QImage other(4, 1, QImage::Format_ARGB32);
    other.fill(0xFF000000u);
    // Red 1 lies outside both threshold bands, yet the merge frees the cell because the pixel is
    // not exactly black. Cell 0 is black in this mask and stays free from the first build: 2 of 4
    // cells make 50 percent.
    other.setPixel(1, 0, 0xFF010000u);
    q().MaskBitmap = other;
    MergeMaskIntoGrid(q());
    EXPECT_EQ(FreeAreaPercent(q()), 50);
    EXPECT_NE(q().OccupancyGrid.pixel(0, 0), kBlockedCell);
    EXPECT_NE(q().OccupancyGrid.pixel(1, 0), kBlockedCell);
}

TEST_F(CanvasGridTest, LetterboxKeepsTheMaskUndistorted)
{
    q().CanvasWidth = 877;
    q().CanvasHeight = 618;
    QImage square(100, 100, QImage::Format_ARGB32);
    square.fill(0xFFFFFFFFu);
    q().MaskBitmap = square;
    LetterboxMask(q());
    // 100 * 877 / 618 = 141.9: a 142 x 100 frame with the square at x 21.
    ASSERT_EQ(q().MaskBitmap.size(), QSize(142, 100));
    EXPECT_EQ(q().MaskBitmap.pixel(20, 50), 0xFF000000u);
    EXPECT_EQ(q().MaskBitmap.pixel(21, 50), 0xFFFFFFFFu);
    EXPECT_EQ(q().MaskBitmap.pixel(120, 50), 0xFFFFFFFFu);
    EXPECT_EQ(q().MaskBitmap.pixel(121, 50), 0xFF000000u);

    // At 3:1 this picture is wider than the canvas, so the frame grows in height instead of width.
    QImage wide(300, 100, QImage::Format_ARGB32);
    wide.fill(0xFFFFFFFFu);
    q().MaskBitmap = wide;
    LetterboxMask(q());
    // 300 * 618 / 877 = 211.4: a 300 x 211 frame with the picture at y round(55.5) = 56.
    ASSERT_EQ(q().MaskBitmap.size(), QSize(300, 211));
    EXPECT_EQ(q().MaskBitmap.pixel(150, 55), 0xFF000000u);
    EXPECT_EQ(q().MaskBitmap.pixel(150, 56), 0xFFFFFFFFu);
}

TEST_F(CanvasGridTest, ResampleIsOpaqueNearestPixel)
{
    QImage src(2, 1, QImage::Format_ARGB32);
    // The alphas 0 and 0x80 must both turn into 255 while the colours stay as stored, neither
    // blended with a background nor mixed with the neighbouring pixel.
    src.setPixel(0, 0, 0x00112233u);
    src.setPixel(1, 0, 0x80FFFFFFu);
    const QImage out = ResampleBitmap(src, 4, 2);
    ASSERT_EQ(out.size(), QSize(4, 2));
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(qAlpha(out.pixel(x, y)), 255);
    EXPECT_EQ(out.pixel(0, 1) & 0xFFFFFFu, 0x112233u);
    EXPECT_EQ(out.pixel(3, 0) & 0xFFFFFFu, 0xFFFFFFu);
}

} // namespace
} // namespace qm::test
