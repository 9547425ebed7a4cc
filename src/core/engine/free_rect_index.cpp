#include "core/engine/free_rect_index.h"

#include "core/engine/parallel_rows.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace qm {

namespace {

// Span levels kept beside the free cells: a span shorter than twice
// 2^kSpanLevels cells is read from one level with two reads.
constexpr int kSpanLevels = 6;
// A level's word reads its own word of the level below and the next one (the
// re-reading of changed columns relies on it): half a span is at most 64 cells.
static_assert(kSpanLevels <= 7);

// The largest span level no longer than `length` cells (at least 1).
int spanLevel(int length)
{
    return std::min(kSpanLevels, static_cast<int>(std::bit_width(static_cast<unsigned>(std::max(1, length)))) - 1);
}

// The 64 bits of `row` (of `words` words) from bit `offset` on; bits beyond
// the row read as 0.
inline std::uint64_t bitsFrom(const std::uint64_t* row, int words, int offset)
{
    const int word = offset / 64;
    const int shift = offset % 64;
    if (word >= words)
        return 0;
    std::uint64_t v = row[word] >> shift;
    if (shift != 0 && word + 1 < words)
        v |= row[word + 1] << (64 - shift);
    return v;
}

// `bits` kept where the `length` cells from bit x + b on are free, read from
// a level row of runs of `piece` cells: in pieces of it, the last piece
// ending where the span ends. Stops reading once no bit is left.
inline std::uint64_t freeSpanBits(const std::uint64_t* level, int words, int x, int length, int piece,
                                  std::uint64_t bits)
{
    bits &= bitsFrom(level, words, x + length - piece);
    for (int at = 0; at < length - piece && bits != 0; at += piece)
        bits &= bitsFrom(level, words, x + at);
    return bits;
}

// Bit b set when cell b of the eight cells from `cells` is free (0): the
// eight bytes are tested at once, each byte's top bit marking a nonzero byte,
// and the multiplication gathers the eight marks into one byte.
std::uint64_t freeBitsOfEight(const std::uint8_t* cells)
{
    static_assert(std::endian::native == std::endian::little, "the first cell must land in the lowest byte");
    std::uint64_t v;
    std::memcpy(&v, cells, 8);
    constexpr std::uint64_t kLow7 = 0x7F7F7F7F7F7F7F7FULL;
    constexpr std::uint64_t kTops = 0x8080808080808080ULL;
    const std::uint64_t nonzero = (v | ((v & kLow7) + kLow7)) & kTops;
    const std::uint64_t zero = ~nonzero & kTops;
    return ((zero >> 7) * 0x0102040810204080ULL) >> 56;
}

} // namespace

QRect SolidCore(const std::vector<FootprintRun>& runs)
{
    if (runs.empty())
        return {};
    int width = 0;
    int height = 0;
    for (const FootprintRun& r : runs) {
        width = std::max(width, r.last + 1);
        height = std::max(height, r.row + 1);
    }
    std::vector<std::uint8_t> filled(static_cast<size_t>(width) * height, 0);
    for (const FootprintRun& r : runs)
        std::fill_n(filled.begin() + static_cast<std::ptrdiff_t>(r.row) * width + r.first, r.last - r.first + 1, 1);
    // The largest rectangle under the histogram of filled cells above each
    // row, row by row, with a stack of rising bars.
    std::vector<int> bars(static_cast<size_t>(width) + 1, 0);
    std::vector<int> stack;
    QRect best;
    long long bestArea = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            bars[static_cast<size_t>(x)] =
                filled[static_cast<size_t>(y) * width + x] ? bars[static_cast<size_t>(x)] + 1 : 0;
        stack.clear();
        for (int x = 0; x <= width; ++x) {
            const int h = bars[static_cast<size_t>(x)]; // bars[width] stays 0 and empties the stack
            while (!stack.empty() && bars[static_cast<size_t>(stack.back())] >= h) {
                const int top = bars[static_cast<size_t>(stack.back())];
                stack.pop_back();
                const int left = stack.empty() ? 0 : stack.back() + 1;
                const long long area = static_cast<long long>(top) * (x - left);
                if (area > bestArea) {
                    bestArea = area;
                    best = QRect(left, y - top + 1, x - left, top);
                }
            }
            stack.push_back(x);
        }
    }
    return best;
}

