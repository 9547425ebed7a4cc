#include "core/engine/placement_search.h"

#include "core/colour/word_colour.h"
#include "core/engine/bent_trial.h"
#include "core/engine/canvas_grid.h"
#include "core/engine/generation_run.h"
#include "core/engine/occupancy_index.h"
#include "core/engine/scaled_words.h"
#include "core/engine/shape_fill.h"
#include "core/engine/stack_blur.h"
#include "core/engine/word_drawing.h"
#include "core/engine/word_sizing.h"
#include "core/shell/messages.h"
#include "core/state/quillmark.h"
#include "core/type/bent_word.h"
#include "core/type/font_choice.h"
#include "platform/rounding.h"

#include <cmath>
#include <numbers>

namespace qm {

const std::uint8_t kOrientationPattern[10][10] = {
    {0, 0, 0, 0, 0, 0, 0, 0, 1, 0}, {0, 0, 1, 0, 0, 1, 0, 0, 0, 0}, {0, 0, 1, 0, 0, 1, 0, 0, 0, 1},
    {1, 0, 0, 0, 1, 1, 1, 0, 0, 0}, {1, 0, 0, 0, 1, 1, 1, 0, 0, 1}, {1, 0, 1, 0, 1, 0, 1, 1, 1, 0},
    {1, 1, 1, 1, 1, 0, 0, 0, 1, 1}, {0, 1, 1, 1, 0, 1, 1, 1, 1, 1}, {0, 1, 1, 1, 1, 1, 1, 1, 1, 1},
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
};

namespace {

constexpr int kPassLimit = 15;
// With the whole shape searched, the words after this share of the placement
// order (the smaller ones) are scattered over the shape.
constexpr double kScatterFrom = 0.6;
// The step after a first pass whose size fitted to the shape left words out:
// when that estimate fails, it is about a tenth too large (6 to 13 per cent
// over many shapes, amounts and canvas sizes).
constexpr double kFittedSizeRetry = 0.91;
constexpr int kOptimNone = 0;
constexpr int kOptimForce = 2;

// Settings a run reads once; later changes of the controls do not reach it.
struct RunSettings {
    int minLength;
    bool randomAngle;
    int angle;
    bool bend;
    bool blackWords;
    bool dual;
    int range;
    int method;
    int density;
    int optim;
    bool animate;
    Antialias antialias;
    FillSettings fill;
};

RunSettings readSettings(const Quillmark& q)
{
    return {q.WordCutBar.position(),
            q.RandomAngleBox.checked(),
            q.WordAngleBar.position(),
            q.BendBox.checked(),
            q.CBAsMask.checked() && q.CBBlackOutline.checked() && q.RunMode == 1,
            q.CBDual.checked(),
            q.SizeRangeBar.position(),
            q.SizeEngineBox.itemIndex(),
            q.DensityBar.position(),
            q.OptimBox.itemIndex(),
            q.CBAnimate.checked(),
            q.AntialiasFlag ? Antialias::On : Antialias::Off,
            ReadFillSettings(q)};
}

// The grid views and the memory of one placement.
struct SearchState {
    OccupancyIndex index;
    FreeRectIndex rects;               // kept only while the whole shape is searched
    std::vector<std::int32_t> scratch; // reused by every footprint
    SizeCeiling ceiling;
    bool scatter = false; // the word being placed takes a place at random

