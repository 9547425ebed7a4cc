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

} // namespace

InkSums::InkSums(const QImage& bitmap, Ink ink) : m_stride(static_cast<std::size_t>(bitmap.width()) + 1)
{
    const int w = bitmap.width();
    const int h = bitmap.height();
    const bool any = ink == Ink::Any;
    m_sums.assign(m_stride * (static_cast<std::size_t>(h) + 1), 0);
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(bitmap.constScanLine(y));
        const std::uint16_t* above = m_sums.data() + static_cast<std::size_t>(y) * m_stride;
        std::uint16_t* line = m_sums.data() + static_cast<std::size_t>(y + 1) * m_stride;
        std::uint16_t counted = 0;
        for (int x = 0; x < w; ++x) {
            counted += (any ? row[x] != kFreeCell : (row[x] & 0xFFu) < 128) ? 1 : 0;
            line[x + 1] = static_cast<std::uint16_t>(above[x + 1] + counted);
        }
    }
}

bool InkSums::anyIn(int top, int bottom, int left, int right) const
{
    constexpr int kExactCount = 65535; // the most pixels one look-up may count
    if (top > bottom || left > right)
        return false;
    const int columns = std::min(right - left + 1, kExactCount);
    const int rows = std::max(1, kExactCount / columns);
    for (int y = top; y <= bottom; y += rows) {
        const std::uint16_t* above = m_sums.data() + static_cast<std::size_t>(y) * m_stride;
        const std::uint16_t* below =
            m_sums.data() + static_cast<std::size_t>(std::min(bottom, y + rows - 1) + 1) * m_stride;
        for (int x = left; x <= right; x += columns) {
            const int end = std::min(right, x + columns - 1) + 1;
            if (static_cast<std::uint16_t>(below[end] - below[x] - above[end] + above[x]) != 0)
                return true;
        }
    }
    return false;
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
    m_ink = InkSums(bitmap, InkSums::Ink::Any);
    // The pixels whose ink covers at least half of them: where the glyphs'
    // edges lie whatever the size, while a faint edge pixel grows with the
    // drawing.
    m_halfInk = InkSums(bitmap, InkSums::Ink::AtLeastHalf);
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
    // The blocks and their widened rectangles as BuildBlurredFootprint takes
    // them, each looked up in the reference drawing's ink.
    auto count = [&](Mapping mapping, const InkSums& ink) {
        std::vector<Span> columns;
        for (int x0 = 0; x0 <= w - c - 1; x0 += c)
            columns.push_back(
                toReference(std::max(0, x0 - r), std::min(w - 1, x0 + c - 1 + r), w, m_width, factor, mapping));
        int cells = 0;
        for (int y0 = 0; y0 <= h - c - 1; y0 += c) {
            const Span rows =
                toReference(std::max(0, y0 - r), std::min(h - 1, y0 + c - 1 + r), h, m_height, factor, mapping);
            for (const Span& x : columns)
                cells += ink.anyIn(rows.first, rows.last, x.first, x.last) ? 1 : 0;
        }
        return cells;
    };
    // The faint pixels at the glyphs' edges are about one pixel wide at any
    // size. Scaled up they grow with the drawing: the footprint without them
    // falls as short as the one with them overshoots. Scaled down they shrink:
    // the blocks' pixels under their centres miss as much ink as all the
    // pixels they cover add. Half-way between stands for the drawn footprint.
    const int cells = count(Mapping::Centres, m_ink);
    if (factor == 1)
        return cells;
    const int other = factor > 1 ? count(Mapping::Centres, m_halfInk) : count(Mapping::Covered, m_ink);
    return (cells + other + 1) / 2;
}

} // namespace qm
