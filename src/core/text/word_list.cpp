#include "core/text/word_list.h"

#include "core/shell/messages.h"
#include "core/state/quillmark.h"
#include "core/text/drawn_words.h"
#include "core/text/exclusions.h"
#include "core/text/word_analysis.h"
#include "core/text/word_tally.h"
#include "core/text/words_as_read.h"
#include "platform/rounding.h"
#include "platform/two_threads.h"

#include <algorithm>
#include <climits>
#include <memory>
#include <numeric>
#include <thread>

namespace qm {

namespace {

constexpr int kMaxLineCount = 99999999; // the largest count that fits eight digits
// From this many distinct words on, their lines are sorted and made on two
// threads: below it, starting the threads costs about what it saves.
constexpr std::size_t kSplitFromWords = 8192;

bool listLess(const QString& a, const QString& b)
{
    return compareListText(a, b) < 0;
}

// The order of the grid's number columns: numbers as eight digits with
// leading zeros, compared as text, which is numeric order up to eight digits.
bool numberColumnLess(int a, int b)
{
    if (a <= kMaxLineCount && b <= kMaxLineCount)
        return a < b;
    const auto digits = [](int n) { return QStringLiteral("%1").arg(n, 8, 10, QLatin1Char('0')); };
    return compareListText(digits(a), digits(b)) < 0;
}

void sortList(QStringList& list)
{
    std::stable_sort(list.begin(), list.end(), listLess);
}

void sizeChosenArrays(Quillmark& q)
{
    const size_t size = static_cast<size_t>(std::max(q.WordAmount, 0)) + 2;
    q.ChosenWords.resize(size);
    q.ChosenCounts.resize(size, 0);
    q.EditedSizes.resize(size, 0);
}

int cellNumber(const QString& cell, int fallback)
{
    int v = 0;
    return parseWholeNumber(cell, &v) ? v : fallback;
}

// The rows of the overview grid the user may have edited.
void buildFromEditedValues(Quillmark& q)
{
    // Rows past the end of the grid hold no word; they are left out rather than
    // counted as empty words.
    const int rows = std::min(q.WordAmount, q.StringGrid.rowCount() - 1);
    for (int r = 1; r <= rows; ++r) {
        const QString word = q.StringGrid.cell(1, r);
        if (!word.isEmpty())
            q.FrequencyList.append(frequencyLine(cellNumber(q.StringGrid.cell(2, r), 1), word));
        if (r % 10 == 0)
            ShowProgress(q, roundEven(double(r) / double(q.WordAmount) * 100.0));
    }
    q.StatusPanel.setText(QStringLiteral("Sorting..."));
    sortList(q.FrequencyList);
}

// The counted words of a plain text, for the frequency lines.
struct CountedWord {
    int count; // as the line shows it: at most kMaxLineCount
    // The word's first four UTF-16 units with ASCII letters lower-cased, the
    // first in the highest bits, zeros after a shorter word: words whose
    // prefixes differ compare as these numbers do.
    std::uint64_t prefix;
    std::size_t entry;
};

std::uint64_t foldedPrefix(const QString& word)
{
    std::uint64_t prefix = 0;
    for (qsizetype i = 0; i < 4; ++i)
        prefix = prefix << 16 | (i < word.size() ? asciiLowerChar(word[i]).unicode() : 0);
    return prefix;
}

// Collects the counted words. The progress reports the share of the word
// occurrences dealt with, at every tenth one, as a walk through the sorted
// occurrences would.
std::vector<CountedWord> collectCounts(Quillmark& q, const WordTally& words)
{
    std::vector<CountedWord> counted;
    counted.reserve(words.size());
    const double total = static_cast<double>(words.total());
    std::uint64_t done = 0;
    int shown = -1;
    for (std::size_t n = 0; n < words.size(); ++n) {
        const std::uint64_t count = words.count(n);
        counted.push_back(
            {static_cast<int>(std::min<std::uint64_t>(count, kMaxLineCount)), foldedPrefix(words.spelling(n)), n});
        for (std::uint64_t tenth = done / 10 + 1; tenth <= (done + count) / 10; ++tenth) {
            const int percent = roundEven(double(tenth * 10) / total * 100.0);
            if (percent != shown)
                ShowProgress(q, percent);
            shown = percent;
        }
        done += count;
    }
    return counted;
}

// One frequency line per counted word, in the list's order: by count, then by
// the word. Words that differ only in the case of ASCII letters were counted
// as one, so no two lines compare equal, and any way of sorting gives the
// same list.
void makeFrequencyLines(Quillmark& q, const WordTally& words, std::vector<CountedWord>& counted)
{
    // The prefixes settle most comparisons of a book's words without
    // reading the words themselves.
    const auto less = [&words](const CountedWord& a, const CountedWord& b) {
        if (a.count != b.count)
            return a.count < b.count;
        if (a.prefix != b.prefix)
            return a.prefix < b.prefix;
        return compareListText(words.spelling(a.entry), words.spelling(b.entry)) < 0;
    };
    // A book's words: each half sorted on a thread of its own, then merged,
    // and the lines made in two halves at once, each into its own places.
    const std::size_t n = counted.size();
    const bool split = n >= kSplitFromWords && std::thread::hardware_concurrency() >= 2;
    if (split) {
        const auto middle = counted.begin() + static_cast<std::ptrdiff_t>(n / 2);
        RunInTwo([&] { std::sort(middle, counted.end(), less); }, [&] { std::sort(counted.begin(), middle, less); });
        std::inplace_merge(counted.begin(), middle, counted.end(), less);
    } else {
        std::sort(counted.begin(), counted.end(), less);
    }
    q.FrequencyList.resize(static_cast<qsizetype>(n));
    QString* lines = q.FrequencyList.data();
    auto makeLines = [&](std::size_t from, std::size_t to) {
        for (std::size_t k = from; k < to; ++k)
            lines[k] = frequencyLine(counted[k].count, words.spelling(counted[k].entry));
    };
    if (split)
        RunInTwo([&] { makeLines(n / 2, n); }, [&] { makeLines(0, n / 2); });
    else
        makeLines(0, n);
}

int caseModeOf(const Quillmark& q)
{
    return q.RadioBtn1.checked() ? 1 : q.RadioBtn3.checked() ? 3 : 2;
}

// Takes the list of the last count when it counted the same readied lines
// with the same settings: the count would give the same list again.
bool reuseLastCount(Quillmark& q)
{
    const TextState::WordCount& last = q.LastWordCount;
    // A minimum length up to the shortest word counted accepts the same
    // words (the list's finishing sets it so), unless the count had to lower it.
    const int minLength = q.WordCutBar.position();
    const bool lowered = last.finalMinLength != last.minLength;
    const bool sameWords =
        minLength == last.minLength || (!lowered && minLength >= last.minLength && minLength <= last.shortest);
    if (!last.valid || !sameWords || last.caseMode != caseModeOf(q) || last.dataText != q.IsDataText ||
        last.preparedLines != q.SourceLines)
        return false;
    q.SourceLines = last.finalLines;
    if (lowered)
        q.WordCutBar.setPosition(last.finalMinLength);
    q.FrequencyList = last.frequencyList;
    return true;
}

void buildFromText(Quillmark& q)
{
    const QStringList unready = q.SourceLines;
    const QString madeBlank = CharactersMadeBlank(q);
    PrepareSourceLines(q);
    if (reuseLastCount(q))
        return;
    TextState::WordCount count{true, q.SourceLines, q.WordCutBar.position(), caseModeOf(q), q.IsDataText};
    // A plain text counted without special characters, as a text is read,
    // keeps its words for the runs' counts, which only cut them into pieces.
    std::shared_ptr<WordsAsRead> read =
        madeBlank.isEmpty() && !q.IsDataText ? std::make_shared<WordsAsRead>() : nullptr;
    // A plain text with fewer than two words is analysed again with a shorter
    // minimum length, down to 1.
    WordTally words;
    for (bool first = true;; first = false) {
        if (!first)
            PrepareSourceLines(q);
        words.clear();
        q.FrequencyList.clear();
        const int minLength = q.WordCutBar.position();
        int occurrences = 0;
        if (first && !q.IsDataText && q.ReadWords &&
            CountFromWordsAsRead(*q.ReadWords, unready, madeBlank, minLength, SpellingOf(q), words)) {
            occurrences = static_cast<int>(std::min<std::uint64_t>(words.total(), INT_MAX));
            read.reset(); // the words kept stay
        } else {
            if (read)
                read->afterColons.clear();
            occurrences = AnalyseSourceLines(q, minLength, words, read ? &read->afterColons : nullptr);
            if (read)
                read->minLength = minLength;
        }
        if (q.IsDataText || occurrences >= 2 || minLength <= 1)
            break;
        q.WordCutBar.setPosition(minLength - 1);
        if (q.WordCutBar.position() == minLength)
            break; // the slider cannot go lower
    }
    q.StatusPanel.setText(QStringLiteral("Sorting..."));
    std::vector<CountedWord> counted = collectCounts(q, words);
    q.StatusPanel.setText(QStringLiteral("Sorting..."));
    if (q.IsDataText)
        sortList(q.FrequencyList);
    else
        makeFrequencyLines(q, words, counted);
    count.finalLines = q.SourceLines;
    count.finalMinLength = q.WordCutBar.position();
    count.shortest = count.finalMinLength;
    if (!q.FrequencyList.isEmpty()) {
        qsizetype shortest = q.FrequencyList.first().size();
        for (const QString& line : std::as_const(q.FrequencyList))
            shortest = std::min(shortest, line.size());
        count.shortest = static_cast<int>(shortest - 9);
    }
    count.frequencyList = q.FrequencyList;
    q.LastWordCount = std::move(count);
    if (read) {
        read->lines = unready;
        read->spelling = SpellingOf(q);
        read->words = std::move(words);
        q.ReadWords = std::move(read);
    }
}

void setAmountMaximum(Quillmark& q)
{
    const int maximum = q.IncreaseAmount.checked() ? 100 * q.UniqueWordCount : q.UniqueWordCount;
    q.AmountBar.setMax(maximum);
    q.EduAmountBar.setMax(maximum);
}

void finishFrequencyList(Quillmark& q)
{
    q.UniqueWordCount = static_cast<int>(q.FrequencyList.size());
    if (q.UniqueWordCount == 0) {
        MessageDlg(q, q.lang.interface(201) + u'\n' + q.lang.interface(202) + u'\n' + q.lang.interface(203),
                   MessageKind::Warning, MessageButtons::Ok);
        q.WordListReady = false;
        return;
    }
    qsizetype shortest = q.FrequencyList.first().size();
    qsizetype longestIndex = 0;
    for (qsizetype i = 0; i < q.FrequencyList.size(); ++i) {
        const qsizetype n = q.FrequencyList[i].size();
        shortest = std::min(shortest, n);
        if (n > q.FrequencyList[longestIndex].size())
            longestIndex = i;
    }
    q.WordCutBar.setPosition(std::max<int>(1, static_cast<int>(shortest - 9)));
    // Only the part that is drawn is copied: the longest word may be huge.
    q.BendText.setText(WordForDrawing(q.FrequencyList[longestIndex].mid(9, kMaxDrawnWordLength + 1)));
    setAmountMaximum(q);
    q.Label5.setText(q.lang.interface(21) + QStringLiteral(": %1").arg(q.UniqueWordCount));
    q.StatusPanel.setText(q.lang.interface(61));
    q.WordListReady = true;
}

QString reversedWord(const QString& word)
{
    // Reversed by characters, so a letter outside the basic plane stays whole.
    QString out;
    out.reserve(word.size());
    for (qsizetype i = word.size(); i > 0;) {
        if (i >= 2 && word[i - 1].isLowSurrogate() && word[i - 2].isHighSurrogate()) {
            out += word[i - 2];
            out += word[i - 1];
            i -= 2;
        } else {
            out += word[--i];
        }
    }
    return out;
}

void fillOverviewGrid(Quillmark& q)
{
    Grid& grid = q.StringGrid;
    grid.setRowCount(q.WordAmount + 1);
    grid.setRow(0, {QStringLiteral("nr."), q.lang.interface(233), q.lang.interface(79), q.lang.interface(234),
                    q.CBDual.checked() ? QStringLiteral("#") : QStringLiteral("x")});
    for (int r = 1; r <= q.WordAmount; ++r) {
        const size_t k = static_cast<size_t>(r);
        q.EditedSizes[k] = cellNumber(grid.cell(3, r), q.BaseFontSize);
        grid.setRow(r,
                    {QString::number(r), q.ChosenWords[k], QString::number(q.ChosenCounts[k]), QString(), QString()});
    }
    grid.notifyChanged();
}

// The frequency grid's rows for `list`, UniqueWordCount `unique`, under the
// headers of the word and count columns.
void makeFrequencyRows(Grid& grid, const QStringList& list, int unique, const QString& wordHeader,
                       const QString& countHeader)
{
    grid.setRowCount(unique + 1);
    grid.setRow(0, {QStringLiteral("nr."), wordHeader, QStringLiteral("len"), countHeader});
    if (grid.rowCount() < 2)
        return;
    // The rows go straight into the order a sort by the length column gives,
    // shortest first and otherwise in the list's order: a book has thousands
    // of them. Rows past the list stay empty and count length 0.
    const int rows = grid.rowCount() - 1;
    const int filled = std::min<int>(rows, static_cast<int>(list.size()));
    std::vector<int> lengths(static_cast<size_t>(rows), 0);
    for (int i = 0; i < filled; ++i)
        lengths[static_cast<size_t>(i)] = static_cast<int>(std::max<qsizetype>(list[i].size() - 9, 0));
    std::vector<int> order(static_cast<size_t>(rows));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&lengths](int a, int b) {
        return numberColumnLess(lengths[static_cast<size_t>(a)], lengths[static_cast<size_t>(b)]);
    });
    for (int r = 1; r <= rows; ++r) {
        const int i = order[static_cast<size_t>(r - 1)];
        if (i >= filled) {
            grid.setRow(r, {QString::number(r), QString(), QString(), QString()});
            continue;
        }
        const QString& line = list[i];
        grid.setRow(r, {QString::number(r), frequencyLineWord(line), QString::number(lengths[static_cast<size_t>(i)]),
                        QString::number(frequencyLineCount(line))});
    }
}

} // namespace

