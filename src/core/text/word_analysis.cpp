#include "core/text/word_analysis.h"

#include "core/shell/messages.h"
#include "core/state/quillmark.h"
#include "core/text/text_reading.h"
#include "core/text/word_list.h"
#include "core/text/word_tally.h"
#include "platform/rounding.h"
#include "platform/two_threads.h"

#include <optional>
#include <thread>
#include <vector>

namespace qm {

namespace {

// Messages are let through after this many words or lines: often enough for a
// live window, rarely enough not to cost more than the analysis itself.
constexpr int kMessageInterval = 256;
// A plain text of at least this many lines is counted in two halves at once:
// below it, starting a thread costs about what it saves.
constexpr qsizetype kSplitFromLines = 4096;

// Blanks and control characters, as the trimming of data counts sees them.
bool isBlankOrControl(QChar c)
{
    return c.unicode() <= u' ';
}

QStringView trimBlanksAndControls(QStringView s)
{
    qsizetype begin = 0;
    qsizetype end = s.size();
    while (begin < end && isBlankOrControl(s[begin]))
        ++begin;
    while (end > begin && isBlankOrControl(s[end - 1]))
        --end;
    return s.mid(begin, end - begin);
}

bool isDataLine(const QString& line)
{
    const qsizetype colon = line.indexOf(u':');
    if (colon < 0)
        return false;
    int value = 0;
    return parseWholeNumber(trimBlanksAndControls(QStringView(line).mid(colon + 1)), &value);
}

// Every tenth line, unless the share shown ten lines before is the same: a
// book has thousands of lines and a hundred shares.
void showLineProgress(Quillmark& q, qsizetype lineNumber, qsizetype lineCount)
{
    if (lineNumber % 10 != 0 || lineCount <= 0)
        return;
    auto percentAt = [lineCount](qsizetype line) { return roundEven(double(line) / double(lineCount) * 100.0); };
    const int percent = percentAt(lineNumber);
    if (lineNumber == 10 || percent != percentAt(lineNumber - 10))
        ShowProgress(q, percent);
}

// What a UTF-16 unit is to the preparing of lines: a blank, a character a
// run turns into a blank, or any other. One byte each: every character of
// the text is looked up.
enum Kind : std::uint8_t { kOther = 0, kBlank = 1, kSpecial = 2 };
std::vector<std::uint8_t> characterKinds(const QString& special)
{
    std::vector<std::uint8_t> kinds(0x10000, kOther);
    for (QChar c : special)
        kinds[c.unicode()] = kSpecial;
    kinds[u' '] = kBlank;
    return kinds;
}

// `line` with its special characters turned into blanks, then each pair of
// blanks into one, in a single pass from the left (so three blanks become
// two); nothing when that leaves it as it is.
std::optional<QString> preparedLine(const QString& line, const std::vector<std::uint8_t>& kinds)
{
    const auto* in = reinterpret_cast<const char16_t*>(line.utf16());
    const std::uint8_t* kind = kinds.data();
    const qsizetype n = line.size();
    // The first change: a special character, or a blank after a blank. After
    // a blank, the change starts at that blank: the two become one.
    qsizetype i = 0;
    for (std::uint8_t previous = kOther; i < n; ++i) {
        const std::uint8_t k = kind[in[i]];
        if (k == kSpecial || (k == kBlank && previous == kBlank)) {
            i -= previous == kBlank ? 1 : 0;
            break;
        }
        previous = k;
    }
    if (i == n)
        return std::nullopt;
    QString out(n, Qt::Uninitialized);
    auto* o = reinterpret_cast<char16_t*>(out.data());
    qsizetype length = i;
    std::copy(in, in + i, o);
    for (qsizetype k = i; k < n;) {
        if (kind[in[k]] == kOther) {
            o[length++] = in[k++];
            continue;
        }
        o[length++] = u' ';
        k += k + 1 < n && kind[in[k + 1]] != kOther ? 2 : 1;
    }
    out.truncate(length);
    return out;
}

// A data line's word as counted: in the case mode, "~" standing for a blank.
QString dataWord(QStringView word, WordSpelling spelling)
{
    QString w = word.toString();
    if (spelling == WordSpelling::Capitals)
        w = asciiUpper(w);
    else if (spelling == WordSpelling::LowerCase)
        w = asciiLower(w);
    w.replace(u'~', u' ');
    return w;
}

// Calls take(word) for every word of `text`, where every blank ends a word
// and so does the end of the text. Returns the last word, which may be empty.
template <typename Take> QStringView forEachWord(QStringView text, Take take)
{
    QStringView word;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= text.size(); ++i) {
        if (i < text.size() && text[i] != u' ')
            continue;
        word = text.mid(start, i - start);
        start = i + 1;
        take(word);
    }
    return word;
}

// The text part of a line: the part before its first colon, the whole line without one.
QStringView textPart(const QString& line, qsizetype colon)
{
    return colon < 0 ? QStringView(line) : QStringView(line).left(colon);
}

// About how many distinct words lines [from, to) hold: a novel has one for
// every 40 characters or so, and a longer text fewer, so the guess is capped
// where a table of its size is still small (2 MB).
std::size_t expectedWords(const QStringList& lines, qsizetype from, qsizetype to)
{
    constexpr std::size_t kCharactersPerWord = 40;
    constexpr std::size_t kMostExpected = 56 * 1024;
    std::size_t characters = 0;
    for (qsizetype f = from; f < to; ++f)
        characters += static_cast<std::size_t>(lines[f].size());
    return std::min(characters / kCharactersPerWord, kMostExpected);
}

// Counts the words of at least `minLength` characters of lines [from, to) of a
// plain text into `words`, each at its place in the text: its line in the
// upper 32 bits, its number in the line below. With `afterColons`, the words
// after the first colon of a line are counted there, numbered on from the
// line's text part. With `q`, progress over those lines is shown and messages
// are let through. Returns the number of words counted into `words`.
int countPlainLines(const QStringList& lines, qsizetype from, qsizetype to, int minLength, WordSpelling spelling,
                    WordTally& words, WordTally* afterColons, Quillmark* q)
{
    int occurrences = 0;
    int sinceMessages = 0;
    for (qsizetype f = from; f < to; ++f) {
        const QString& line = lines[f];
        const qsizetype colon = line.indexOf(u':');
        std::uint64_t place = static_cast<std::uint64_t>(f) << 32;
        // Whether the word was long enough to count.
        auto count = [&](WordTally& tally, QStringView word) {
            ++place;
            if (word.size() < minLength)
                return false;
            tally.add(word, spelling, 1, place);
            if (q && ++sinceMessages >= kMessageInterval) {
                ProcessMessages(*q);
                sinceMessages = 0;
            }
            return true;
        };
        forEachWord(textPart(line, colon), [&](QStringView word) { occurrences += count(words, word) ? 1 : 0; });
        if (afterColons && colon >= 0)
            forEachWord(QStringView(line).mid(colon + 1), [&](QStringView word) { count(*afterColons, word); });
        if (q)
            showLineProgress(*q, f + 1 - from, to - from);
    }
    return occurrences;
}

// A data text: the last word of each line's text part, when long enough,
// goes into FrequencyList with the line's count.
int analyseDataLines(Quillmark& q, int minLength)
{
    const WordSpelling spelling = SpellingOf(q);
    const QStringList lines = q.SourceLines;
    const qsizetype total = lines.size();
    int occurrences = 0;
    int sinceMessages = 0;
    auto letMessagesThrough = [&] {
        if (++sinceMessages >= kMessageInterval) {
            ProcessMessages(q);
            sinceMessages = 0;
        }
    };
    for (qsizetype f = 0; f < total; ++f) {
        const QString& line = lines[f];
        const qsizetype colon = line.indexOf(u':');
        const QStringView lastWord = forEachWord(textPart(line, colon), [&](QStringView word) {
            if (word.size() < minLength)
                return;
            ++occurrences;
            letMessagesThrough();
        });
        if (lastWord.size() >= minLength) {
            int count = 0;
            if (colon < 0 || !parseWholeNumber(QStringView(line).mid(colon + 1), &count))
                count = 0;
            q.FrequencyList.append(frequencyLine(count, dataWord(lastWord, spelling)));
        }
        letMessagesThrough();
        showLineProgress(q, f + 1, total);
    }
    return occurrences;
}

} // namespace