    void rebuild(const Quillmark& q, const RunSettings& rs)
    {
        index.rebuild(q.GridCells, q.GridWidth, q.GridHeight);
        if (rs.fill.wholeShape)
            rects.rebuild(q.GridCells, q.GridWidth, q.GridHeight);
        ceiling.clear();
    }
};

// The word being placed: its trial bitmap reduced to footprint runs, and where
// it fits.
struct Trial {
    std::vector<FootprintRun> runs;
    int bitmapWidth = 0;
    int bitmapHeight = 0;
    QPoint centre;
    int dx = 0; // grid offset of the footprint's top-left cell at the found place
    int dy = 0;
};

QString chosenWord(const Quillmark& q, int i)
{
    return i >= 0 && i < static_cast<int>(q.ChosenWords.size()) ? q.ChosenWords[static_cast<size_t>(i)] : QString();
}

// Walks the spiral until the word fits or leaves the canvas.
bool searchPlace(Quillmark& q, const OccupancyIndex& index, Trial& t, int spiralStep)
{
    SpiralState s;
    const double cell = q.CellSize;
    const double wcells = roundEven(t.bitmapWidth / cell);
    const double hcells = roundEven(t.bitmapHeight / cell);
    const int halfW = roundEven(t.bitmapWidth / cell / 2);
    const int halfH = roundEven(t.bitmapHeight / cell / 2);
    const double bw2 = t.bitmapWidth / 2.0;
    const double bh2 = t.bitmapHeight / 2.0;
    for (;;) {
        const QPoint c = NextSpiralPosition(s, spiralStep, q.CanvasWidth, q.CanvasHeight);
        if (!(bw2 < c.x() && bh2 < c.y() && c.x() + bw2 < q.CanvasBitmap.width() &&
              c.y() + bh2 < q.CanvasBitmap.height()))
            return false;
        const int gx = roundEven(c.x() / cell);
        const int gy = roundEven(c.y() / cell);
        if (gx < 0 || gy < 0 || gx + wcells / 2 > q.GridWidth - 1 || gy + hcells / 2 > q.GridHeight - 1)
            continue;
        if (index.fits(t.runs, gx - halfW, gy - halfH)) {
            t.centre = c;
            t.dx = gx - halfW;
            t.dy = gy - halfH;
            return true;
        }
    }
}

// The spiral, or with the whole shape searched every grid position on the
// canvas, nearest the centre first or, for a scattered word, at random.
bool findPlace(Quillmark& q, SearchState& st, Trial& t, int spiralStep, const RunSettings& rs)
{
    if (!rs.fill.wholeShape)
        return searchPlace(q, st.index, t, spiralStep);
    const std::optional<GapPlace> place = SearchGaps(q, st.index, st.rects, t.runs, t.bitmapWidth, t.bitmapHeight,
                                                     st.scatter ? GapOrder::AtRandom : GapOrder::NearestCentre);
    if (!place)
        return false;
    t.centre = place->centre;
    t.dx = place->dx;
    t.dy = place->dy;
    return true;
}

// Blocks the word's cells in both rasters and records its number in WordIndexMap.
void markFootprint(Quillmark& q, SearchState& st, const Trial& t, bool wholeShape)
{
    const std::uint32_t number = EncodeWordNumber(q.PlacedCount);
    int firstRow = q.GridHeight;
    int lastRow = -1;
    int firstColumn = q.GridWidth;
    int lastColumn = -1;
    for (const FootprintRun& r : t.runs) {
        const int y = r.row + t.dy;
        if (y < 0 || y >= q.GridHeight)
            continue;
        auto* occupancy = reinterpret_cast<std::uint32_t*>(q.OccupancyGrid.scanLine(y));
        auto* numbers = reinterpret_cast<std::uint32_t*>(q.WordIndexMap.scanLine(y));
        std::uint8_t* cells = q.GridCells.data() + static_cast<size_t>(y) * q.GridWidth;
        const int first = std::max(r.first + t.dx, 0);
        const int last = std::min(r.last + t.dx, q.GridWidth - 1);
        for (int x = first; x <= last; ++x) {
            cells[x] = 1;
            occupancy[x] = kBlockedCell;
            numbers[x] = number;
        }
        firstRow = std::min(firstRow, y);
        lastRow = std::max(lastRow, y);
        firstColumn = std::min(firstColumn, first);
        lastColumn = std::max(lastColumn, last);
    }
    if (lastRow < firstRow || lastColumn < firstColumn)
        return; // the footprint lies off the grid
    st.index.refreshRows(q.GridCells, firstRow, lastRow, firstColumn, lastColumn);
    if (wholeShape)
        st.rects.refreshRows(q.GridCells, firstRow, lastRow, firstColumn, lastColumn);
}

// Draws the word at its place and appends it to PlacedWords.
void placeWord(Quillmark& q, SearchState& st, const Trial& t, const RunSettings& rs, const QString& word, int i,
               int fontIndex, int angle)
{
    ++q.PlacedCount;
    q.PlacedWords.resize(static_cast<size_t>(q.PlacedCount) + 1);
    q.PlacedWords[static_cast<size_t>(q.PlacedCount)].FirstCharIndex = q.BentCharCount + 1;
    // A bent word is drawn around its origin, the bend offset away from the trial bitmap's centre.
    const QPoint at = t.centre + q.WordBendOffset.value_or(QPoint());
    q.FinalDrawing = true;
    if (q.WordBendOffset)
        DrawBentWord(q, q.CanvasBitmap, q.CanvasFont, at.x(), at.y(), word, fontIndex, static_cast<float>(angle));
    else
        DrawWordRotated(q.CanvasBitmap, q.CanvasFont, word, 10.0f * static_cast<float>(angle),
                        static_cast<float>(at.x()), static_cast<float>(at.y()), rs.antialias);
    q.FinalDrawing = false;
    markFootprint(q, st, t, rs.fill.wholeShape);
    q.StringGrid.setCell(3, i, QString::number(q.CanvasFont.sizePt));
    const int source = i < static_cast<int>(q.ChosenSources.size()) ? q.ChosenSources[static_cast<size_t>(i)] : 0;
    q.StringGrid.setCell(4, i, rs.dual ? QString::number(source) : QStringLiteral("x"));
    TPlaced& e = q.PlacedWords[static_cast<size_t>(q.PlacedCount)];
    e.X = at.x();
    e.Y = at.y();
    e.Color = q.CanvasFont.colour;
    e.Text = word;
    e.FontIndex = fontIndex;
    e.FontSize = q.CanvasFont.sizePt;
    e.Angle = static_cast<float>(angle);
    e.Count = i < static_cast<int>(q.ChosenCounts.size()) ? q.ChosenCounts[static_cast<size_t>(i)] : 0;
    e.ChosenIndex = i;
}

// Tries the word at one size in one or two orientations, starting at angle
// `a`; places it where it first fits.
bool tryOrientations(Quillmark& q, SearchState& st, const RunSettings& rs, const QString& word, int i, int f, int a,
                     int spiralStep)
{
    const int tries = rs.optim == kOptimNone ? 1 : 2;
    for (int t = 0; t < tries; ++t) {
        // A trial bitmap as wide or as high as the canvas fails the canvas test
        // at every position: skip drawing and blurring what can never fit. A
        // bent word's size is known only once it is drawn.
        const QSize size = rs.bend ? QSize(0, 0) : TrialBitmapSize(q.WordFont, word, a);
        if (size.width() >= q.CanvasBitmap.width() || size.height() >= q.CanvasBitmap.height()) {
            a = rs.angle > 0 ? -a : a - 90;
            continue;
        }
        RenderWordBitmap(q, word, a, f, Blur::Deferred);
        Trial trial;
        const int radius = FootprintBlurRadius(rs.density, q.CellSize, rs.antialias == Antialias::On);
        trial.runs = FootprintRuns(BuildBlurredFootprint(q.WordBitmap, q.CellSize, radius, st.scratch));
        trial.bitmapWidth = q.WordBitmap.width();
        trial.bitmapHeight = q.WordBitmap.height();
        if (findPlace(q, st, trial, spiralStep, rs)) {
            placeWord(q, st, trial, rs, word, i, f, a);
            return true;
        }
        a = rs.angle > 0 ? -a : a - 90;
    }
    return false;
}

// One word of a pass: choose angle, font, size and colour, try one or two
// orientations, and smaller sizes when shrinking; place it when it fits.
// Returns whether it was placed.
bool wordStep(Quillmark& q, SearchState& st, const RunSettings& rs, int n, int i)
{
    const QString word = chosenWord(q, i);
    int a = rs.angle;
    if (rs.randomAngle)
        a = q.Random(a);
    if (rs.bend)
        a -= 45;
    const bool vertical = ChooseOrientation(q, n);
    if (vertical)
        a = -a;
    if (a == 0 || a == 90)
        a = vertical ? 90 : 0;

    const int f = ChooseWordFont(q);
    q.CanvasFont.family = FontNameAt(q, f);
    const float s = ComputeWordSize(q, q.BaseFontSize, rs.range, rs.method, i);
    q.CanvasFont.sizePt = roundEven(static_cast<double>(s * q.FontFactor));
    q.CanvasFont.colour = ChooseWordColour(q, i);
    q.StringGrid.setCell(3, i, QString::number(q.CanvasFont.sizePt));
    if (rs.blackWords)
        q.CanvasFont.colour = 0;
    const int drawn = DrawnFontSize(q, s, i);
    const int largest = rs.fill.shrink ? st.ceiling.capFor(drawn) : drawn;
    for (const int size : ShrinkSizes(largest, rs.fill.minSizePt, rs.fill.shrink)) {
        q.CanvasFont.sizePt = size;
        q.WordFont = q.CanvasFont;
        // A smaller size walks in smaller steps, as a word computed that small would.
        const double stepSize = drawn > 0 && size != drawn ? static_cast<double>(s) * size / drawn : s;
        const int spiralStep = roundEven((110.0 - rs.density) / 10.0 * std::max(1.0, stepSize / 5.0));
        if (tryOrientations(q, st, rs, word, i, f, a, spiralStep)) {
            if (rs.fill.shrink)
                st.ceiling.placed(drawn, size);
            return true;
        }
    }
    return false;
}

void showPlacedCount(Quillmark& q, int placed)
{
    q.DataPanel.setText(PlacedWordsText(placed, q.WordAmount));
}

// Run-level steps before the first word: amount, gauge, random font, grid.
void preamble(Quillmark& q, const RunSettings& rs)
{
    if (q.IncreaseAmount.checked()) {
        q.WordAmount = q.AmountBar.position();
        // The amount slider holds the amount per source of a multiple-source
        // run; the combined list is all there is to place.
        if (rs.dual)
            q.WordAmount = std::min(q.WordAmount, q.UniqueWordCount);
    }
    SetGaugeMaximum(q, q.WordAmount);
    if (q.RandomFontBox.checked()) {
        const int r = q.Random(18);
        // With fewer than 18 fonts the draw wraps, so an entry is always chosen.
        if (q.FontsBox.count() > 0)
            q.FontsBox.setItemIndex(r < q.FontsBox.count() ? r : r % q.FontsBox.count());
    }
    SetGridParameters(q);
    q.StringGrid.setCell(4, 0, rs.dual ? QStringLiteral("#") : QStringLiteral("x"));
}

// What every pass starts from. A fresh run starts each pass on an empty
// canvas with the mask's grid; a continuation run keeps the picture, the grid
// and the placed words of the run before it, so a further pass takes back
// only the words of the pass that failed.
class PassStart {
public:
    explicit PassStart(Quillmark& q)
        : m_placedCount(q.RunMode == 1 ? 0 : q.PlacedCount), m_bentCharCount(q.RunMode == 1 ? 0 : q.BentCharCount)
    {
        if (q.RunMode != 1) {
            m_canvas = q.CanvasBitmap.copy();
            m_grid = q.OccupancyGrid.copy();
            m_wordIndexMap = q.WordIndexMap.copy();
        }
    }