inline const std::uint64_t* FreeRectIndex::levelRow(int k, int y) const
{
    const size_t row = static_cast<size_t>(y) * m_words;
    return k == 0 ? m_free.data() + row : m_spans.data() + static_cast<size_t>(k - 1) * m_free.size() + row;
}

void FreeRectIndex::rebuild(const std::vector<std::uint8_t>& cells, int width, int height)
{
    m_width = width;
    m_height = height;
    m_words = (width + 63) / 64;
    m_free.assign(static_cast<size_t>(m_words) * height, 0);
    m_spans.assign(m_free.size() * kSpanLevels, 0);
    m_full.clear();
    refreshRows(cells, 0, height - 1);
}

void FreeRectIndex::refreshRows(const std::vector<std::uint8_t>& cells, int firstRow, int lastRow, int firstColumn,
                                int lastColumn)
{
    if (m_words == 0)
        return;
    const int firstWord = std::clamp(firstColumn, 0, m_width - 1) / 64;
    const int lastWord = std::clamp(lastColumn, 0, m_width - 1) / 64;
    for (int y = std::max(0, firstRow); y <= std::min(lastRow, m_height - 1); ++y) {
        std::uint64_t* row = m_free.data() + static_cast<size_t>(y) * m_words;
        const std::uint8_t* src = cells.data() + static_cast<size_t>(y) * m_width;
        for (int i = firstWord; i <= lastWord; ++i) {
            // Without a branch per cell: most rows mix free and blocked cells.
            const std::uint8_t* word = src + static_cast<size_t>(i) * 64;
            const int n = std::min(64, m_width - i * 64);
            std::uint64_t bits = 0;
            int b = 0;
            for (; b + 8 <= n; b += 8)
                bits |= freeBitsOfEight(word + b) << b;
            for (; b < n; ++b)
                bits |= static_cast<std::uint64_t>(word[b] == 0) << b;
            row[i] = bits;
        }
        // Each level doubles the span of the one below: 2^k free cells from x
        // are the 2^(k-1) from x and the 2^(k-1) from x + 2^(k-1). A word of
        // a level reads its own word of the level below and the next one, so
        // each level changes one word further left than the one below.
        for (int k = 1; k <= kSpanLevels; ++k) {
            const std::uint64_t* below = levelRow(k - 1, y);
            std::uint64_t* level = m_spans.data() + static_cast<size_t>(k - 1) * m_free.size() + (row - m_free.data());
            const int half = 1 << (k - 1);
            for (int i = std::max(0, firstWord - k); i <= lastWord; ++i)
                level[i] = below[i] & bitsFrom(below, m_words, i * 64 + half);
        }
    }
}

std::uint64_t FreeRectIndex::freeSpan(int y, int x, int length) const
{
    if (y < 0 || y >= m_height || x < 0)
        return 0;
    // The largest level no longer than the span.
    const int k = spanLevel(length);
    return freeSpanBits(levelRow(k, y), m_words, x, length, 1 << k, ~std::uint64_t{0});
}

