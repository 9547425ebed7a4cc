/*
 * Counts the words of a large file piece by piece and writes them beside it as a frequency data
 * text; only the distinct words and their counts stay in memory, not the text. AnalyseSuperFile
 * starts a run, and ProcessSuperFile chooses the coding, feeds the file through a WordCounter,
 * sorts the result and writes it out. Messages are processed during the work, so AnalyseSuperFile
 * can be entered again in the middle of a run; it then clears SuperRunning, which the reading and
 * writing loops check in order to stop.
 */
#include "core/text/supersize.h"

#include "core/shell/messages.h"
#include "core/state/quillmark.h"
#include "core/text/word_analysis.h"
#include "platform/atomic_save.h"
#include "platform/rounding.h"
#include "platform/text_codec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QTime>

#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

namespace qm {

namespace {

constexpr qint64 kChunkBytes = 1 << 20; // read and let messages through per mebibyte

using WordCounts = std::unordered_map<std::u16string, qint64>;

QString stamped(const QString& text)
{
    return QTime::currentTime().toString(QStringLiteral("hh:mm:ss")) + QStringLiteral("  ") + text;
}

// Overwrites the newest log line, so a line meant for progress has to be appended before the first
// call, or another message is lost.
void replaceLastLog(Quillmark& q, const QString& text)
{
    q.SuperListBox.replaceLast(stamped(text));
}

// Splits decoded text into words at blanks and line ends, deletes the removal
// characters, and counts each word lower-cased. A word may span pieces: the
// buffer carries it over.
class WordCounter {
public:
    // A flag for each of the 65536 UTF-16 codes makes the test one lookup, however many characters
    // are to be removed.
    explicit WordCounter(const QString& removal) : m_removal(0x10000, 0)
    {
        for (QChar c : removal)
            m_removal[c.unicode()] = 1;
    }

    void feed(QStringView text)
    {
        for (QChar c : text) {
            const char16_t u = c.unicode();
            if (u == u' ' || u == u'\n' || u == u'\r') {
                flush();
                continue;
            }
            // A removed character does not end the word: with the apostrophe removed, "Don't" is
            // counted as "dont".
            if (!m_removal[u])
                m_word.push_back(asciiLowerChar(c).unicode());
        }
    }

    void flush()
    {
        // Runs of blanks, and words made only of removed characters, end here uncounted.
        if (m_word.empty())
            return;
        auto it = m_counts.find(m_word);
        if (it == m_counts.end())
            m_counts.emplace(m_word, 1);
        else
            ++it->second;
        m_word.clear();
    }

    void reset()
    {
        m_counts.clear();
        // An abandoned pass can stop inside a word, whose start must not run into the next pass.
        m_word.clear();
    }