QString frequencyLine(int count, const QString& word)
{
    // Written digit by digit: a list holds a line for every distinct word of
    // a book, and QString::arg costs more than the counting of the words.
    int rest = std::clamp(count, 0, kMaxLineCount);
    QString line(9 + word.size(), Qt::Uninitialized);
    QChar* out = line.data();
    for (int i = 7; i >= 0; --i, rest /= 10)
        out[i] = QChar(static_cast<char16_t>(u'0' + rest % 10));
    out[8] = u' ';
    std::copy(word.cbegin(), word.cend(), out + 9);
    return line;
}

int frequencyLineCount(const QString& line)
{
    int v = 0;
    return parseWholeNumber(QStringView(line).left(8), &v) ? v : 0;
}

QString frequencyLineWord(const QString& line)
{
    return line.mid(9);
}

void BuildWordList(Quillmark& q)
{
    q.FrequencyList.clear();
    q.WordAmount = q.AmountBar.position();
    sizeChosenArrays(q);
    if (q.EditBox.checked())
        buildFromEditedValues(q);
    else
        buildFromText(q);
    finishFrequencyList(q);
}

void BuildCustomWordList(Quillmark& q)
{
    q.FrequencyList.clear();
    q.WordAmount = q.AmountBar.position();
    sizeChosenArrays(q);
    const QString word = q.WordEdit.text();
    for (int i = 1; i <= q.WordAmount; ++i)
        q.FrequencyList.append(frequencyLine(i, word));
    q.UniqueWordCount = q.WordAmount;
    q.BendText.setText(WordForDrawing(word));
    q.WordListReady = q.UniqueWordCount > 0;
}