WordSpelling SpellingOf(const Quillmark& q)
{
    if (q.RadioBtn1.checked())
        return WordSpelling::Capitals;
    if (q.RadioBtn3.checked())
        return WordSpelling::LowerCase;
    return WordSpelling::AsWritten;
}

bool parseWholeNumber(QStringView text, int* value)
{
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
        negative = text[i] == u'-';
        ++i;
    }
    if (i >= text.size())
        return false;
    qint64 v = 0;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9')
            return false;
        v = v * 10 + (c - u'0');
        if (v > qint64(2147483648LL))
            return false;
    }
    if (negative)
        v = -v;
    if (v > 2147483647LL || v < -2147483648LL)
        return false;
    *value = static_cast<int>(v);
    return true;
}

QString CollectSpecialCharacters(const Quillmark& q)
{
    const CheckBox* boxes[] = {&q.CBEx1, &q.CBEx2, &q.CBEx3, &q.CBEx4};
    const EditField* groups[] = {&q.Except1, &q.Except2, &q.Except3, &q.Except4};
    QString all;
    for (int i = 0; i < 4; ++i)
        if (boxes[i]->checked())
            all += groups[i]->text();
    all += q.Except5.text();
    QString result;
    result.reserve(all.size());
    for (QChar c : all) {
        if (c == u' ' || (q.IsDataText && c == u':'))
            continue;
        result += c;
    }
    return result;
}