void FreeRectIndex::fitsIn(const std::vector<FootprintRun>& runs, std::optional<QPoint> preparedAt, QRect limits,
                           std::vector<std::uint64_t>& out, QRect skip) const
{
    const int words = (std::max(0, limits.width()) + 63) / 64;
    // Every word of `out` is written below, the ones left empty too: the
    // memory is reused from search to search without being cleared first.
    out.resize(static_cast<size_t>(words) * std::max(0, limits.height()));
    // Each run as freeSpan reads it, with the level and the pieces worked out once.
    struct RunTest {
        int row;
        int first;
        int length;
        int piece;
        const std::uint64_t* level; // the level's row 0
    };
    std::vector<RunTest> tests;
    tests.reserve(runs.size());
    int lowest = 0;
    int highest = 0;
    for (const FootprintRun& run : runs) {
        const int length = run.last - run.first + 1;
        const int k = spanLevel(length);
        lowest = tests.empty() ? run.row : std::min(lowest, run.row);
        highest = tests.empty() ? run.row : std::max(highest, run.row);
        tests.push_back({run.row, run.first, length, 1 << k, levelRow(k, 0)});
    }
    const size_t rowStride = static_cast<size_t>(m_words);
    auto rowsFrom = [&](int firstRow, int lastRow) {
        for (int y = limits.top() + firstRow; y <= limits.top() + lastRow; ++y) {
            std::uint64_t* row = out.data() + static_cast<size_t>(y - limits.top()) * words;
            // A run off the grid leaves no place in the row.
            if (!tests.empty() && (y + lowest < 0 || y + highest >= m_height)) {
                std::fill_n(row, words, 0);
                continue;
            }
            const bool skipRow = skip.isValid() && y >= skip.top() && y <= skip.bottom();
            const std::uint64_t* prepared = nullptr;
            if (preparedAt) {
                const int preparedRow = y + preparedAt->y();
                if (preparedRow < 0 || preparedRow >= m_height || m_run.size() != m_free.size()) {
                    std::fill_n(row, words, 0);
                    continue;
                }
                prepared = m_run.data() + static_cast<size_t>(preparedRow) * m_words;
            }
            for (int i = 0; i < words; ++i) {
                const int first = limits.left() + 64 * i;
                const int last = limits.right() - first; // the word's last column, from its first
                std::uint64_t bits = last >= 63 ? ~std::uint64_t{0} : (std::uint64_t{2} << last) - 1;
                if (skipRow && first >= skip.left() && first + std::min(last, 63) <= skip.right()) {
                    row[i] = 0;
                    continue;
                }
                if (prepared)
                    bits &= first + preparedAt->x() >= 0 ? bitsFrom(prepared, m_words, first + preparedAt->x()) : 0;
                // The 64 places of a word are done with at the first run that
                // turns them all down, which in a crowded grid comes early.
                for (size_t r = 0; r < tests.size() && bits != 0; ++r) {
                    const RunTest& t = tests[r];
                    const std::uint64_t* level = t.level + static_cast<size_t>(y + t.row) * rowStride;
                    bits = freeSpanBits(level, m_words, first + t.first, t.length, t.piece, bits);
                }
                row[i] = bits;
            }
        }
    };
    // The rows do not depend on each other: a large window is shared with a
    // second core.
    ForRowBlocks(std::max(0, limits.height()), static_cast<long long>(words) * std::max<size_t>(1, tests.size()),
                 rowsFrom);
}

bool FreeRectIndex::knownFull(int w, int h) const
{
    return std::any_of(m_full.begin(), m_full.end(), [&](const QSize& s) { return s.width() <= w && s.height() <= h; });
}

void FreeRectIndex::noteFull(int w, int h)
{
    if (knownFull(w, h))
        return;
    std::erase_if(m_full, [&](const QSize& s) { return s.width() >= w && s.height() >= h; });
    m_full.emplace_back(w, h);
}

void FreeRectIndex::windowRows(int w)
{
    // A bit stays set where the w cells from it rightwards are all free.
    m_run.resize(m_free.size());
    const int k = spanLevel(w);
    const int piece = 1 << k;
    for (int y = 0; y < m_height; ++y) {
        std::uint64_t* row = m_run.data() + static_cast<size_t>(y) * m_words;
        const std::uint64_t* level = levelRow(k, y);
        for (int i = 0; i < m_words; ++i)
            row[i] = freeSpanBits(level, m_words, 64 * i, w, piece, ~std::uint64_t{0});
    }
}