void SelectChosenWords(Quillmark& q)
{
    q.WordAmount = std::max(0, std::min(q.WordAmount, q.UniqueWordCount));
    q.WordAmount = std::min<int>(q.WordAmount, static_cast<int>(q.FrequencyList.size()));
    const size_t needed = static_cast<size_t>(q.WordAmount) + 2;
    if (q.ChosenWords.size() < needed || q.ChosenCounts.size() < needed || q.EditedSizes.size() < needed)
        sizeChosenArrays(q);
    const qsizetype last = q.FrequencyList.size() - 1;
    for (int k = 1; k <= q.WordAmount; ++k) {
        const QString& line = q.FrequencyList[last - (k - 1)];
        q.ChosenCounts[static_cast<size_t>(k)] = frequencyLineCount(line);
        q.ChosenWords[static_cast<size_t>(k)] = frequencyLineWord(line);
        if (k % 10 == 0)
            ShowProgress(q, roundEven(double(k) / double(q.WordAmount) * 99.0));
    }
    if (q.ExclusionsActive)
        ApplyExclusions(q);
    if (q.CBInvertChars.checked())
        InvertChosenWords(q);
    CutChosenWordsForDrawing(q);
    fillOverviewGrid(q);
}

void InvertChosenWords(Quillmark& q)
{
    for (size_t i = 0; i < q.ChosenWords.size(); ++i) {
        q.rng.seedFromClock();
        if (i < q.ChosenCounts.size())
            q.ChosenCounts[i] = 10 + q.Random(52);
        q.ChosenWords[i] = reversedWord(q.ChosenWords[i]);
    }
}

