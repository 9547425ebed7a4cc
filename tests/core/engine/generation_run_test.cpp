#include "engine_fixture.h"

#include "core/engine/canvas_grid.h"
#include "core/engine/generation_run.h"
#include "core/engine/placement_search.h"
#include "platform/rounding.h"

#include <QFile>

#include <algorithm>

namespace qm::test {
namespace {

using GenerationRunTest = EngineFixture;

struct RunCase {
    const char* name;
    int mask;    // 0 none, 1 disc, 2 ring
    int angle;   // WordAngleBar
    int density; // DensityBar
    int quality; // QualityBox entry
    bool antialias;
    // The footprint is taken on cells while the word's centre is rounded to a
    // cell, so ink can sit up to about one cell off its cells. Where the blur
    // margin is narrower than a cell (density 100 on small cells, or coarse
    // cells), a few pixels may touch: those cases get a small allowance.
    bool strict;
};

class PlacementPropertyTest : public EngineFixture, public ::testing::WithParamInterface<RunCase> {};

// Words never share ink, and no ink lies on a cell the mask blocks.
TEST_P(PlacementPropertyTest, PlacedWordsKeepApartAndInsideTheMask)
{
    const RunCase& c = GetParam();
    setText(zipfText(60, c.mask * 7));
    if (c.mask == 1)
        useMask(discMask(400, 280, 0.9));
    else if (c.mask == 2)
        useMask(discMask(400, 280, 0.95, 0.4));
    q().WordAngleBar.setPosition(c.angle);
    q().DensityBar.setPosition(c.density);
    q().QualityBox.setItemIndex(c.quality);
    q().AntialiasFlag = c.antialias;
    q().AmountBar.setPosition(60);
    start();
    ASSERT_TRUE(q().PictureReady);
    ASSERT_GT(q().PlacedCount, 10);

    BuildOccupancyGrid(q()); // the grid of the mask alone
    const QImage maskGrid = q().OccupancyGrid;
    const int cell = q().CellSize;
    const int width = q().CanvasBitmap.width();
    std::vector<int> owner(static_cast<size_t>(width) * q().CanvasBitmap.height(), 0);
    long long ink = 0;
    long long overlaps = 0;
    long long onBlocked = 0;
    for (int n = 1; n <= q().PlacedCount; ++n) {
        const std::vector<int> pixels = inkPixels(n);
        ASSERT_FALSE(pixels.empty()) << n;
        ink += static_cast<long long>(pixels.size());
        for (int p : pixels) {
            overlaps += owner[static_cast<size_t>(p)] != 0 ? 1 : 0;
            owner[static_cast<size_t>(p)] = n;
            const int gx = std::min(p % width / cell, maskGrid.width() - 1);
            const int gy = std::min(p / width / cell, maskGrid.height() - 1);
            onBlocked += maskGrid.pixel(gx, gy) == kBlockedCell ? 1 : 0;
        }
    }
    const long long allowance = c.strict ? 0 : ink / 500;
    EXPECT_LE(overlaps, allowance) << "of " << ink << " ink pixels";
    EXPECT_LE(onBlocked, allowance) << "of " << ink << " ink pixels";
}

INSTANTIATE_TEST_SUITE_P(Cases, PlacementPropertyTest,
                         ::testing::Values(RunCase{"none", 0, 0, 50, 4, true, true},
                                           RunCase{"disc", 1, 0, 50, 4, false, true},
                                           RunCase{"ring", 2, 30, 80, 3, true, true},
                                           RunCase{"noneFine", 0, 90, 70, 5, true, true},
                                           RunCase{"discDense", 1, 45, 100, 4, false, false},
                                           RunCase{"ringCoarse", 2, 0, 10, 1, false, false}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(GenerationRunTest, SameSeedGivesTheSamePicture)
{
    setText(zipfText(40));
    useMask(discMask(300, 210, 0.9));
    q().rng.fixSeed(7);
    start();
    const QImage first = q().CanvasBitmap.copy();
    const int placed = q().PlacedCount;
    q().rng.fixSeed(7);
    start();
    EXPECT_EQ(q().PlacedCount, placed);
    EXPECT_TRUE(first == q().CanvasBitmap);
    q().rng.fixSeed(8);
    start();
    EXPECT_FALSE(first == q().CanvasBitmap);
}

TEST_F(GenerationRunTest, StartWhileRunningDoesNothing)
{
    setText(zipfText(20));
    int nestedStarts = 0;
    host.onProcessMessages = [&](ScriptedHost&) {
        if (nestedStarts++ == 5)
            q().StartBtn.click();
    };
    start();
    EXPECT_EQ(host.progressOpenCount, 1);
    EXPECT_TRUE(q().PictureReady);
    EXPECT_EQ(q().PlacedCount, 20);
    EXPECT_FALSE(q().RunInProgress);
}

TEST_F(GenerationRunTest, CancelKeepsTheWordsPlacedSoFar)
{
    setText(zipfText(50));
    q().AmountBar.setPosition(50);
    host.onProcessMessages = [](ScriptedHost& h) {
        // Pressed while word 10 is being sized: the run stops after it.
        if (h.progressOpen && h.progressValue == 9)
            h.cancelProgress();
    };
    start();
    EXPECT_EQ(q().PlacedCount, 10);
    EXPECT_TRUE(q().PictureReady);
    EXPECT_FALSE(host.shownPicture.isNull());
    EXPECT_FALSE(q().ProgressRunning);
    EXPECT_FALSE(q().RunInProgress);
}

TEST_F(GenerationRunTest, AllBlackMaskWarnsAndDoesNothingElse)
{
    setText(zipfText(10));
    QImage black(200, 140, QImage::Format_ARGB32);
    black.fill(0xFF000000u);
    useMask(black);
    start();
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].kind, MessageKind::Warning);
    EXPECT_EQ(host.messages[0].text, q().lang.messages(47) + u'\r' + q().lang.messages(48));
    EXPECT_EQ(host.progressOpenCount, 0);
    EXPECT_FALSE(q().PictureReady);
    EXPECT_EQ(q().UniqueWordCount, 0); // not even the word analysis ran
}

TEST_F(GenerationRunTest, MaskRoomThreshold)
{
    // 0.5 % of 100 x 100 pixels is 50 white pixels.
    for (const auto& [white, room] : {std::pair{49, false}, std::pair{50, true}}) {
        QImage mask(100, 100, QImage::Format_ARGB32);
        mask.fill(0xFF000000u);
        for (int k = 0; k < white; ++k)
            mask.setPixel(k % 100, k / 100, 0xFFFFFFFFu);
        useMask(mask);
        q().MaskImg32.setImage(mask); // the check reads the shown mask, here at full size
        EXPECT_EQ(CheckMaskRoom(q()), room) << white;
    }
    q().MaskBox.setItemIndex(0);
    EXPECT_TRUE(CheckMaskRoom(q()));
}

TEST_F(GenerationRunTest, UnreadableMaskStopsTheRunSilently)
{
    setText(zipfText(10));
    start();
    ASSERT_TRUE(q().PictureReady);
    const int placedBefore = q().PlacedCount;
    q().SaveData.setEnabled(false);
    q().MaskBox.setItems({QStringLiteral("(none)"), QStringLiteral("broken"), QStringLiteral("Editor")});
    q().MaskNames = {QStringLiteral("broken")};
    q().MaskCount = 2;
    // A mask that reads well when chosen and is damaged before the run.
    const QString file = q().folders.MasksFolder + QStringLiteral("/broken.jpg");
    QImage white(120, 85, QImage::Format_RGB32);
    white.fill(Qt::white);
    ASSERT_TRUE(white.save(file, "JPG"));
    q().MaskBox.setItemIndex(1);
    q().MaskIndex = 1;
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("this is not a picture");
    f.close();
    host.messages.clear();
    start();
    EXPECT_TRUE(host.messages.empty());
    EXPECT_FALSE(q().LastRunError.isEmpty());
    EXPECT_FALSE(q().SaveData.enabled());
    EXPECT_TRUE(q().PictureReady); // the earlier picture stands
    EXPECT_EQ(q().PlacedCount, placedBefore);
    EXPECT_FALSE(host.progressOpen);
    EXPECT_FALSE(q().RunInProgress);
    EXPECT_EQ(q().StatusPanel.text(), q().lang.interface(61));
}

TEST_F(GenerationRunTest, TextWithoutWordsEndsBeforeTheCanvas)
{
    setText({QStringLiteral("   "), QStringLiteral(" ")});
    start();
    EXPECT_FALSE(q().PictureReady);
    EXPECT_FALSE(q().RunInProgress);
    EXPECT_FALSE(host.progressOpen);
    EXPECT_EQ(q().StatusPanel.text(), q().lang.interface(61));
}

TEST_F(GenerationRunTest, MaskOneLeavesTheBaseOfAMaskTwoRun)
{
    setText(zipfText(15));
    start();
    EXPECT_TRUE(q().FirstLayerSaved);
    const QImage base(WorkPictureFile(q()), "BMP");
    ASSERT_FALSE(base.isNull());
    EXPECT_EQ(base.size(), q().CanvasBitmap.size());
    EXPECT_TRUE(base.convertToFormat(QImage::Format_ARGB32) == q().CanvasBitmap);

    // A "Mask 2" run draws on top of that picture: its words are all still there.
    q().RBMask2.setChecked(true);
    setText(zipfText(15, 40));
    start();
    ASSERT_TRUE(q().PictureReady);
    int kept = 0;
    for (int y = 0; y < base.height(); ++y)
        for (int x = 0; x < base.width(); ++x)
            if (base.pixel(x, y) != 0xFFFFFFFFu)
                kept += q().CanvasBitmap.pixel(x, y) != 0xFFFFFFFFu ? 1 : 0;
    EXPECT_GT(kept, 0);
}

TEST_F(GenerationRunTest, MissingBaseOfAMaskTwoRunStopsTheRun)
{
    setText(zipfText(10));
    q().FirstLayerSaved = true;
    q().RBMask2.setChecked(true);
    QFile::remove(WorkPictureFile(q()));
    start();
    EXPECT_FALSE(q().LastRunError.isEmpty());
    EXPECT_FALSE(q().PictureReady);
    EXPECT_FALSE(host.progressOpen);
    EXPECT_FALSE(q().RunInProgress);
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(GenerationRunTest, OneRepeatedWordAndTooLargeWords)
{
    setText({QStringLiteral("word word word word word")});
    start();
    ASSERT_TRUE(q().PictureReady);
    EXPECT_EQ(q().PlacedCount, 1);

    // 1000 points at factor 3 fits on no canvas: the run ends with nothing placed.
    q().BaseFontSize = 1000;
    q().FontSizeBar.setPosition(60);
    setText({QStringLiteral("enormous enormous"), QStringLiteral("gigantic")});
    start();
    EXPECT_TRUE(q().PictureReady);
    EXPECT_EQ(q().PlacedCount, 0);
    EXPECT_TRUE(q().PlacedWords.empty());
}

TEST_F(GenerationRunTest, OverrideAmountUsesWordsAgainAtNewPlaces)
{
    setText(zipfText(50));
    q().AmountBar.setPosition(250);
    q().IncreaseAmount.setChecked(true);
    q().SizeEngineBox.setItemIndex(5); // a frequency method: counts beyond the list must not break it
    start();
    ASSERT_TRUE(q().PictureReady);
    EXPECT_EQ(q().WordAmount, 250);
    EXPECT_GT(q().PlacedCount, 50);
    std::set<std::pair<int, int>> places;
    for (int n = 1; n <= q().PlacedCount; ++n)
        places.insert({q().PlacedWords[static_cast<size_t>(n)].X, q().PlacedWords[static_cast<size_t>(n)].Y});
    EXPECT_EQ(static_cast<int>(places.size()), q().PlacedCount);
}

TEST_F(GenerationRunTest, FiveThousandWordsWithOverrideAmount)
{
    setText(zipfText(60));
    q().AmountBar.setMax(5000);
    q().AmountBar.setPosition(5000);
    q().IncreaseAmount.setChecked(true);
    start();
    ASSERT_TRUE(q().PictureReady);
    EXPECT_EQ(q().WordAmount, 5000);
    EXPECT_GT(q().PlacedCount, 60);
    EXPECT_EQ(host.progressMaximum, 5000);
    EXPECT_FALSE(q().RunInProgress);
}

TEST_F(GenerationRunTest, SecondTryTurnsAWordThatFitsNowhere)
{
    // A band too narrow for any horizontal word but wide enough for a turned one.
    QImage band(725, 513, QImage::Format_ARGB32);
    band.fill(0xFF000000u);
    for (int y = 20; y < 493; ++y)
        for (int x = 335; x < 390; ++x)
            band.setPixel(x, y, 0xFFFFFFFFu);
    // Six long words of equal count: all at the base size with a frequency method.
    setText({QStringLiteral("kalomire nesurati bedofagu tivolase mirukane sabetido")});
    q().SizeEngineBox.setItemIndex(4);
    useMask(band);
    q().WordAngleBar.setPosition(0);
    q().ProbabilityBar.setPosition(100); // every word horizontal at first
    start();
    ASSERT_GT(q().PlacedCount, 0);
    for (int n = 1; n <= q().PlacedCount; ++n)
        EXPECT_EQ(q().PlacedWords[static_cast<size_t>(n)].Angle, -90.0f) << n;

    q().OptimBox.setItemIndex(0); // "None": one try only
    start();
    EXPECT_TRUE(q().PictureReady);
    EXPECT_EQ(q().PlacedCount, 0);
}

// The placement's rule replayed on the grid of the mask alone: each word, in
// the order it was placed, lands on cells that were free before it, and the
// index map gives each of those cells the word's number. The run's grid is
// the mask's grid with every word's cells blocked.
TEST_F(GenerationRunTest, EachWordLandsOnCellsFreeBeforeItAndKeepsItsNumber)
{
    setText(zipfText(90));
    useMask(discMask(400, 280, 0.9, 0.3));
    q().AmountBar.setPosition(90);
    q().WordAngleBar.setPosition(30);
    start();
    ASSERT_TRUE(q().PictureReady);
    ASSERT_GT(q().PlacedCount, 30);
    const QImage runGrid = q().OccupancyGrid.copy();
    const QImage numbers = q().WordIndexMap.copy();
    BuildOccupancyGrid(q()); // the grid of the mask alone
    QImage grid = q().OccupancyGrid.copy();
    const QRect inside(0, 0, grid.width(), grid.height());
    int onBlocked = 0;
    int otherNumber = 0;
    for (int n = 1; n <= q().PlacedCount; ++n) {
        const std::vector<QPoint> cells = footprintCells(n);
        ASSERT_FALSE(cells.empty()) << n;
        for (const QPoint& c : cells) {
            if (!inside.contains(c))
                continue; // outside the grid counts as free and is not marked
            if (grid.pixel(c) == kBlockedCell && ++onBlocked <= 5)
                ADD_FAILURE() << "word " << n << " covers the blocked cell (" << c.x() << ", " << c.y() << ")";
            grid.setPixel(c, kBlockedCell);
            if (numbers.pixel(c) != EncodeWordNumber(n) && ++otherNumber <= 5)
                ADD_FAILURE() << "cell (" << c.x() << ", " << c.y() << ") of word " << n << " holds word "
                              << DecodeWordNumber(numbers.pixel(c));
        }
    }
    EXPECT_EQ(onBlocked, 0);
    EXPECT_EQ(otherNumber, 0);
    EXPECT_EQ(grid, runGrid) << "the run blocked exactly the cells of its words";
}

TEST_F(GenerationRunTest, PlacedWordsAndIndexMapAgree)
{
    setText(zipfText(30));
    useMask(discMask(300, 210, 0.9));
    start();
    ASSERT_GT(q().PlacedCount, 0);
    ASSERT_EQ(static_cast<int>(q().PlacedWords.size()), q().PlacedCount + 1);
    EXPECT_TRUE(q().PlacedWords[0].Text.isEmpty());
    EXPECT_EQ(q().BentCharTotal, 0);
    std::vector<int> cells(static_cast<size_t>(q().PlacedCount) + 1, 0);
    bool sawBlocked = false;
    bool sawFree = false;
    for (int y = 0; y < q().WordIndexMap.height(); ++y)
        for (int x = 0; x < q().WordIndexMap.width(); ++x) {
            const int n = DecodeWordNumber(q().WordIndexMap.pixel(x, y));
            sawBlocked |= n == 0;
            sawFree |= n == 65535;
            if (n >= 1 && n <= q().PlacedCount) {
                ++cells[static_cast<size_t>(n)];
                EXPECT_EQ(q().OccupancyGrid.pixel(x, y), kBlockedCell);
            }
        }
    EXPECT_TRUE(sawBlocked && sawFree);
    for (int n = 1; n <= q().PlacedCount; ++n) {
        EXPECT_GT(cells[static_cast<size_t>(n)], 0) << n;
        EXPECT_EQ(q().PlacedWords[static_cast<size_t>(n)].FirstCharIndex, 1);
        EXPECT_EQ(q().StringGrid.cell(4, 0), QStringLiteral("x"));
    }
    EXPECT_EQ(q().DataPanel.text(), QStringLiteral(" Placed words: %1/%2 (%3%)")
                                        .arg(q().PlacedCount)
                                        .arg(q().WordAmount)
                                        .arg(roundEven(100.0 * q().PlacedCount / q().WordAmount)));
}

} // namespace
} // namespace qm::test
