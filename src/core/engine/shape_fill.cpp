#include "core/engine/shape_fill.h"

#include "core/engine/placement_search.h"
#include "core/engine/word_drawing.h"
#include "core/engine/word_sizing.h"
#include "core/state/quillmark.h"
#include "core/type/font_choice.h"
#include "platform/rounding.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>

namespace qm {

namespace {

static double tune(const char* n, double d) { return qEnvironmentVariableIsSet(n) ? qEnvironmentVariable(n).toDouble() : d; } // TUNING
// The share of the free area the words' footprints may cover: about as
// tightly as the placement packs words in decreasing size.
static const double kFillShare = tune("QM_SHARE", 0.8); // TUNING
// Few words pack less tightly than many small ones: with n words the share is
// kFillShare * n / (n + kFewWords).
static const double kFewWords = tune("QM_FEW", 4.0); // TUNING
// The footprints of at most this many words, evenly spread over the ranks,
// stand for all of them.
constexpr int kMeasuredWords = 150;
// A word may be at most this share of the widest stretch of free cells long.
constexpr double kLongestShare = 0.9;
// Each shrinking step keeps this share of the size.
constexpr double kShrinkStep = 0.85;

// The longest run of free cells in any row and in any column of the grid.
QSize longestFreeRuns(const Quillmark& q)
{
    const int w = q.GridWidth;
    const int h = q.GridHeight;
    std::vector<int> down(static_cast<size_t>(w), 0);
    int across = 0;
    int tallest = 0;
    for (int y = 0; y < h; ++y) {
        const std::uint8_t* row = q.GridCells.data() + static_cast<size_t>(y) * w;
        int run = 0;
        for (int x = 0; x < w; ++x) {
            if (row[x] == 0) {
                across = std::max(across, ++run);
                int& d = down[static_cast<size_t>(x)];
                tallest = std::max(tallest, ++d);
            } else {
                run = 0;
                down[static_cast<size_t>(x)] = 0;
            }
        }
    }
    return {across, tallest};
}

// The footprint area of the chosen words at the current base size, in square
// pixels, drawn horizontally in the chosen font: the area they will cover.
// Measured on a sample of the ranks when there are many words.
double footprintArea(Quillmark& q)
{
    const int n = q.WordAmount;
    const int stride = std::max(1, (n + kMeasuredWords - 1) / kMeasuredWords);
    const int radius = FootprintBlurRadius(q.DensityBar.position(), q.CellSize, q.AntialiasFlag);
    const int font = q.FontsBox.itemIndex();
    std::vector<std::int32_t> scratch;
    double cells = 0;
    int measured = 0;
    for (int i = 1; i <= n; i += stride) {
        const QString word =
            i < static_cast<int>(q.ChosenWords.size()) ? q.ChosenWords[static_cast<size_t>(i)] : QString();
        if (word.isEmpty())
            continue;
        q.WordFont = q.CanvasFont;
        q.WordFont.family = FontNameAt(q, font);
        q.WordFont.sizePt = OrderingFontSize(q, i);
        if (q.WordFont.sizePt <= 0)
            continue;
        RenderWordBitmap(q, word, 0, font, Blur::Deferred);
        cells += static_cast<double>(BuildBlurredFootprint(q.WordBitmap, q.CellSize, radius, scratch).size());
        ++measured;
    }
    q.WordBendOffset.reset();
    const double words = std::count_if(q.ChosenWords.begin() + std::min<size_t>(1, q.ChosenWords.size()),
                                       q.ChosenWords.begin() + std::min<size_t>(n + 1, q.ChosenWords.size()),
                                       [](const QString& w) { return !w.isEmpty(); });
    return measured > 0 ? cells * q.CellSize * q.CellSize * words / measured : 0.0;
}

// The longest text box of the chosen words at the current base size, in pixels.
int longestWord(Quillmark& q)
{
    int longest = 0;
    for (int i = 1; i <= q.WordAmount; ++i) {
        q.CanvasFont.sizePt = OrderingFontSize(q, i);
        const QString word =
            i < static_cast<int>(q.ChosenWords.size()) ? q.ChosenWords[static_cast<size_t>(i)] : QString();
        longest = std::max(longest, TextExtent(q.CanvasFont, word).width() + 8);
    }
    return longest;
}

} // namespace

FillSettings ReadFillSettings(const Quillmark& q)
{
    return {q.CBFitShape.checked(), q.CBWholeShape.checked(), q.CBShrinkFit.checked(), q.MinSizeBar.position()};
}

int FitBaseFontSize(Quillmark& q)
{
    long long freeCells = 0;
    for (std::uint8_t c : q.GridCells)
        freeCells += c == 0 ? 1 : 0;
    const int n = std::max(0, q.WordAmount);
    const double target = kFillShare * n / (n + kFewWords) * static_cast<double>(freeCells) * q.CellSize * q.CellSize;
    const QSize runs = longestFreeRuns(q);
    const double stretch = std::max(runs.width(), runs.height()) * q.CellSize * kLongestShare;
    const int base = q.BaseFontSize;
    // A footprint grows a little slower than the square of the size (its
    // margin grows not at all), so a few steps of the square-root rule meet
    // the target area; sizes are whole points, so the steps stop early.
    int fitted = base;
    for (int step = 0; step < 4; ++step) {
        q.BaseFontSize = fitted;
        const double area = footprintArea(q);
        if (area <= 0 || target <= 0)
            break;
        double scale = std::sqrt(target / area);
        const int longest = longestWord(q);
        if (longest > 0)
            scale = std::min(scale, stretch / longest);
        const int next = std::max(1, roundEven(fitted * scale));
        if (qEnvironmentVariableIsSet("QM_DEBUG")) fprintf(stderr, "fit step %d base %d area %.0f target %.0f scale %.3f longest %d stretch %.0f -> %d\n", step, fitted, area, target, scale, longest, stretch, next); // TUNING
        if (next == fitted)
            break;
        fitted = next;
    }
    q.BaseFontSize = base;
    return fitted;
}

void OrderLargestFirst(Quillmark& q)
{
    const int method = q.SizeEngineBox.itemIndex();
    const bool randomSizes = method < 0 || method > 7;
    const int n = static_cast<int>(q.PlacementOrder.size()) - 1;
    if (n < 2 || (randomSizes && !q.EditBox.checked() && !q.CBUseEduText.checked()))
        return;
    std::vector<int> size(static_cast<size_t>(n) + 1, 0);
    for (int i = 1; i <= n; ++i)
        size[static_cast<size_t>(i)] = OrderingFontSize(q, i);
    std::stable_sort(q.PlacementOrder.begin() + 1, q.PlacementOrder.end(), [&size](int a, int b) {
        const int sa = a >= 0 && a < static_cast<int>(size.size()) ? size[static_cast<size_t>(a)] : 0;
        const int sb = b >= 0 && b < static_cast<int>(size.size()) ? size[static_cast<size_t>(b)] : 0;
        return sa > sb;
    });
}

std::vector<int> ShrinkSizes(int sizePt, int minSizePt, bool shrink)
{
    std::vector<int> sizes{sizePt};
    if (!shrink)
        return sizes;
    int s = sizePt;
    while (s > minSizePt) {
        s = std::max(minSizePt, std::min(s - 1, roundEven(s * kShrinkStep)));
        sizes.push_back(s);
    }
    return sizes;
}

int SizeCeiling::capFor(int sizePt) const
{
    int cap = sizePt;
    for (const Shrunk& s : m_shrunk)
        if (s.sizePt >= sizePt)
            cap = std::min(cap, s.placedPt);
    return cap;
}

void SizeCeiling::placed(int sizePt, int placedPt)
{
    if (placedPt < sizePt)
        m_shrunk.push_back({sizePt, placedPt});
}

bool KnownNotToFit(const FreeRectIndex& rects, const std::vector<FootprintRun>& runs)
{
    const QRect core = SolidCore(runs);
    return !core.isEmpty() && rects.knownFull(core.width(), core.height());
}

std::optional<GapPlace> SearchGaps(const Quillmark& q, const OccupancyIndex& index, FreeRectIndex& rects,
                                   const std::vector<FootprintRun>& runs, int bitmapWidth, int bitmapHeight)
{
    const QRect core = SolidCore(runs);
    if (core.isEmpty())
        return std::nullopt;
    const double cell = q.CellSize;
    const int halfW = roundEven(bitmapWidth / cell / 2);
    const int halfH = roundEven(bitmapHeight / cell / 2);
    const double wcells = roundEven(bitmapWidth / cell);
    const double hcells = roundEven(bitmapHeight / cell);
    const double bw2 = bitmapWidth / 2.0;
    const double bh2 = bitmapHeight / 2.0;
    const double canvasW = q.CanvasBitmap.width();
    const double canvasH = q.CanvasBitmap.height();
    // Grid centres whose trial bitmap lies on the canvas and on the grid, as
    // the spiral's tests ask; a cell or two of slack is checked again below.
    const int minGx = static_cast<int>(std::floor(bw2 / cell));
    const int maxGx = std::min(static_cast<int>(std::ceil((canvasW - bw2) / cell)),
                               static_cast<int>(std::floor(q.GridWidth - 1 - wcells / 2)));
    const int minGy = static_cast<int>(std::floor(bh2 / cell));
    const int maxGy = std::min(static_cast<int>(std::ceil((canvasH - bh2) / cell)),
                               static_cast<int>(std::floor(q.GridHeight - 1 - hcells / 2)));
    if (minGx > maxGx || minGy > maxGy)
        return std::nullopt;
    const std::vector<QPoint> places =
        rects.freePlaces(core.width(), core.height(), minGx - halfW + core.x(), maxGx - halfW + core.x(),
                         minGy - halfH + core.y(), maxGy - halfH + core.y());
    if (qEnvironmentVariableIsSet("QM_DEBUG")) fprintf(stderr, "  gaps core %dx%d at %d,%d bitmap %dx%d places %zu\n", core.width(), core.height(), core.x(), core.y(), bitmapWidth, bitmapHeight, places.size()); // TUNING
    if (places.empty())
        return std::nullopt;

    // Nearest the centre first, in rings of the picture's proportions as the
    // spiral walks them; a counting sort by ring keeps it linear.
    const double w = q.CanvasWidth;
    const double h = q.CanvasHeight;
    auto ring = [&](const QPoint& p) {
        const double cx = (p.x() - core.x() + halfW) * cell;
        const double cy = (p.y() - core.y() + halfH) * cell;
        return static_cast<int>(std::max(std::abs(cx - w / 2) * h / w, std::abs(cy - h / 2)) / cell);
    };
    int rings = 0;
    for (const QPoint& p : places)
        rings = std::max(rings, ring(p) + 1);
    std::vector<int> start(static_cast<size_t>(rings) + 1, 0);
    for (const QPoint& p : places)
        ++start[static_cast<size_t>(ring(p)) + 1];
    for (int r = 0; r < rings; ++r)
        start[static_cast<size_t>(r) + 1] += start[static_cast<size_t>(r)];
    std::vector<QPoint> ordered(places.size());
    for (const QPoint& p : places)
        ordered[static_cast<size_t>(start[static_cast<size_t>(ring(p))]++)] = p;
    if (qEnvironmentVariableIsSet("QM_RANDGAP")) { static std::mt19937 g(5); std::shuffle(ordered.begin(), ordered.end(), g); } // TUNING

    for (const QPoint& p : ordered) {
        const int dx = p.x() - core.x();
        const int dy = p.y() - core.y();
        const int gx = dx + halfW;
        const int gy = dy + halfH;
        const double cx = gx * cell;
        const double cy = gy * cell;
        if (!(bw2 < cx && bh2 < cy && cx + bw2 < canvasW && cy + bh2 < canvasH))
            continue;
        if (gx + wcells / 2 > q.GridWidth - 1 || gy + hcells / 2 > q.GridHeight - 1)
            continue;
        if (index.fits(runs, dx, dy))
            return GapPlace{QPoint(static_cast<int>(cx), static_cast<int>(cy)), dx, dy};
    }
    return std::nullopt;
}

} // namespace qm