void FillFrequencyGrid(Quillmark& q)
{
    // Made from the list as it stands now, when the grid is first read: the
    // command line never shows it.
    q.FreqGrid.setRowsLater(
        [list = q.FrequencyList, unique = q.UniqueWordCount, word = q.lang.interface(233),
         count = q.lang.interface(79)](Grid& grid) { makeFrequencyRows(grid, list, unique, word, count); });
    q.FreqGrid.notifyChanged();
}

void SortGridByColumn(Grid& grid, int column)
{
    if (column < 1 || column >= grid.columnCount() || grid.rowCount() < 2)
        return;
    // The word column sorts as text, the others by their numbers.
    struct Row {
        QString text;
        int number;
        QStringList cells;
    };
    std::vector<Row> rows;
    rows.reserve(static_cast<size_t>(grid.rowCount() - 1));
    for (int r = 1; r < grid.rowCount(); ++r) {
        QString cell = grid.cell(column, r);
        int v = 0;
        const int number = column == 1 ? 0 : parseWholeNumber(cell, &v) ? std::max(v, 0) : 0;
        rows.push_back({column == 1 ? std::move(cell) : QString(), number, grid.row(r)});
    }
    const auto less = [column](const Row& a, const Row& b) {
        return column == 1 ? compareListText(a.text, b.text) < 0 : numberColumnLess(a.number, b.number);
    };
    // A stable sort: rows with equal keys keep their order, so sorting twice by
    // the same column gives the same order.
    std::stable_sort(rows.begin(), rows.end(), less);
    for (size_t i = 0; i < rows.size(); ++i) {
        QStringList cells = rows[i].cells;
        if (!cells.isEmpty())
            cells[0] = QString::number(i + 1);
        grid.setRow(static_cast<int>(i) + 1, cells);
    }
    grid.notifyChanged();
}

void ToggleIncreaseAmount(Quillmark& q)
{
    q.IncreaseAmount.setChecked(!q.IncreaseAmount.checked());
    setAmountMaximum(q);
    if (q.AmountBar.onChange)
        q.AmountBar.onChange(&q.AmountBar);
}

void OverviewGridKeyUp(Quillmark& q)
{
    q.EditBox.setChecked(true);
}

void FreqGridHeaderClick(Quillmark& q, int column)
{
    if (column >= 1)
        SortGridByColumn(q.FreqGrid, column);
}

} // namespace qm
