/*
 * Turns the rows of the own-words grid into the 250 sized entries that the rest of the program
 * takes as its chosen words. A file can fill the grid first; the rows are then collected, checked
 * and repeated in rounds, each entry getting a size from its value and its round. The warning
 * shown before a start and the taking of the words both go through CheckOwnWords on the same
 * collected rows, so they agree as long as the grid does not change in between.
 */
#include "core/edu/own_words.h"

#include "core/shell/messages.h"
#include "core/state/quillmark.h"
#include "core/text/word_analysis.h"
#include "platform/rounding.h"
#include "platform/text_codec.h"

#include <QFile>

#include <algorithm>

namespace qm {

namespace {

// The smallest value never counts above this, so that one huge value cannot
// keep every repetition at full size.
constexpr int kSmallestValueCap = 10000;
// Sizes are multiples of this many points.
constexpr int kSizeStep = 5;
// A file longer than this is not an own-words file.
constexpr qint64 kMaxOwnWordsFileBytes = 1 << 20;

} // namespace

// Row 0 holds the headings, so a grid of n rows offers n − 1 at most; with no rows below the
// headings the loop does not run and the result is empty. Duplicate words are kept as separate
// entries.
std::vector<OwnWord> CollectOwnWords(const Grid& grid)
{
    std::vector<OwnWord> words;
    const int rows = std::min(kOwnWordRows, grid.rowCount() - 1);
    for (int r = 1; r <= rows; ++r) {
        const QString word = grid.cell(1, r);
        const QString value = grid.cell(2, r);
        int v = 0;
        if (word.isEmpty() || value.isEmpty() || !parseWholeNumber(value, &v))
            continue;
        words.push_back({word, v});
    }
    return words;
}

OwnWordsProblem CheckOwnWords(const std::vector<OwnWord>& words)
{
    // This test must come first: for an empty list max_element returns end(), which may not be
    // dereferenced below.
    if (words.empty())
        return OwnWordsProblem::NoUsableRow;
    const auto largest = std::max_element(words.begin(), words.end(),
                                          [](const OwnWord& x, const OwnWord& y) { return x.value < y.value; });
    return largest->value <= 0 ? OwnWordsProblem::NoPositiveValue : OwnWordsProblem::None;
}

// Example with the values 10 and 4 at slider position 20: i is 2, a is 4, b is 10. Round 0 gives
// 10 / 10 × 20 = 20 steps, 100 points, and 4 / 10 × 20 = 8 steps, 40 points. In the last round, c
// = 124, the first word loses round(124 / 125 × 6) = 6 and also ends at 40 points. The smallest
// word loses nothing and stays at 40.
std::vector<OwnWordEntry> OwnWordEntries(const std::vector<OwnWord>& words, int fontSizePosition)
{
    std::vector<OwnWordEntry> entries;
    // Also guards the arithmetic below: past this point i is at least 1 and b is above 0, so
    // neither division can be by zero.
    if (CheckOwnWords(words) != OwnWordsProblem::None)
        return entries;
    const int i = static_cast<int>(words.size());
    // Starting at the cap instead of the first value is what limits a. A single word of value
    // 50000 gets a = 10000 and so shrinks round by round; with a = 50000 the difference, and the
    // reduction, would be 0.
    int a = kSmallestValueCap;
    int b = 0;
    for (const OwnWord& w : words) {
        a = std::min(a, w.value);
        b = std::max(b, w.value);
    }
    // Kept as a fraction, since 250 need not divide evenly: 3 words give 83.33. The round number c
    // stays below it, so a word is never reduced past a.
    const double roundsPerWord = static_cast<double>(kOwnWordEntries) / i;
    entries.reserve(kOwnWordEntries);
    for (int e = 1; e <= kOwnWordEntries; ++e) {
        const OwnWord& w = words[static_cast<size_t>((e - 1) % i)];
        const int c = (e - 1) / i; // completed rounds
        // 64 bits: the values span the whole 32-bit range.
        const qint64 reduction = roundEven64(c / roundsPerWord * static_cast<double>(qint64(w.value) - a));
        const qint64 reduced = qint64(w.value) - reduction;
        // A value of 0 or less gives no size: such a word is drawn at the
        // smallest size there is rather than at a negative one. Above, a size
        // never exceeds 5 × P, since no value exceeds b.
        const long long steps = roundEven64(static_cast<double>(reduced) / b * fontSizePosition);
        entries.push_back({w.word, w.value, static_cast<int>(kSizeStep * std::max(0LL, steps))});
    }
    return entries;
}

bool OwnWordsUsable(Quillmark& q)
{
    const OwnWordsProblem problem = CheckOwnWords(CollectOwnWords(q.EduStringGrid));
    if (problem == OwnWordsProblem::None)
        return true;
    const QString text = problem == OwnWordsProblem::NoUsableRow ? q.lang.named(QStringLiteral("OwnWordsNoRowMsg"))
                                                                 : q.lang.named(QStringLiteral("OwnWordsNoSizeMsg"));
    MessageDlg(q, text, MessageKind::Warning, MessageButtons::Ok);
    return false;
}

bool TakeOwnWords(Quillmark& q)
{
    const int p = q.EduFontSizeBar.position();
    // The entries are worked out before anything is stored, so a failure leaves the chosen words
    // and the overview grid untouched.
    const std::vector<OwnWordEntry> entries = OwnWordEntries(CollectOwnWords(q.EduStringGrid), p);
    if (entries.empty())
        return false;
    // One slot more than there are entries: slot 0 stays blank and entry e sits at index e,
    // matching row e of the overview grid.
    const size_t size = static_cast<size_t>(kOwnWordEntries) + 1;
    q.UniqueWordCount = kOwnWordEntries;
    q.ChosenWords.assign(size, QString());
    q.OwnWordSizes.assign(size, 0);
    Grid& grid = q.StringGrid;
    grid.setRowCount(kOwnWordEntries + 1);
    grid.setRow(0, {QStringLiteral("nr."), q.lang.interface(233), q.lang.interface(79), q.lang.interface(234),
                    QStringLiteral("x")});
    for (int e = 1; e <= kOwnWordEntries; ++e) {
        const OwnWordEntry& entry = entries[static_cast<size_t>(e - 1)];
        q.ChosenWords[static_cast<size_t>(e)] = entry.word;
        q.OwnWordSizes[static_cast<size_t>(e)] = entry.size;
        grid.setRow(
            e, {QString::number(e), entry.word, QString::number(entry.value), QString::number(entry.size), QString()});
    }
    grid.notifyChanged();
    return true;
}

bool ReadOwnWordsFile(Quillmark& q, const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot read the own words \"%1\": %2").arg(path, file.errorString());
        return false;
    }
    if (file.size() > kMaxOwnWordsFileBytes) {
        *error = QStringLiteral("the own words \"%1\" are not a list of words: the file is larger than 1 MB").arg(path);
        return false;
    }
    QStringList lines = splitLines(decodeText(file.readAll()).text);
    // Blank lines at the end are dropped before counting, so a final line break does not turn 50
    // lines into 51. Blank lines in between stay, because a line's position decides its row.
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    if (lines.size() > kOwnWordRows) {
        *error = QStringLiteral("the own words \"%1\" have %2 lines; the grid holds %3")
                     .arg(path)
                     .arg(lines.size())
                     .arg(kOwnWordRows);
        return false;
    }
    // The grid is first touched here, after every check, so a refused file leaves the pupils' rows
    // as they were.
    Grid& grid = q.EduStringGrid;
    if (grid.rowCount() < kOwnWordRows + 1)
        grid.setRowCount(kOwnWordRows + 1);
    for (int r = 1; r <= kOwnWordRows; ++r) {
        const QString line = r <= lines.size() ? lines[r - 1] : QString();
        const qsizetype tab = line.indexOf(u'\t');
        grid.setRow(r, {QString::number(r), tab < 0 ? line : line.left(tab), tab < 0 ? QString() : line.mid(tab + 1)});
    }
    grid.notifyChanged();
    return true;
}

} // namespace qm
