#include "core/engine/scaled_words.h"

#include "core/engine/canvas_grid.h"
#include "core/engine/placement_search.h"
#include "platform/rounding.h"

#include <algorithm>
#include <cmath>

namespace qm {

namespace {

// The trial bitmap's margin: 4 pixels on each side.
constexpr int kMargin = 8;

// The pixels [first, last] of a line of `scaledLength` pixels, drawn at
// `factor` times the reference size, as pixels of the reference drawing's
// line of `length` pixels (both lines centred alike), clipped to it; first >
// last when they lie off it. Either the pixels under their centres or all
// the pixels they cover.
struct Span {
    int first;
    int last;
};
enum class Mapping { Centres, Covered };
Span toReference(int first, int last, int scaledLength, int length, double factor, Mapping mapping)
{
    const double scaledCentre = roundEven(scaledLength / 2.0);
    const double centre = roundEven(length / 2.0);
    auto at = [&](double x) { return (x - scaledCentre) / factor + centre; };
    if (mapping == Mapping::Covered)
        return {std::max(0, static_cast<int>(std::floor(at(first)))),
                std::min(length - 1, static_cast<int>(std::ceil(at(last + 1))) - 1)};
    return {std::max(0, static_cast<int>(std::floor(at(first + 0.5)))),
            std::min(length - 1, static_cast<int>(std::floor(at(last + 0.5))))};
}

// The summed-area table of the pixels of `bitmap` for which `counts` holds.
template <typename Counts> void sumPixels(const QImage& bitmap, std::vector<std::int32_t>& sums, Counts counts)
{
    const int w = bitmap.width();
    const int h = bitmap.height();
    const size_t stride = static_cast<size_t>(w) + 1;
    sums.assign(stride * (static_cast<size_t>(h) + 1), 0);
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(bitmap.constScanLine(y));
        const std::int32_t* above = sums.data() + static_cast<size_t>(y) * stride;
        std::int32_t* line = sums.data() + static_cast<size_t>(y + 1) * stride;
        std::int32_t counted = 0;
        for (int x = 0; x < w; ++x) {
            counted += counts(row[x]) ? 1 : 0;
            line[x + 1] = above[x + 1] + counted;
        }
    }
}

} // namespace

void SumInk(const QImage& bitmap, std::vector<std::int32_t>& sums)
{
    sumPixels(bitmap, sums, [](std::uint32_t pixel) { return pixel != kFreeCell; });
}

ScaledWord::ScaledWord(const QString& word, DrawingFont measureFont, DrawingFont inkFont, bool drawn,
                       Antialias antialias)
{
    measureFont.sizePt = kReferenceSizePt;
    m_extent = TextExtent(measureFont, word);
    if (!drawn)
        return;
    inkFont.sizePt = kReferenceSizePt;
    QImage bitmap;
    DrawTrialWord(bitmap, inkFont, word, 0, antialias);
    m_width = bitmap.width();
    m_height = bitmap.height();
    SumInk(bitmap, m_inkSums);
    // The pixels whose ink covers at least half of them: where the glyphs'
    // edges lie whatever the size, while a faint edge pixel grows with the
    // drawing. Black ink on white: every channel holds the coverage alike.
    sumPixels(bitmap, m_halfInkSums, [](std::uint32_t pixel) { return (pixel & 0xFFu) < 128; });
}

QSize ScaledWord::extent(int sizePt) const
{
    const double factor = static_cast<double>(sizePt) / kReferenceSizePt;
    return {roundEven(m_extent.width() * factor), roundEven(m_extent.height() * factor)};
}

int ScaledWord::footprintCells(int sizePt, int cellSize, int radius) const
{
    if (sizePt <= 0 || m_width <= kMargin || m_height <= kMargin)
        return 0;
    const double factor = static_cast<double>(sizePt) / kReferenceSizePt;
    const int w = std::max(1, roundEven((m_width - kMargin) * factor)) + kMargin;
    const int h = std::max(1, roundEven((m_height - kMargin) * factor)) + kMargin;
    const int c = std::max(1, cellSize);
    const int r = std::max(0, radius);
    const size_t stride = static_cast<size_t>(m_width) + 1;
    // The blocks and their widened rectangles as BuildBlurredFootprint takes
    // them, each looked up in the reference drawing's ink.
    auto inked = [stride](const std::vector<std::int32_t>& sums, Span rows, Span x) {
        const std::int32_t* top = sums.data() + static_cast<size_t>(rows.first) * stride;
        const std::int32_t* bottom = sums.data() + static_cast<size_t>(rows.last + 1) * stride;
        return rows.first <= rows.last && x.first <= x.last &&
               bottom[x.last + 1] - bottom[x.first] - top[x.last + 1] + top[x.first] > 0;
    };
    auto count = [&](Mapping mapping, const std::vector<std::int32_t>& sums) {
        std::vector<Span> columns;
        for (int x0 = 0; x0 <= w - c - 1; x0 += c)
            columns.push_back(
                toReference(std::max(0, x0 - r), std::min(w - 1, x0 + c - 1 + r), w, m_width, factor, mapping));
        int cells = 0;
        for (int y0 = 0; y0 <= h - c - 1; y0 += c) {
            const Span rows =
                toReference(std::max(0, y0 - r), std::min(h - 1, y0 + c - 1 + r), h, m_height, factor, mapping);
            for (const Span& x : columns)
                cells += inked(sums, rows, x) ? 1 : 0;
        }
        return cells;
    };
    // The faint pixels at the glyphs' edges are about one pixel wide at any
    // size. Scaled up they grow with the drawing: the footprint without them
    // falls as short as the one with them overshoots. Scaled down they shrink:
    // the blocks' pixels under their centres miss as much ink as all the
    // pixels they cover add. Half-way between stands for the drawn footprint.
    const int cells = count(Mapping::Centres, m_inkSums);
    if (factor == 1)
        return cells;
    const int other = factor > 1 ? count(Mapping::Centres, m_halfInkSums) : count(Mapping::Covered, m_inkSums);
    return (cells + other + 1) / 2;
}

} // namespace qm