void DetectTextType(Quillmark& q)
{
    // Builds the kept lines anew instead of deleting in place, so a text with
    // many empty lines costs one pass.
    q.IsDataText = true;
    const QStringList lines = q.SourceLines;
    const qsizetype total = lines.size();
    QStringList kept;
    kept.reserve(total);
    qsizetype i = 0;
    for (; i < total && q.IsDataText; ++i) {
        const QString& s = lines[i];
        if (!s.isEmpty()) {
            if (isDataLine(s))
                kept.append(s);
            else
                q.IsDataText = false; // this line is kept below, with the rest
        }
        showLineProgress(q, i + 1, total);
        if ((i + 1) % kMessageInterval == 0)
            ProcessMessages(q);
        if (!q.IsDataText)
            break;
    }
    for (; i < total; ++i)
        kept.append(lines[i]);
    q.SourceLines = kept;
    q.TextDirty = true;
    q.TypePanel.setText(q.IsDataText ? QStringLiteral(" Data ") : QStringLiteral(" Text "));
}

DataLine SplitDataLine(const QString& line)
{
    DataLine d;
    const qsizetype colon = line.indexOf(u':');
    if (colon < 0) {
        d.text = line + u' ';
        return d;
    }
    d.text = line.left(colon) + u' ';
    if (!parseWholeNumber(QStringView(line).mid(colon + 1), &d.count))
        d.count = 0;
    return d;
}

QString CharactersMadeBlank(const Quillmark& q)
{
    return q.RunInProgress ? q.PuncEdit.text() : QString();
}

void PrepareSourceLines(Quillmark& q)
{
    // During a run the special characters become blanks. Only lines that
    // change are written, so that the others stay shared with OriginalLines.
    const std::vector<std::uint8_t> kinds = characterKinds(CharactersMadeBlank(q));
    const qsizetype total = q.SourceLines.size();
    if (total < kSplitFromLines || std::thread::hardware_concurrency() < 2) {
        for (qsizetype f = 0; f < total; ++f)
            if (std::optional<QString> prepared = preparedLine(std::as_const(q.SourceLines)[f], kinds))
                q.SourceLines[f] = std::move(*prepared);
        return;
    }
    // Each half of a long text on a thread of its own, each writing only its
    // own lines of the list, which is no longer shared then.
    QString* lines = q.SourceLines.data();
    auto prepare = [lines, &kinds](qsizetype from, qsizetype to) {
        for (qsizetype f = from; f < to; ++f)
            if (std::optional<QString> prepared = preparedLine(lines[f], kinds))
                lines[f] = std::move(*prepared);
    };
    RunInTwo([&] { prepare(total / 2, total); }, [&] { prepare(0, total / 2); });
}

int AnalyseSourceLines(Quillmark& q, int minLength, WordTally& words, WordTally* afterColons)
{
    if (q.IsDataText)
        return analyseDataLines(q, minLength);
    const WordSpelling spelling = SpellingOf(q);
    // A list of its own: the messages let through meanwhile may change SourceLines.
    const QStringList lines = q.SourceLines;
    const qsizetype total = lines.size();
    if (total < kSplitFromLines || std::thread::hardware_concurrency() < 2)
        return countPlainLines(lines, 0, total, minLength, spelling, words, afterColons, &q);
    // The later half is counted on a second thread into a tally of its own;
    // taken in after the earlier half, it gives the tally of the whole text.
    // Each tally starts at about the size it will need: the earlier one
    // takes in the later, so its size is the whole text's.
    const qsizetype middle = total / 2;
    WordTally later;
    WordTally laterAfterColons;
    words.expect(expectedWords(lines, 0, total));
    later.expect(expectedWords(lines, middle, total));
    int laterOccurrences = 0;
    int occurrences = 0;
    WordTally* laterColons = afterColons ? &laterAfterColons : nullptr;
    RunInTwo(
        [&] {
            laterOccurrences = countPlainLines(lines, middle, total, minLength, spelling, later, laterColons, nullptr);
        },
        [&] { occurrences = countPlainLines(lines, 0, middle, minLength, spelling, words, afterColons, &q); });
    words.takeLater(later);
    if (afterColons)
        afterColons->takeLater(laterAfterColons);
    return occurrences + laterOccurrences;
}

void AnalyseEachCharacter(Quillmark& q)
{
    q.UsedChars.clear();
    std::vector<bool> seen(0x10000, false);
    qsizetype n = 0;
    for (const QString& line : q.SourceLines) {
        for (QChar c : trimBlanksAndControls(line))
            seen[c.unicode()] = true;
        if (++n % kMessageInterval == 0)
            ProcessMessages(q);
    }
    QString used;
    for (char32_t code = 1; code < 0x10000; ++code)
        if (seen[code] && code != 10)
            used += QChar(char16_t(code));
    q.UsedChars.setItems({used});
}

void EachCharacterCommand(Quillmark& q)
{
    ReadText(q, q.CurrentTextFile);
    AnalyseEachCharacter(q);
}

void TransferUsedCharacters(Quillmark& q)
{
    q.Except5.setText(q.UsedChars.items().join(QString()));
    q.TextDirty = true;
}

} // namespace qm