bool FreeRectIndex::prepare(int w, int h)
{
    m_counted = QRect(); // new places: the counts of countIn no longer hold
    w = std::max(1, w);
    h = std::max(1, h);
    if (m_height == 0 || w > m_width || h > m_height || knownFull(w, h)) {
        m_run.assign(m_free.size(), 0);
        return false;
    }
    windowRows(w);
    // The same doubling downwards: row y keeps the places whose h rows from y
    // down are all free. Rows are updated top down, each reading rows below it.
    const size_t words = static_cast<size_t>(m_words);
    for (int len = 1; len < h;) {
        const int s = std::min(len, h - len);
        for (int y = 0; y < m_height; ++y) {
            std::uint64_t* row = m_run.data() + static_cast<size_t>(y) * words;
            if (y + s < m_height) {
                const std::uint64_t* below = row + static_cast<size_t>(s) * words;
                for (size_t i = 0; i < words; ++i)
                    row[i] &= below[i];
            } else {
                std::fill_n(row, words, 0);
            }
        }
        len += s;
    }
    if (std::any_of(m_run.begin(), m_run.end(), [](std::uint64_t v) { return v != 0; }))
        return true;
    noteFull(w, h);
    return false;
}

std::uint64_t FreeRectIndex::wordBits(int y, int word, int x0, int x1) const
{
    std::uint64_t bits = m_run[static_cast<size_t>(y) * m_words + word];
    const int first = word * 64;
    if (x0 > first)
        bits &= ~std::uint64_t{0} << (x0 - first);
    if (x1 < first + 63)
        bits &= ~std::uint64_t{0} >> (first + 63 - x1);
    return bits;
}

void FreeRectIndex::placesIn(QRect limits, std::vector<QPoint>& out) const
{
    limits &= QRect(0, 0, m_width, m_height);
    for (int y = limits.top(); y <= limits.bottom(); ++y)
        for (int i = limits.left() / 64; i <= limits.right() / 64; ++i)
            for (std::uint64_t bits = wordBits(y, i, limits.left(), limits.right()); bits != 0; bits &= bits - 1)
                out.emplace_back(i * 64 + std::countr_zero(bits), y);
}

// Counting the places calls popcount for every word of the window, and so
// does finding the k-th: the processor's instruction where it has one (the
// baseline x86-64 has not, and the library's fallback costs a call each).
__attribute__((target_clones("popcnt", "default"))) int FreeRectIndex::countIn(QRect limits)
{
    limits &= QRect(0, 0, m_width, m_height);
    m_counted = limits;
    m_placesBefore.assign(static_cast<size_t>(std::max(0, limits.height())), 0);
    int count = 0;
    for (int y = limits.top(); y <= limits.bottom(); ++y) {
        m_placesBefore[static_cast<size_t>(y - limits.top())] = count;
        for (int i = limits.left() / 64; i <= limits.right() / 64; ++i)
            count += std::popcount(wordBits(y, i, limits.left(), limits.right()));
    }
    return count;
}

__attribute__((target_clones("popcnt", "default"))) QPoint FreeRectIndex::placeAt(QRect limits, int k) const
{
    limits &= QRect(0, 0, m_width, m_height);
    int firstRow = limits.top();
    if (limits == m_counted && !m_placesBefore.empty()) {
        // The last row with fewer than k + 1 places before it.
        const auto row = std::upper_bound(m_placesBefore.begin(), m_placesBefore.end(), k) - 1;
        firstRow += static_cast<int>(row - m_placesBefore.begin());
        k -= *row;
    }
    for (int y = firstRow; y <= limits.bottom(); ++y)
        for (int i = limits.left() / 64; i <= limits.right() / 64; ++i) {
            std::uint64_t bits = wordBits(y, i, limits.left(), limits.right());
            const int n = std::popcount(bits);
            if (k >= n) {
                k -= n;
                continue;
            }
            for (; k > 0; --k)
                bits &= bits - 1;
            return {i * 64 + std::countr_zero(bits), y};
        }
    return {-1, -1};
}

std::vector<QPoint> FreeRectIndex::freePlaces(int w, int h, int minX, int maxX, int minY, int maxY)
{
    std::vector<QPoint> places;
    if (prepare(w, h))
        placesIn(QRect(QPoint(minX, minY), QPoint(maxX, maxY)), places);
    return places;
}

} // namespace qm
