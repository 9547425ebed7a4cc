#include "core/engine/shape_fill.h"

#include "core/engine/placement_search.h"
#include "core/engine/scaled_words.h"
#include "core/engine/word_drawing.h"
#include "core/engine/word_sizing.h"
#include "core/state/quillmark.h"
#include "core/type/font_choice.h"
#include "platform/rounding.h"
#include "platform/two_threads.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <map>

namespace qm {

namespace {

// The share of the free area the words' footprints may cover: about as
// tightly as the placement packs words in decreasing size.
constexpr double kFillShare = 0.8;
// Few words pack less tightly than many small ones: with n words the share is
// kFillShare * n / (n + kFewWords).
constexpr double kFewWords = 4.0;
// The footprints of at most this many words, evenly spread over the ranks,
// stand for all of them.
constexpr int kMeasuredWords = 150;
// A word may be at most this share of the widest stretch of free cells long.
constexpr double kLongestShare = 0.9;
// A word placed at random draws at most this many places before it takes the
// nearest one instead.
constexpr int kRandomDraws = 64;
// The ring radius, in cells, of the first window of places read around the centre.
constexpr int kFirstRing = 16;
// Each shrinking step keeps this share of the size.
constexpr double kShrinkStep = 0.85;
// From this many words on, the fit measures them on two threads: below it,
// starting a thread and setting up its font cost about what it saves.
constexpr size_t kSplitFromWords = 32;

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

// The words a run places, as WordAtStep takes them but in list order: the
// same words, each as often as a run places it.
std::vector<int> placedWords(const Quillmark& q)
{
    std::vector<int> words;
    words.reserve(static_cast<size_t>(std::max(0, q.WordAmount)));
    const int distinct = std::max(1, q.UniqueWordCount);
    for (int n = 1; n <= q.WordAmount; ++n) {
        const int i = (n - 1) % distinct + 1;
        if (i <= q.WordAmount && i < static_cast<int>(q.ChosenWords.size()) &&
            !q.ChosenWords[static_cast<size_t>(i)].isEmpty())
            words.push_back(i);
    }
    return words;
}

// The chosen words 1 to WordAmount measured once; those that stand for the
// footprints of all (at most kMeasuredWords, evenly spread over the words a
// run places) are drawn too.
struct MeasuredWords {
    std::vector<ScaledWord> word; // by index in ChosenWords, 1-based
    std::vector<int> sample;      // indices, as often as they stand
    size_t placed = 0;            // words a run places
};

MeasuredWords measureWords(const Quillmark& q)
{
    const std::vector<int> words = placedWords(q);
    const size_t stride = std::max<size_t>(1, (words.size() + kMeasuredWords - 1) / kMeasuredWords);
    MeasuredWords m;
    m.placed = words.size();
    std::vector<bool> drawn(q.ChosenWords.size(), false);
    for (size_t k = 0; k < words.size(); k += stride) {
        m.sample.push_back(words[k]);
        drawn[static_cast<size_t>(words[k])] = true;
    }
    const int last = std::min(q.WordAmount, static_cast<int>(q.ChosenWords.size()) - 1);
    m.word.resize(static_cast<size_t>(std::max(0, last)) + 1);
    DrawingFont ink = q.CanvasFont;
    ink.family = FontNameAt(q, q.FontsBox.itemIndex());
    const Antialias antialias = q.AntialiasFlag ? Antialias::On : Antialias::Off;
    // Half the words on a second thread, every other drawn word and every
    // other word only measured: the words touch nothing shared, and both
    // threads draw at the one reference size, so each sets up a single font.
    std::vector<int> order;
    order.reserve(static_cast<size_t>(std::max(0, last)));
    for (bool drawnFirst : {true, false})
        for (int i = 1; i <= last; ++i)
            if (drawn[static_cast<size_t>(i)] == drawnFirst)
                order.push_back(i);
    const bool plain = WordsAreDrawnPlain();
    auto measureEvery = [&](size_t first) {
        const WordsDrawnPlain drawnPlain(plain);
        for (size_t k = first; k < order.size(); k += 2) {
            const size_t i = static_cast<size_t>(order[k]);
            m.word[i] = ScaledWord(q.ChosenWords[i], q.CanvasFont, ink, drawn[i], antialias);
        }
    };
    if (order.size() < kSplitFromWords) {
        measureEvery(0);
        measureEvery(1);
    } else {
        RunInTwo([&] { measureEvery(1); }, [&] { measureEvery(0); });
    }
    return m;
}

// The footprint area, in square pixels, of all the words a run places, from
// the cells of the `measured` sample words among them.
double areaOfAll(const Quillmark& q, const MeasuredWords& m, double cells, int measured)
{
    return measured > 0 ? cells * q.CellSize * q.CellSize * static_cast<double>(m.placed) / measured : 0.0;
}

// The footprint area of the words a run places at the current base size, in
// square pixels, drawn horizontally in the chosen font: the area they will
// cover. Estimated from the sample.
double footprintArea(Quillmark& q, const MeasuredWords& m)
{
    const int radius = FootprintBlurRadius(q.DensityBar.position(), q.CellSize, q.AntialiasFlag);
    double cells = 0;
    int measured = 0;
    for (int i : m.sample) {
        const int sizePt = OrderingFontSize(q, i);
        if (sizePt <= 0)
            continue;
        cells += m.word[static_cast<size_t>(i)].footprintCells(sizePt, q.CellSize, radius);
        ++measured;
    }
    return areaOfAll(q, m, cells, measured);
}

// The chosen word with the largest text box at the current base size, and
// that box's width, in pixels; 0 for neither when there are no words.
struct Largest {
    int areaIndex = 0;
    int width = 0;
};
Largest largestWords(Quillmark& q, const MeasuredWords& m)
{
    Largest largest;
    long long largestArea = -1;
    for (int i = 1; i < static_cast<int>(m.word.size()); ++i) {
        const QSize e = m.word[static_cast<size_t>(i)].extent(OrderingFontSize(q, i));
        largest.width = std::max(largest.width, e.width());
        if (static_cast<long long>(e.width()) * e.height() > largestArea) {
            largestArea = static_cast<long long>(e.width()) * e.height();
            largest.areaIndex = i;
        }
    }
    return largest;
}

// The footprint area of the sample words and the longest text box, as
// footprintArea and largestWords give them, but drawn and measured at their
// sizes: exact, at the price of fonts set up for every size.
struct Extent {
    double area = 0;
    int longest = 0; // text box width plus the trial bitmap's margin
};
Extent drawnExtent(Quillmark& q, const MeasuredWords& m)
{
    const int radius = FootprintBlurRadius(q.DensityBar.position(), q.CellSize, q.AntialiasFlag);
    const int font = q.FontsBox.itemIndex();
    std::vector<std::int32_t> scratch;
    double cells = 0;
    int measured = 0;
    for (int i : m.sample) {
        q.WordFont = q.CanvasFont;
        q.WordFont.family = FontNameAt(q, font);
        q.WordFont.sizePt = OrderingFontSize(q, i);
        if (q.WordFont.sizePt <= 0)
            continue;
        RenderWordBitmap(q, q.ChosenWords[static_cast<size_t>(i)], 0, font, Blur::Deferred);
        cells += static_cast<double>(BuildBlurredFootprint(q.WordBitmap, q.CellSize, radius, scratch).size());
        ++measured;
    }
    q.WordBendOffset.reset();
    Extent e;
    e.area = areaOfAll(q, m, cells, measured);
    for (int i = 1; i < static_cast<int>(m.word.size()); ++i) {
        q.CanvasFont.sizePt = OrderingFontSize(q, i);
        e.longest = std::max(e.longest, TextExtent(q.CanvasFont, q.ChosenWords[static_cast<size_t>(i)]).width() + 8);
    }
    return e;
}

Extent estimatedExtent(Quillmark& q, const MeasuredWords& m)
{
    return {footprintArea(q, m), largestWords(q, m).width + 8};
}

// The share of its size at which the word with the largest text box, drawn
// horizontally at the current base size, finds a free rectangle as large as
// its footprint's bounding box, either way round: 1 when it fits as it is.
double roomForLargest(Quillmark& q, int largest)
{
    if (largest == 0)
        return 1.0;
    const int font = q.FontsBox.itemIndex();
    q.WordFont = q.CanvasFont;
    q.WordFont.family = FontNameAt(q, font);
    q.WordFont.sizePt = OrderingFontSize(q, largest);
    RenderWordBitmap(q, q.ChosenWords[static_cast<size_t>(largest)], 0, font, Blur::Deferred);
    q.WordBendOffset.reset();
    std::vector<std::int32_t> scratch;
    const int radius = FootprintBlurRadius(q.DensityBar.position(), q.CellSize, q.AntialiasFlag);
    QRect box;
    for (const QPoint& c : BuildBlurredFootprint(q.WordBitmap, q.CellSize, radius, scratch))
        box |= QRect(c, QSize(1, 1));
    if (box.isEmpty())
        return 1.0;
    FreeRectIndex rects;
    rects.rebuild(q.GridCells, q.GridWidth, q.GridHeight);
    auto fits = [&](double k) {
        const int w = static_cast<int>(std::ceil(k * box.width()));
        const int h = static_cast<int>(std::ceil(k * box.height()));
        return rects.prepare(w, h) || rects.prepare(h, w);
    };
    if (fits(1.0))
        return 1.0;
    double low = 0;
    double high = 1;
    for (int step = 0; step < 12; ++step) {
        const double mid = (low + high) / 2;
        (fits(mid) ? low : high) = mid;
    }
    return low;
}

} // namespace

FillSettings ReadFillSettings(const Quillmark& q)
{
    return {q.CBFitShape.checked(), q.CBWholeShape.checked(), q.CBShrinkFit.checked(), q.MinSizeBar.position()};
}

int SettleSize(int start, const std::function<int(int)>& estimatedStep, const std::function<int(int)>& measuredStep)
{
    // A size is measured once, however often the steps come back to it.
    std::map<int, int> measured;
    auto drawnStep = [&](int size) {
        const auto known = measured.find(size);
        return known != measured.end() ? known->second : measured.emplace(size, measuredStep(size)).first->second;
    };
    int size = start;
    for (int steps = 0; steps < 4; ++steps) {
        const int next = estimatedStep(size);
        if (next == size)
            break;
        size = next;
    }
    // Steps that go back and forth between two sizes end at the smaller.
    // Whole points make the steps stop at any of a few sizes near the
    // target: the sizes between one the steps lowered and the one reached
    // are tried too, and the largest the steps keep is taken.
    int lowered = 0; // the smallest size a step lowered, 0 for none
    for (int steps = 0, previous = 0; steps < 3; ++steps) {
        const int next = drawnStep(size);
        if (next < size)
            lowered = lowered == 0 ? size : std::min(lowered, size);
        if (next == size)
            break;
        if (next == previous) {
            size = std::min(size, next);
            break;
        }
        previous = size;
        size = next;
    }
    while (size + 1 < lowered && drawnStep(size + 1) >= size + 1)
        ++size;
    return size;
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
    const MeasuredWords measured = measureWords(q);
    // A footprint grows a little slower than the square of the size (its
    // margin grows not at all), so a few steps of the square-root rule meet
    // the target area; sizes are whole points, so the steps stop early.
    // The words' scaled measures bring the size near without setting up
    // fonts for every size tried; the last steps measure them drawn at the
    // sizes reached, whose fonts the placement uses next.
    auto step = [&](int size, const Extent& e) {
        if (e.area <= 0 || target <= 0)
            return size;
        const double scale = std::min(std::sqrt(target / e.area), stretch / e.longest);
        return std::max(1, roundEven(size * scale));
    };
    int fitted = SettleSize(
        base,
        [&](int size) {
            q.BaseFontSize = size;
            return step(size, estimatedExtent(q, measured));
        },
        [&](int size) {
            q.BaseFontSize = size;
            return step(size, drawnExtent(q, measured));
        });
    // Few large words: the largest must find a place of its own at all.
    q.BaseFontSize = fitted;
    fitted = std::max(1, static_cast<int>(fitted * roomForLargest(q, largestWords(q, measured).areaIndex)));
    q.BaseFontSize = base;
    return fitted;
}

void OrderHeadlinesFirst(Quillmark& q)
{
    const int method = q.SizeEngineBox.itemIndex();
    const bool randomSizes = (method < 0 || method > 7) && !q.EditBox.checked() && !q.CBUseEduText.checked();
    const int n = static_cast<int>(q.PlacementOrder.size()) - 1;
    if (n < 2 || randomSizes)
        return;
    std::vector<int> size(static_cast<size_t>(n) + 1, 0);
    int largest = 0;
    for (int i = 1; i <= n; ++i) {
        size[static_cast<size_t>(i)] = OrderingFontSize(q, i);
        largest = std::max(largest, size[static_cast<size_t>(i)]);
    }
    auto sizeOf = [&size](int i) {
        return i >= 1 && i < static_cast<int>(size.size()) ? size[static_cast<size_t>(i)] : 0;
    };
    const auto first = q.PlacementOrder.begin() + 1;
    const auto rest =
        std::stable_partition(first, q.PlacementOrder.end(), [&](int i) { return 2 * sizeOf(i) >= largest; });
    std::stable_sort(first, rest, [&](int a, int b) { return sizeOf(a) > sizeOf(b); });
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
    for (const Placed& p : m_placed)
        if (p.sizePt >= sizePt)
            cap = std::min(cap, p.placedPt);
    return cap;
}

void SizeCeiling::placed(int sizePt, int placedPt)
{
    if (placedPt < sizePt)
        m_placed.push_back({sizePt, placedPt});
}

std::optional<GapPlace> SearchGaps(Quillmark& q, const OccupancyIndex& index, FreeRectIndex& rects,
                                   const std::vector<FootprintRun>& runs, int bitmapWidth, int bitmapHeight,
                                   GapOrder order)
{
    const QRect core = SolidCore(runs);
    if (core.isEmpty() || rects.knownFull(core.width(), core.height()))
        return std::nullopt;
    // Where the solid core fits is worked out on the whole grid: for places
    // drawn at random, and for the last, widest window of the nearest places.
    bool prepared = false;
    auto prepareCore = [&] {
        prepared = true;
        return rects.prepare(core.width(), core.height());
    };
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
    // the spiral's tests ask; a cell of slack is checked again for each place.
    const int minGx = static_cast<int>(std::floor(bw2 / cell));
    const int maxGx = std::min(static_cast<int>(std::ceil((canvasW - bw2) / cell)),
                               static_cast<int>(std::floor(q.GridWidth - 1 - wcells / 2)));
    const int minGy = static_cast<int>(std::floor(bh2 / cell));
    const int maxGy = std::min(static_cast<int>(std::ceil((canvasH - bh2) / cell)),
                               static_cast<int>(std::floor(q.GridHeight - 1 - hcells / 2)));
    if (minGx > maxGx || minGy > maxGy)
        return std::nullopt;
    const QRect centres(QPoint(minGx, minGy), QPoint(maxGx, maxGy));

    // The place at grid centre g, when the trial bitmap lies on the canvas there
    // and the footprint fits.
    auto tryPlace = [&](QPoint g) -> std::optional<GapPlace> {
        const double cx = g.x() * cell;
        const double cy = g.y() * cell;
        if (!(bw2 < cx && bh2 < cy && cx + bw2 < canvasW && cy + bh2 < canvasH))
            return std::nullopt;
        if (g.x() + wcells / 2 > q.GridWidth - 1 || g.y() + hcells / 2 > q.GridHeight - 1)
            return std::nullopt;
        const int dx = g.x() - halfW;
        const int dy = g.y() - halfH;
        if (!index.fits(runs, dx, dy))
            return std::nullopt;
        return GapPlace{QPoint(static_cast<int>(cx), static_cast<int>(cy)), dx, dy};
    };

    if (order == GapOrder::AtRandom) {
        // Places are drawn among those where the solid core lies on free cells;
        // a place is given by the core's top-left cell.
        if (!prepareCore())
            return std::nullopt;
        const QPoint coreToCentre(halfW - core.x(), halfH - core.y());
        const QRect limits = centres.translated(-coreToCentre);
        const int count = rects.countIn(limits);
        for (int draw = 0; draw < kRandomDraws && count > 0; ++draw)
            if (const auto place = tryPlace(rects.placeAt(limits, q.Random(count)) + coreToCentre))
                return place;
        // Places drawn at random seldom all fail; the nearest one will do then.
    }

    // Nearest the centre first, in rings of the picture's proportions as the
    // spiral walks them (ring k: k cells from the centre upwards or
    // downwards, k cells stretched by the aspect sideways), each ring row by
    // row. The places where the footprint fits are worked out in windows of
    // growing ring radius (by a quarter: little is worked out beyond the
    // ring of the place found), each only where the window before did not
    // reach, so a word placed near the centre never looks at the whole grid.
    // A place is given here by the footprint's top-left cell.
    const QPoint toCentre(halfW, halfH);
    const QRect limits = centres.translated(-toCentre) & QRect(0, 0, q.GridWidth, q.GridHeight);
    if (limits.isEmpty())
        return std::nullopt;
    const double aspect = static_cast<double>(q.CanvasWidth) / q.CanvasHeight;
    const QPointF middle(q.CanvasWidth / 2.0 / cell, q.CanvasHeight / 2.0 / cell);
    // A place's ring is the larger of its column's and its row's, each
    // worked out once (whole rings: the whole part of the larger distance is
    // the larger of the whole parts).
    std::vector<int> columnRing(static_cast<size_t>(limits.width()));
    std::vector<int> rowRing(static_cast<size_t>(limits.height()));
    for (int x = limits.left(); x <= limits.right(); ++x)
        columnRing[static_cast<size_t>(x - limits.left())] =
            static_cast<int>(std::abs(x + toCentre.x() - middle.x()) / aspect);
    for (int y = limits.top(); y <= limits.bottom(); ++y)
        rowRing[static_cast<size_t>(y - limits.top())] = static_cast<int>(std::abs(y + toCentre.y() - middle.y()));
    // The longest runs turn most places down: they are tested first.
    std::vector<FootprintRun> longestFirst = runs;
    std::stable_sort(longestFirst.begin(), longestFirst.end(),
                     [](const FootprintRun& a, const FootprintRun& b) { return a.last - a.first > b.last - b.first; });
    std::vector<std::uint64_t> fits;
    std::vector<QPoint> nearest;
    for (int tested = 0, radius = kFirstRing;; radius += std::max(kFirstRing, radius / 4)) {
        const QRect window = QRect(QPoint(static_cast<int>(std::floor(middle.x() - radius * aspect)),
                                          static_cast<int>(std::floor(middle.y() - radius))) -
                                       toCentre,
                                   QPoint(static_cast<int>(std::ceil(middle.x() + radius * aspect)),
                                          static_cast<int>(std::ceil(middle.y() + radius))) -
                                       toCentre) &
                             limits;
        const bool last = window == limits;
        if (last && !prepared && !prepareCore())
            return std::nullopt;
        // The places of the rings tested before (those less than `tested`
        // rings from the centre both ways) need no working out again.
        const QRect testedRings = QRect(QPoint(static_cast<int>(std::floor(middle.x() - tested * aspect)) + 1,
                                               static_cast<int>(std::floor(middle.y() - tested)) + 1) -
                                            toCentre,
                                        QPoint(static_cast<int>(std::ceil(middle.x() + tested * aspect)) - 1,
                                               static_cast<int>(std::ceil(middle.y() + tested)) - 1) -
                                            toCentre);
        rects.fitsIn(longestFirst, prepared ? std::optional<QPoint>(core.topLeft()) : std::nullopt, window, fits,
                     tested > 0 && testedRings.isValid() ? testedRings : QRect());
        // The rings tested before are left out; rings beyond this window's
        // wait for the next, larger window. The places of the nearest ring
        // left are tried in turn, row by row; should the canvas test turn them
        // all down, the next ring follows.
        const int words = (window.width() + 63) / 64;
        for (int from = tested;;) {
            int best = -1;
            nearest.clear();
            for (int y = window.top(); y <= window.bottom(); ++y) {
                const int rowR = rowRing[static_cast<size_t>(y - limits.top())];
                if (best >= 0 && rowR > best)
                    continue;
                const std::uint64_t* row = fits.data() + static_cast<size_t>(y - window.top()) * words;
                for (int i = 0; i < words; ++i)
                    for (std::uint64_t bits = row[i]; bits != 0; bits &= bits - 1) {
                        const int x = window.left() + 64 * i + std::countr_zero(bits);
                        const int r = std::max(columnRing[static_cast<size_t>(x - limits.left())], rowR);
                        if (r < from || (!last && r >= radius) || (best >= 0 && r > best))
                            continue;
                        if (r < best || best < 0) {
                            best = r;
                            nearest.clear();
                        }
                        nearest.emplace_back(x, y);
                    }
            }
            if (best < 0)
                break;
            for (const QPoint& p : nearest)
                if (const auto place = tryPlace(p + toCentre))
                    return place;
            from = best + 1;
        }
        if (last)
            return std::nullopt;
        tested = radius;
    }
}

} // namespace qm