    WordCounts& counts() { return m_counts; }

private:
    std::vector<quint8> m_removal; // one flag per UTF-16 code
    std::u16string m_word;
    WordCounts m_counts;
};

// Utf8Checked is an assumption about a file without a mark, tested on each piece; Windows1252 is
// taken only after that test has failed.
enum class Coding { Unknown, Utf8Checked, Utf8Bom, Utf16LE, Utf16BE, Windows1252 };

// The length of the longest prefix that ends on a whole UTF-8 sequence.
qsizetype completeUtf8Prefix(const QByteArray& bytes)
{
    const qsizetype n = bytes.size();
    // Three bytes back are enough, as a sequence has at most four. A piece ending in E2 82 stops
    // at E2, which needs 3 bytes but has 2, so both are held back; with E2 82 AC the sequence is
    // whole and n is returned.
    for (qsizetype back = 1; back <= 3 && back <= n; ++back) {
        const unsigned char c = static_cast<unsigned char>(bytes[n - back]);
        if ((c & 0xC0) == 0x80)
            continue; // a continuation byte: look further back
        int length = 1;
        if ((c & 0xE0) == 0xC0)
            length = 2;
        else if ((c & 0xF0) == 0xE0)
            length = 3;
        else if ((c & 0xF8) == 0xF0)
            length = 4;
        return length > back ? n - back : n;
    }
    // Reached for no bytes at all, for a complete four-byte sequence, or for stray continuation
    // bytes, which are left to isValidUtf8.
    return n;
}

// Reads the whole file once through the counter in the given coding. Returns
// false when stopped or unreadable; sets *notUtf8 when the coding was the
// checked UTF-8 and the bytes turned out not to be UTF-8.
bool countFile(Quillmark& q, QFile& file, Coding coding, WordCounter& counter, bool* notUtf8, QString* error)
{
    // The file may be going through for the second time, so both the counts and the read position
    // start afresh.
    counter.reset();
    file.seek(0);
    // At least 1, so the percentage never divides by zero.
    const qint64 total = std::max<qint64>(file.size(), 1);
    qint64 done = 0;
    int shownPercent = -1;
    // Used for files with a mark. It lives across the loop because it remembers a character cut by
    // the end of a piece.
    QStringDecoder decoder(coding == Coding::Utf16LE   ? QStringConverter::Utf16LE
                           : coding == Coding::Utf16BE ? QStringConverter::Utf16BE
                                                       : QStringConverter::Utf8);
    QByteArray carry;
    bool first = true;
    while (!file.atEnd()) {
        QByteArray piece = file.read(kChunkBytes);
        if (piece.isEmpty() && file.error() != QFileDevice::NoError) {
            *error = QStringLiteral("Cannot read file \"%1\": %2").arg(file.fileName(), file.errorString());
            return false;
        }
        // Added before the mark is removed and the carry put in front, so `done` counts each byte
        // of the file once.
        done += piece.size();
        if (first) {
            const int bom = coding == Coding::Utf8Bom                                  ? 3
                            : (coding == Coding::Utf16LE || coding == Coding::Utf16BE) ? 2
                                                                                       : 0;
            // Only the first piece can hold the mark, and it may be shorter than the mark.
            piece.remove(0, std::min<qsizetype>(bom, piece.size()));
            first = false;
        }
        if (coding == Coding::Utf8Checked) {
            piece.prepend(carry);
            const qsizetype whole = completeUtf8Prefix(piece);
            // The start of a cut sequence waits here and is put in front of the next piece;
            // without it a letter on the border would make a valid file look invalid.
            carry = piece.mid(whole);
            piece.truncate(whole);
            if (!isValidUtf8(piece)) {
                *notUtf8 = true;
                return false;
            }
            counter.feed(QString::fromUtf8(piece));
        } else if (coding == Coding::Windows1252) {
            counter.feed(decodeWindows1252(piece.constData(), piece.size()));
        } else {
            counter.feed(QString(decoder.decode(piece)));
        }
        const int percent = roundEven(double(done) / double(total) * 100.0);
        // Gauge and log change only when the whole percentage does, not for each piece.
        if (percent != shownPercent) {
            shownPercent = percent;
            q.ProgGauge.setPosition(percent);
            replaceLastLog(q, QStringLiteral("Line processing: %1%").arg(percent));
        }
        ProcessMessages(q);
        // Checked directly after the messages, since that is where a stop request clears the flag.
        if (!q.SuperRunning)
            return false;
    }
    // Bytes still waiting at the end belong to a sequence that never finishes, so the text is not
    // UTF-8.
    if (coding == Coding::Utf8Checked && !carry.isEmpty()) {
        *notUtf8 = true;
        return false;
    }
    // The last word has no blank or line end after it and would otherwise be missing.
    counter.flush();
    return true;
}

Coding codingOf(QFile& file)
{
    // Peeking leaves the read position at the start of the file.
    const QByteArray head = file.peek(3);
    auto starts = [&head](const char* bom, int n) { return head.size() >= n && head.left(n) == QByteArray(bom, n); };
    if (starts("\xEF\xBB\xBF", 3))
        return Coding::Utf8Bom;
    if (starts("\xFF\xFE", 2))
        return Coding::Utf16LE;
    if (starts("\xFE\xFF", 2))
        return Coding::Utf16BE;
    return Coding::Utf8Checked;
}

using SortedWords = std::vector<std::pair<std::u16string, qint64>>;

// The counted words in ascending order, logged as the sort of the whole list.
SortedWords sortWords(Quillmark& q, WordCounts& counts)
{
    superLog(q, QStringLiteral("Word sorting started"));
    SortedWords sorted;
    sorted.reserve(counts.size());
    for (auto& entry : counts)
        sorted.emplace_back(entry.first, entry.second);
    // The table is emptied before the sort, so the words are not held twice while it runs.
    counts.clear();
    // Compares UTF-16 codes, not the alphabet of a language: "zebra" comes before "école".
    std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    superLog(q, QStringLiteral("Word sorting completed (can take considerable time)"));
    return sorted;
}

// Makes the output lines and writes them to `out` as they come, with progress;
// false when stopped or when a write failed.
bool makeLines(Quillmark& q, const SortedWords& sorted, AtomicFile* out)
{
    superLog(q, QStringLiteral("Counting words"));
    const size_t total = std::max<size_t>(sorted.size(), 1);
    int shownPercent = -1;
    for (size_t i = 0; i < sorted.size(); ++i) {
        out->write(QString::fromStdU16String(sorted[i].first).toUtf8());
        out->write(": ");
        out->write(QByteArray::number(sorted[i].second));
        out->write("\r\n");
        // Stop requests and write failures are looked at once every 4096 words, beginning with the
        // first, which keeps the loop fast.
        if (i % 4096 == 0) {
            const int percent = roundEven(double(i) / double(total) * 100.0);
            q.ProgGauge.setPosition(percent);
            if (percent != shownPercent) {
                shownPercent = percent;
                replaceLastLog(q, QStringLiteral("Counting words: %1%").arg(percent));
            }
            ProcessMessages(q);
            if (!q.SuperRunning || out->failed())
                return false;
        }
    }
    replaceLastLog(q, QStringLiteral("Counting words: 100%"));
    return true;
}

bool fail(Quillmark& q, const QString& message)
{
    MessageDlg(q, message, MessageKind::Error, MessageButtons::Ok);
    // The flag must be cleared on failure, or the next start would be taken for a stop request.
    q.SuperRunning = false;
    return false;
}

} // namespace

QString superOutputPath(const QString& superFile)
{
    const QFileInfo info(superFile);
    // "big.log.txt" gives "big.log_Freq.txt", and a name without an extension just gets the
    // ending.
    const QString base = info.suffix().isEmpty() ? info.fileName() : info.completeBaseName();
    return QDir(info.path()).filePath(base + QStringLiteral("_Freq.txt"));
}

void superLog(Quillmark& q, const QString& text)
{
    q.SuperListBox.append(stamped(text));
}

bool ProcessSuperFile(Quillmark& q)
{
    q.SuperRunning = true;
    // Apostrophe and tab are removed in addition to the characters collected from the settings.
    const QString removal = CollectSpecialCharacters(q) + u'\'' + u'\t';
    QFile file(q.SuperFile);
    if (!file.open(QIODevice::ReadOnly))
        return fail(q, QStringLiteral("Cannot open file \"%1\": %2").arg(q.SuperFile, file.errorString()));
    q.ProgGauge.setRange(0, 100);
    superLog(q, QStringLiteral("Exclusions: ") + removal);
    superLog(q, QStringLiteral("Processing lines"));
    // This line is the one that the progress of countFile replaces.
    superLog(q, QStringLiteral("Line processing:"));
    WordCounter counter(removal);
    QString error;
    bool notUtf8 = false;
    Coding coding = codingOf(file);
    bool counted = countFile(q, file, coding, counter, &notUtf8, &error);
    // One bad sequence anywhere is enough: a lone byte E9 after megabytes of plain ASCII drops all
    // counts and starts the file again.
    if (!counted && notUtf8) {
        // Not UTF-8 after all: the whole file is a Windows-1252 text.
        coding = Coding::Windows1252;
        counted = countFile(q, file, coding, counter, &notUtf8, &error);
    }
    if (!error.isEmpty())
        return fail(q, error);
    // Without an error text this is a stop by the user, so no message is shown; the flag is
    // already cleared.
    if (!counted || !q.SuperRunning)
        return false;
    const SortedWords sorted = sortWords(q, counter.counts());
    // The output is streamed to a file of its own and replaces the old one only
    // when complete: a stopped or failed run leaves the old file as it was.
    AtomicFile out(superOutputPath(q.SuperFile));
    bool written = out.open() && makeLines(q, sorted, &out);
    if (written) {
        superLog(q, QStringLiteral("Creating frequencies data"));
        q.ProgGauge.setPosition(0);
        written = out.commit();
    }
    if (!written) {
        // Only a stop request ends makeLines without a write failure.
        if (!out.failed())
            return false; // stopped
        ReportSaveFailure(q, out.errorString());
        q.SuperRunning = false;
        return false;
    }
    superLog(q, QStringLiteral("Frequency data saved"));
    superLog(q, QStringLiteral("Done"));
    q.SuperRunning = false;
    return true;
}

void AnalyseSuperFile(Quillmark& q)
{
    if (q.SuperRunning) {
        // Only asks for the stop; the run that is still active further down the call stack ends
        // itself and restores the button.
        q.SuperRunning = false;
        return;
    }
    if (!QFileInfo::exists(q.SuperFile)) {
        MessageDlg(q, QStringLiteral("The file \"%1\" does not exist.").arg(q.SuperFile), MessageKind::Error,
                   MessageButtons::Ok);
        return;
    }
    q.SuperStartBtn.setCaption(q.lang.temporary(1));
    q.SuperListBox.clear();
    // The result is opened only after a complete run, not after a stop or a failure.
    if (ProcessSuperFile(q) && q.OpenFreqFile.checked())
        q.host().openWithDefaultProgram(superOutputPath(q.SuperFile));
    // Reached after success, stop and failure alike, so gauge and button return to their idle
    // state.
    q.ProgGauge.setPosition(0);
    q.SuperStartBtn.setCaption(q.lang.interface(1));
}

void SuperTextFile(Quillmark& q)
{
    FileDialogRequest request;
    request.title = QStringLiteral("Open supersize file");
    request.filter = QStringLiteral("Text files (*.txt)|*.txt|All files|*.*");
    request.initialFolder = q.folders.MyDocumentsFolder;
    const std::optional<FileChoice> choice = q.host().openFileDialog(request);
    if (!choice)
        return;
    // The full path is kept for the run, while the edit field shows just the file name; counting
    // starts only with AnalyseSuperFile.
    q.SuperFile = choice->path;
    q.SuperEdit.setText(QFileInfo(choice->path).fileName());
    superLog(q, QStringLiteral("Supersize file opened"));
}

} // namespace qm
