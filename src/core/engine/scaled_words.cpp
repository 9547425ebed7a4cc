#include "core/engine/scaled_words.h"

#include "core/engine/canvas_grid.h"
#include "core/engine/placement_search.h"
#include "platform/rounding.h"

#include <algorithm>
#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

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

InkMask::InkMask(const QImage& bitmap, Ink ink) : m_words((static_cast<std::size_t>(bitmap.width()) + 63) / 64)
{
    const int w = bitmap.width();
    const int h = bitmap.height();
    const bool any = ink == Ink::Any;
    m_rows.assign(m_words * static_cast<std::size_t>(h), 0);
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(bitmap.constScanLine(y));
        // Eight pixels a byte, in the order of the words' bits (little-endian).
        auto* bytes = reinterpret_cast<unsigned char*>(m_rows.data() + static_cast<std::size_t>(y) * m_words);
        int x = 0;
#if defined(__SSE2__)
        // Four pixels an instruction: a pixel's sign bit after the shift is
        // set where it does not count (opaque white, or a blue under 128).
        const __m128i white = _mm_set1_epi32(-1);
        for (; x + 8 <= w; x += 8) {
            unsigned byte = 0;
            for (int half = 0; half < 2; ++half) {
                const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x + 4 * half));
                const __m128i notCounted = any ? _mm_cmpeq_epi32(pixels, white) : _mm_slli_epi32(pixels, 24);
                byte |= (~static_cast<unsigned>(_mm_movemask_ps(_mm_castsi128_ps(notCounted))) & 0xFu) << (4 * half);
            }
            bytes[x / 8] = static_cast<unsigned char>(byte);
        }
#endif
        for (; x < w; ++x) {
            const bool counted = any ? row[x] != kFreeCell : (row[x] & 0xFFu) < 128;
            bytes[x / 8] = static_cast<unsigned char>(bytes[x / 8] | static_cast<unsigned>(counted) << (x % 8));
        }
    }
}

void InkMask::columnsIn(int top, int bottom, std::vector<std::uint64_t>& columns) const
{
    columns.assign(m_words, 0);
    for (int y = std::max(0, top); y <= bottom; ++y) {
        const std::uint64_t* bits = m_rows.data() + static_cast<std::size_t>(y) * m_words;
        for (std::size_t k = 0; k < m_words; ++k)
            columns[k] |= bits[k];
    }
}

bool InkMask::anyIn(const std::vector<std::uint64_t>& columns, int left, int right)
{
    if (left > right)
        return false;
    const std::size_t first = static_cast<std::size_t>(left) / 64;
    const std::size_t last = static_cast<std::size_t>(right) / 64;
    const std::uint64_t from = ~std::uint64_t{0} << (left % 64);
    const std::uint64_t to = ~std::uint64_t{0} >> (63 - right % 64);
    if (first == last)
        return (columns[first] & from & to) != 0;
    if ((columns[first] & from) != 0 || (columns[last] & to) != 0)
        return true;
    for (std::size_t k = first + 1; k < last; ++k)
        if (columns[k] != 0)
            return true;
    return false;
}

bool InkMask::anyIn(int top, int bottom, int left, int right) const
{
    if (top > bottom || left > right)
        return false;
    std::vector<std::uint64_t> columns;
    columnsIn(top, bottom, columns);
    return anyIn(columns, left, right);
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
    m_ink = InkMask(bitmap, InkMask::Ink::Any);
    // The pixels whose ink covers at least half of them: where the glyphs'
    // edges lie whatever the size, while a faint edge pixel grows with the
    // drawing.
    m_halfInk = InkMask(bitmap, InkMask::Ink::AtLeastHalf);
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
    auto count = [&](Mapping mapping, const InkMask& ink) {
        std::vector<Span> columns;
        for (int x0 = 0; x0 <= w - c - 1; x0 += c)
            columns.push_back(
                toReference(std::max(0, x0 - r), std::min(w - 1, x0 + c - 1 + r), w, m_width, factor, mapping));
        std::vector<std::uint64_t> inked;
        int cells = 0;
        for (int y0 = 0; y0 <= h - c - 1; y0 += c) {
            const Span rows =
                toReference(std::max(0, y0 - r), std::min(h - 1, y0 + c - 1 + r), h, m_height, factor, mapping);
            if (rows.first > rows.last)
                continue;
            ink.columnsIn(rows.first, rows.last, inked);
            for (const Span& x : columns)
                cells += InkMask::anyIn(inked, x.first, x.last) ? 1 : 0;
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