    // Empties the list of the words of the pass before; from the second pass
    // on, the canvas and the grids are also as at the start.
    void begin(Quillmark& q, int pass) const
    {
        q.BentCharCount = m_bentCharCount;
        q.PlacedCount = std::min(q.PlacedCount, m_placedCount);
        q.PlacedWords.resize(m_placedCount > 0 ? static_cast<size_t>(m_placedCount) + 1 : 0);
        if (pass == 0)
            return;
        if (q.RunMode == 1) {
            q.CanvasBitmap.fill(ToArgb(q.BackgroundColour));
            BuildOccupancyGrid(q);
            q.WordIndexMap = q.OccupancyGrid.copy();
        } else {
            q.CanvasBitmap = m_canvas.copy();
            q.OccupancyGrid = m_grid.copy();
            SyncGridCells(q);
            q.WordIndexMap = m_wordIndexMap.copy();
        }
    }

private:
    int m_placedCount;
    int m_bentCharCount;
    QImage m_canvas;
    QImage m_grid;
    QImage m_wordIndexMap;
};

// Puts BaseFontSize back however the placement ends.
class BaseSizeKeeper {
public:
    explicit BaseSizeKeeper(Quillmark& q) : m_q(q), m_saved(q.BaseFontSize) {}
    ~BaseSizeKeeper() { m_q.BaseFontSize = m_saved; }
    BaseSizeKeeper(const BaseSizeKeeper&) = delete;
    BaseSizeKeeper& operator=(const BaseSizeKeeper&) = delete;

private:
    Quillmark& m_q;
    int m_saved;
};

} // namespace

int NextPassBaseFontSize(int base, int wordAmount, int placedInPass, double largestFactor)
{
    const double ratio = placedInPass / ((wordAmount + placedInPass) / 2.0);
    const float factor = static_cast<float>(std::min(ratio, largestFactor));
    // A first scaling may already have gone below the floor: it is not raised to it.
    return std::max(roundEven(static_cast<double>(static_cast<float>(base) * factor)), std::min(base, 12));
}

std::optional<int> FurtherPassBaseFontSize(int base, int wordAmount, int placedInPass, bool fitted, int pass)
{
    // A size fitted to the shape that proved too large is off by its
    // estimate's usual error, not by one step.
    const double largestFactor = fitted && pass == 0 ? kFittedSizeRetry : 0.975;
    const int next = NextPassBaseFontSize(base, wordAmount, placedInPass, largestFactor);
    if (!fitted || next < base)
        return next;
    // Below 20 points a step of 0.975 rounds back to the same size: a point
    // less then. At the floor (or a fitted size below it) a pass at the same
    // size would only repeat this one.
    if (base <= 12)
        return std::nullopt;
    return base - 1;
}

QString PlacedWordsText(int placed, int amount)
{
    const int percent = amount > 0 ? roundEven(100.0 * placed / amount) : 0;
    return QStringLiteral(" Placed words: %1/%2 (%3").arg(placed).arg(amount).arg(percent) + QStringLiteral("%)");
}

bool ChooseOrientation(Quillmark& q, int n)
{
    const int ratio = q.ProbabilityBar.position();
    if (q.CBRandAngle.checked()) {
        const int row = ratio / 10;
        return row < 10 && kOrientationPattern[row][n % 10] != 0;
    }
    return q.Random(100) >= ratio;
}

QPoint NextSpiralPosition(SpiralState& s, int step, int canvasWidth, int canvasHeight)
{
    switch (s.direction) {
    case 1:
        if (s.y > s.minY)
            --s.y;
        else {
            s.direction = 2;
            --s.minY;
        }
        break;
    case 2:
        if (s.x > s.minX)
            --s.x;
        else {
            s.direction = 3;
            --s.minX;
        }
        break;
    case 3:
        if (s.y < s.maxY)
            ++s.y;
        else {
            s.direction = 4;
            ++s.maxY;
        }
        break;
    default:
        if (s.x < s.maxX)
            ++s.x;
        else {
            s.direction = 1;
            ++s.maxX;
        }
        break;
    }
    const double w = canvasWidth;
    const double h = canvasHeight;
    return {roundEven(static_cast<double>(s.x) * step * w / h + w / 2), roundEven(h / 2 + s.y * step)};
}

int FootprintBlurRadius(int density, int cellSize, bool antialias)
{
    const int radius = roundEven((2.0 - density / 100.0) * cellSize - 1);
    return antialias && radius < 1 ? 1 : radius;
}

QSize TrialBitmapSize(const DrawingFont& font, const QString& text, int angleDeg)
{
    const QSize e = TextExtent(font, text);
    const double w = e.width() + 8;
    const double h = e.height() + 8;
    const double rad = angleDeg * std::numbers::pi / 180.0;
    return {std::max(1, roundEven(std::abs(std::cos(rad) * w) + std::abs(std::sin(rad) * h))),
            std::max(1, roundEven(std::abs(std::sin(rad) * w) + std::abs(std::cos(rad) * h)))};
}

void DrawTrialWord(QImage& bitmap, const DrawingFont& font, const QString& text, int angleDeg, Antialias antialias)
{
    const QSize size = TrialBitmapSize(font, text, angleDeg);
    const int bw = size.width();
    const int bh = size.height();
    if (bitmap.width() != bw || bitmap.height() != bh || bitmap.format() != QImage::Format_ARGB32)
        bitmap = QImage(bw, bh, QImage::Format_ARGB32);
    bitmap.fill(kFreeCell);
    // The ink is drawn black: only where it lies matters, and black stays
    // distinct from the white ground whatever the word's colour.
    DrawingFont ink = font;
    ink.colour = 0;
    DrawWordRotated(bitmap, ink, text, 10.0f * static_cast<float>(angleDeg), static_cast<float>(roundEven(bw / 2.0)),
                    static_cast<float>(roundEven(bh / 2.0)), antialias);
}

void RenderWordBitmap(Quillmark& q, const QString& text, int angleDeg, int fontIndex, Blur blur)
{
    const bool antialias = q.AntialiasFlag;
    const int radius = FootprintBlurRadius(q.DensityBar.position(), q.CellSize, antialias);
    q.WordBendOffset.reset();
    if (q.BendBox.checked()) {
        q.WordBendOffset = RenderBentWordBitmap(q, text, angleDeg, fontIndex);
        if (radius > 0 && blur == Blur::Apply)
            StackBlur(q.WordBitmap, radius);
        return;
    }
    DrawTrialWord(q.WordBitmap, q.WordFont, text, angleDeg, antialias ? Antialias::On : Antialias::Off);
    q.WordFont.colour = q.CanvasFont.colour;
    if (radius > 0 && blur == Blur::Apply)
        StackBlur(q.WordBitmap, radius);
}

std::vector<QPoint> BuildFootprint(const QImage& wordBitmap, int cellSize)
{
    std::vector<QPoint> cells;
    const int c = std::max(1, cellSize);
    const int w = wordBitmap.width();
    const int h = wordBitmap.height();
    for (int y0 = 0; y0 <= h - c - 1; y0 += c) {
        for (int x0 = 0; x0 <= w - c - 1; x0 += c) {
            bool ink = false;
            for (int y = y0; y < y0 + c && !ink; ++y) {
                const auto* row = reinterpret_cast<const std::uint32_t*>(wordBitmap.constScanLine(y)) + x0;
                for (int x = 0; x < c; ++x)
                    if (row[x] != kFreeCell) {
                        ink = true;
                        break;
                    }
            }
            if (ink)
                cells.emplace_back(x0 / c, y0 / c);
        }
    }
    return cells;
}

std::vector<QPoint> BuildBlurredFootprint(const QImage& wordBitmap, int cellSize, int radius,
                                          std::vector<std::int32_t>& scratch)
{
    // A stack blur leaves a pixel exactly white only when every pixel within
    // `radius` both ways (the window clipped to the bitmap) was white: its
    // weights are all positive and its sums are truncated. So a block is inked
    // after the blur exactly when its widened rectangle holds ink before it.
    // That is asked in two steps: for every pixel row, which block columns'
    // widened spans its runs of ink meet, counted down the rows; then, for
    // every block, whether any row of its widened span counted.
    const int w = wordBitmap.width();
    const int h = wordBitmap.height();
    const int c = std::max(1, cellSize);
    const int r = std::max(0, radius);
    if (w - c - 1 < 0 || h - c - 1 < 0)
        return {};
    const int columns = (w - c - 1) / c + 1;
    const size_t stride = static_cast<size_t>(columns);
    scratch.assign(stride * (static_cast<size_t>(h) + 1), 0);
    std::int32_t* counts = scratch.data(); // row y + 1: the rows 0 to y that ink each column
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(wordBitmap.constScanLine(y));
        const std::int32_t* above = counts + static_cast<size_t>(y) * stride;
        std::int32_t* here = counts + static_cast<size_t>(y + 1) * stride;
        std::copy(above, above + columns, here);
        // Column j's span is [j c - r, j c + c - 1 + r]; the runs come left
        // to right, so each column is inked once, from `next` on.
        int next = 0;
        for (int x = 0; x < w && next < columns;) {
            while (x < w && row[x] == kFreeCell)
                ++x;
            if (x == w)
                break;
            const int first = x;
            while (x < w && row[x] != kFreeCell)
                ++x;
            // The first column whose span reaches `first`, and the last that
            // starts at or before the run's last pixel.
            const int reach = first - r - c + 1;
            const int low = std::max(next, reach <= 0 ? 0 : (reach + c - 1) / c);
            const int high = std::min(columns - 1, (x - 1 + r) / c);
            for (int j = low; j <= high; ++j)
                ++here[j];
            next = std::max(next, high + 1);
        }
    }
    std::vector<QPoint> cells;
    for (int y0 = 0; y0 <= h - c - 1; y0 += c) {
        const std::int32_t* top = counts + static_cast<size_t>(std::max(0, y0 - r)) * stride;
        const std::int32_t* bottom = counts + static_cast<size_t>(std::min(h - 1, y0 + c - 1 + r) + 1) * stride;
        for (int j = 0; j < columns; ++j)
            if (bottom[j] - top[j] > 0)
                cells.emplace_back(j, y0 / c);
    }
    return cells;
}

