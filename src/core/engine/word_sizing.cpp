/*
 * Turns a word's rank or relative count into a font size, and uses such sizes to decide the
 * placing order. ComputeWordSize gives the raw size, which OrderingFontSize scales by FontFactor
 * unless a listed size replaces it. OrderWordsByArea measures the words at those sizes and fills
 * PlacementOrder, which WordAtStep reads, so the order must be filled before steps are taken. The
 * word arrays are 1-based and entry 0 stays unused.
 */
#include "core/engine/word_sizing.h"

#include "core/engine/word_drawing.h"
#include "core/shell/messages.h"
#include "core/state/quillmark.h"
#include "platform/rounding.h"

#include <algorithm>
#include <cmath>

namespace qm {

namespace {

// The count of chosen word k as a float. Beyond the filled counts (an
// overridden amount) the last filled count stands in, so that the ratios stay
// defined.
float chosenCount(const Quillmark& q, int k)
{
    // With counts 9 and 4 in entries 1 and 2 and 0 in entry 3, word 3 steps back to entry 2 and
    // gets 4. The result is at least 1, so it can be divided by.
    const int last = static_cast<int>(q.ChosenCounts.size()) - 1;
    int j = std::min(k, last);
    while (j > 1 && q.ChosenCounts[static_cast<size_t>(j)] <= 0)
        --j;
    const int c = j >= 1 ? q.ChosenCounts[static_cast<size_t>(j)] : 0;
    return c > 0 ? static_cast<float>(c) : 1.0f;
}

int sizeAt(const std::vector<int>& sizes, int i)
{
    return (i >= 0 && i < static_cast<int>(sizes.size())) ? sizes[static_cast<size_t>(i)] : 0;
}

} // namespace

float ComputeWordSize(Quillmark& q, int base, int range, int method, int i)
{
    ProcessMessages(q);
    const float smax = static_cast<float>(base);
    // Base 60 with range 3 gives a smallest size of 60 / 6 = 10.
    const float smin = static_cast<float>(roundEven(static_cast<double>(base) / (range + 3)));
    const int n = q.WordAmount;
    float g;
    float x;
    if (method < 4) {
        g = static_cast<float>(n);
        x = static_cast<float>(i);
    } else {
        // Counts are taken relative to word 1: counts 40 for the first word and 10 for the last
        // give x = 1 and g = 0.25 at the two ends.
        const float c1 = chosenCount(q, 1);
        g = chosenCount(q, n) / c1;
        x = chosenCount(q, i) / c1;
    }
    // The curves divide by log(g) or 1 - g, both 0 at g = 1, as with a single word or equal
    // counts. Each curve still gives smax at x = 1.
    if (g == 1.0f)
        g = 2.0f;
    switch (method) {
    case 0:
    case 7: {
        // Each curve passes through smax at x = 1 and smin at x = g. Here, sizes 60 to 10 over 100
        // ranks give rank 10 a size of 60 * sqrt(1/6), about 24.5.
        const float p = std::log(smin / smax) / std::log(g);
        return smax * std::pow(x, p);
    }
    case 1:
    case 6:
        return smax + std::log(x) * (smin - smax) / std::log(g);
    case 2:
    case 5: {
        // Equal steps in x multiply the size by equal factors: from 60 to 15 over three ranks,
        // rank 2 gets 30, where the straight line below gives 37.5.
        const float k = (std::log(smax) - std::log(smin)) / (1.0f - g);
        return std::exp(std::log(smax) - k) * std::exp(k * x);
    }
    case 3:
    case 4: {
        const float m = (smax - smin) / (1.0f - g);
        return m * x + (smax - m);
    }
    default: // "At random", and no entry chosen
        return static_cast<float>(q.Random(base - 8) + 8);
    }
}

int DrawnFontSize(const Quillmark& q, float computedSize, int i)
{
    int size = roundEven(static_cast<double>(computedSize * q.FontFactor));
    if (q.EditBox.checked())
        size = sizeAt(q.EditedSizes, i);
    if (q.CBUseEduText.checked())
        size = sizeAt(q.OwnWordSizes, i);
    return size;
}

int OrderingFontSize(Quillmark& q, int i)
{
    if (q.EditBox.checked())
        return sizeAt(q.EditedSizes, i);
    if (q.CBUseEduText.checked())
        return sizeAt(q.OwnWordSizes, i);
    return roundEven(static_cast<double>(
        ComputeWordSize(q, q.BaseFontSize, q.SizeRangeBar.position(), q.SizeEngineBox.itemIndex(), i) * q.FontFactor));
}

void ShellSortByKey(std::vector<long long>& key, std::vector<int>& pay, int n)
{
    int h = 1;
    // Stops at the first gap above n, and the loop below divides before it sorts: for n = 10, h
    // reaches 13 and the passes use 4, then 1.
    while (h <= n)
        h = 3 * h + 1;
    do {
        h /= 3;
        for (int q = h + 1; q <= n; ++q) {
            const long long k = key[static_cast<size_t>(q)];
            const int v = pay[static_cast<size_t>(q)];
            int p = q;
            // The test p > h keeps p - h at 1 or more, so the unused entry 0 is neither compared
            // nor moved.
            while (p > h && key[static_cast<size_t>(p - h)] > k) {
                key[static_cast<size_t>(p)] = key[static_cast<size_t>(p - h)];
                pay[static_cast<size_t>(p)] = pay[static_cast<size_t>(p - h)];
                p -= h;
            }
            key[static_cast<size_t>(p)] = k;
            pay[static_cast<size_t>(p)] = v;
        }
    } while (h > 1);
}

int WordAtStep(const Quillmark& q, int n)
{
    // With 3 unique words, steps 1 to 3 read entries 1 to 3 and step 4 reads entry 1 again. A
    // count of 0 would break the modulo, so entry 1 is used.
    const int j = q.UniqueWordCount > 0 ? (n - 1) % q.UniqueWordCount + 1 : 1;
    return j < static_cast<int>(q.PlacementOrder.size()) ? q.PlacementOrder[static_cast<size_t>(j)] : 0;
}

long long OrderWordsByArea(Quillmark& q)
{
    const int n = std::max(0, q.WordAmount);
    q.PlacementOrder.assign(static_cast<size_t>(n) + 1, 0);
    if (q.OptimBox.itemIndex() == 0) {
        for (int j = 1; j <= n; ++j)
            q.PlacementOrder[static_cast<size_t>(j)] = j;
        return 0;
    }
    std::vector<long long> area(static_cast<size_t>(n) + 1, 0);
    std::vector<int> order(static_cast<size_t>(n) + 1, 0);
    long long total = 0;
    for (int i = 1; i <= n; ++i) {
        // This changes the shared CanvasFont, which keeps the last word's size after the loop.
        q.CanvasFont.sizePt = OrderingFontSize(q, i);
        const QString word =
            i < static_cast<int>(q.ChosenWords.size()) ? q.ChosenWords[static_cast<size_t>(i)] : QString();
        const QSize extent = TextExtent(q.CanvasFont, word);
        // Widened before multiplying, so a large extent cannot overflow int.
        area[static_cast<size_t>(i)] = static_cast<long long>(extent.width()) * extent.height();
        order[static_cast<size_t>(i)] = i;
        total += area[static_cast<size_t>(i)];
    }
    ShellSortByKey(area, order, n);
    // The sort is ascending, so it is read from the end: with 3 words, step 1 takes order[3], the
    // largest.
    for (int j = 1; j <= n; ++j)
        q.PlacementOrder[static_cast<size_t>(j)] = order[static_cast<size_t>(n + 1 - j)];
    return total;
}

} // namespace qm