void PlaceWords(Quillmark& q)
{
    q.rng.seedFromClock();
    SetProgressDetail(q, q.lang.messages(14) + QStringLiteral("..."));
    StartCanvas(q);
    const RunSettings rs = readSettings(q);
    const WordsDrawnPlain measuring(rs.antialias == Antialias::Off);
    q.CanvasFont.bold = q.BoldFlag != 0;
    q.CanvasFont.italic = q.ItalicFlag != 0;
    preamble(q, rs);

    const int free = FreeAreaPercent(q);
    const double area = static_cast<double>(q.CanvasBitmap.width()) * q.CanvasBitmap.height();
    q.RunStartTime = QDateTime::currentDateTime();
    BaseSizeKeeper keeper(q);
    q.FinalDrawing = false;
    // Edited and own-word sizes are the user's own: only computed sizes follow the shape.
    const bool fit = rs.fill.fit && !q.EditBox.checked() && !q.CBUseEduText.checked();
    if (fit)
        q.BaseFontSize = FitBaseFontSize(q);
    const long long total = OrderWordsByArea(q);
    if (!fit && rs.optim == kOptimForce && total > area * free / 100.0) {
        q.BaseFontSize = roundEven(q.BaseFontSize * 1.4 * (area * free / 100.0) / static_cast<double>(total));
    }

    if (rs.fill.shrink && rs.optim != kOptimNone)
        OrderHeadlinesFirst(q);

    SearchState st;
    const PassStart passStart(q);
    bool cancelled = false;
    for (int pass = 0; pass < kPassLimit && !cancelled;) {
        int placedInPass = 0;
        bool failure = false;
        passStart.begin(q, pass);
        st.rebuild(q, rs);
        for (int n = 1; n <= q.WordAmount; ++n) {
            const int i = WordAtStep(q, n);
            if (chosenWord(q, i).size() < rs.minLength)
                continue;
            st.scatter = n > kScatterFrom * q.WordAmount;
            if (wordStep(q, st, rs, n, i))
                ++placedInPass;
            else
                failure = true;
            SetGauge(q, n);
            if (rs.animate)
                q.host().showPicture(q.CanvasBitmap);
            if (!q.ProgressRunning) {
                SetGauge(q, 0);
                cancelled = true;
                break;
            }
            showPlacedCount(q, placedInPass);
            if (n % 4 == 0)
                ProcessMessages(q);
        }
        if (cancelled || !failure || rs.optim != kOptimForce)
            break;
        const std::optional<int> next = FurtherPassBaseFontSize(q.BaseFontSize, q.WordAmount, placedInPass, fit, pass);
        if (!next)
            break;
        ++pass;
        q.BaseFontSize = *next;
        showPlacedCount(q, placedInPass);
    }
    q.BentCharTotal = q.BentCharCount;
    FinishRun(q);
}

} // namespace qm
