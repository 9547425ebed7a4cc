#include "core/text/supersize.h"

#include "core/shell/messages.h"
#include "core/state/quillmark.h"
#include "core/text/byte_word_counter.h"
#include "core/text/word_analysis.h"
#include "core/text/word_table.h"
#include "platform/atomic_save.h"
#include "platform/rounding.h"
#include "platform/text_codec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QTime>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <exception>
#include <memory>
#include <string_view>
#include <vector>

namespace qm {

namespace {

QString stamped(const QString& text)
{
    return QTime::currentTime().toString(QStringLiteral("hh:mm:ss")) + QStringLiteral("  ") + text;
}

void replaceLastLog(Quillmark& q, const QString& text)
{
    q.SuperListBox.replaceLast(stamped(text));
}

enum class Coding { Unknown, Utf8Checked, Utf8Bom, Utf16LE, Utf16BE, Windows1252 };

// The text of a file in pieces that begin and end at word borders, as UTF-8
// or Windows-1252 bytes (a UTF-16 text is turned into UTF-8). A word longer
// than a piece is carried on until its end.
class WordBorderReader {
public:
    WordBorderReader(QFile& file, Coding coding, qint64 blockBytes)
        : m_file(file), m_coding(coding), m_blockBytes(std::max<qint64>(blockBytes, 1)),
          m_decoder(coding == Coding::Utf16BE ? QStringConverter::Utf16BE : QStringConverter::Utf16LE)
    {
    }

    // The next piece; empty at the end of the file. False on a read error.
    bool next(std::string_view* piece)
    {
        // What followed the last border moves to the front.
        if (m_taken > 0) {
            std::memmove(m_data.get(), m_data.get() + m_taken, std::size_t(m_size - m_taken));
            m_size -= m_taken;
            m_taken = 0;
        }
        for (;;) {
            const qint64 searched = m_size;
            if (!readMore())
                return false;
            if (m_file.atEnd()) {
                m_taken = m_size;
                break;
            }
            for (qint64 i = m_size - 1; i >= searched && m_taken == 0; --i)
                if (ByteWordCounter::isSeparator(m_data[i]))
                    m_taken = i + 1;
            if (m_taken > 0)
                break;
        }
        *piece = std::string_view(m_data.get(), std::size_t(m_taken));
        return true;
    }

    qint64 bytesRead() const { return m_read; }
    QString errorString() const { return m_file.errorString(); }

private:
    char* room(qint64 bytes)
    {
        if (m_size + bytes > m_capacity) {
            // Room for a piece and the usual short tail of the piece before;
            // only a word longer than that makes it grow.
            const qint64 capacity = std::max(2 * m_capacity, m_size + bytes + (1 << 20));
            std::unique_ptr<char[]> data(new char[std::size_t(capacity)]);
            std::memcpy(data.get(), m_data.get(), std::size_t(m_size));
            m_data = std::move(data);
            m_capacity = capacity;
        }
        return m_data.get() + m_size;
    }

    bool readMore()
    {
        if (m_coding == Coding::Utf16LE || m_coding == Coding::Utf16BE) {
            QByteArray raw = m_file.read(m_blockBytes);
            if (raw.isEmpty() && m_file.error() != QFileDevice::NoError)
                return false;
            if (m_read == 0)
                raw.remove(0, 2); // the byte-order mark
            m_read += raw.size();
            const QByteArray utf8 = QString(m_decoder.decode(raw)).toUtf8();
            std::memcpy(room(utf8.size()), utf8.constData(), std::size_t(utf8.size()));
            m_size += utf8.size();
            return true;
        }
        qint64 got = m_file.read(room(m_blockBytes), m_blockBytes);
        if (got < 0)
            return false;
        if (m_read == 0 && m_coding == Coding::Utf8Bom) {
            const qint64 mark = std::min<qint64>(3, got); // the byte-order mark
            std::memmove(m_data.get() + m_size, m_data.get() + m_size + mark, std::size_t(got - mark));
            m_read += mark;
            got -= mark;
        }
        m_read += got;
        m_size += got;
        return true;
    }

    QFile& m_file;
    Coding m_coding;
    qint64 m_blockBytes;
    QStringDecoder m_decoder;
    std::unique_ptr<char[]> m_data; // read, from a word border on
    qint64 m_capacity = 0;
    qint64 m_size = 0;
    qint64 m_taken = 0; // the front of the data handed out last
    qint64 m_read = 0;  // bytes of the file
};

ByteCoding byteCodingOf(Coding coding)
{
    switch (coding) {
    case Coding::Utf8Checked:
        return ByteCoding::Utf8Checked;
    case Coding::Windows1252:
        return ByteCoding::Windows1252;
    default:
        return ByteCoding::Utf8Lenient;
    }
}

// Reads the whole file once and counts its words into `counts`. Returns false
// when stopped or unreadable; sets *notUtf8 when the coding was the checked
// UTF-8 and the bytes turned out not to be UTF-8.
bool countFile(Quillmark& q, QFile& file, Coding coding, const QString& removal, WordTable& counts, bool* notUtf8,
               QString* error)
{
    counts.clear();
    WordTable second; // the counts of the second thread
    file.seek(0);
    const ByteWordCounter counter(removal, byteCodingOf(coding));
    WordBorderReader reader(file, coding, q.SuperBlockBytes);
    const qint64 total = std::max<qint64>(file.size(), 1);
    int shownPercent = -1;
    for (;;) {
        std::string_view piece;
        if (!reader.next(&piece)) {
            *error = QStringLiteral("Cannot read file \"%1\": %2").arg(file.fileName(), reader.errorString());
            return false;
        }
        if (piece.empty() && file.atEnd())
            break;
        try {
            if (!counter.countInTwo(piece, counts, second)) {
                *notUtf8 = true;
                return false;
            }
        } catch (const std::exception& e) { // out of memory, or more words than a table holds
            *error = QStringLiteral("Cannot count the words of \"%1\": %2")
                         .arg(file.fileName(), QString::fromLocal8Bit(e.what()));
            return false;
        }
        const int percent = roundEven(double(reader.bytesRead()) / double(total) * 100.0);
        if (percent != shownPercent) {
            shownPercent = percent;
            q.ProgGauge.setPosition(percent);
            replaceLastLog(q, QStringLiteral("Line processing: %1%").arg(percent));
        }
        ProcessMessages(q);
        if (!q.SuperRunning)
            return false;
        if (file.atEnd())
            break;
    }
    counts.merge(second);
    return true;
}

Coding codingOf(QFile& file)
{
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

// The entries of the counted words in ascending order, logged as the sort of
// the whole list.
std::vector<std::uint32_t> sortWords(Quillmark& q, const WordTable& counts)
{
    superLog(q, QStringLiteral("Word sorting started"));
    std::vector<std::uint32_t> sorted(counts.size());
    for (std::size_t n = 0; n < sorted.size(); ++n)
        sorted[n] = static_cast<std::uint32_t>(n);
    std::sort(sorted.begin(), sorted.end(),
              [&counts](std::uint32_t a, std::uint32_t b) { return utf16OrderLess(counts.key(a), counts.key(b)); });
    superLog(q, QStringLiteral("Word sorting completed (can take considerable time)"));
    return sorted;
}

// Makes the output lines and writes them to `out` as they come, with progress;
// false when stopped or when a write failed.
bool makeLines(Quillmark& q, const WordTable& counts, const std::vector<std::uint32_t>& sorted, AtomicFile* out)
{
    superLog(q, QStringLiteral("Counting words"));
    const size_t total = std::max<size_t>(sorted.size(), 1);
    int shownPercent = -1;
    for (size_t i = 0; i < sorted.size(); ++i) {
        const std::string_view word = counts.key(sorted[i]);
        out->write(QByteArrayView(word.data(), qsizetype(word.size())));
        out->write(": ");
        out->write(QByteArray::number(qulonglong(counts.count(sorted[i]))));
        out->write("\r\n");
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
    q.SuperRunning = false;
    return false;
}

} // namespace

QString superOutputPath(const QString& superFile)
{
    const QFileInfo info(superFile);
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
    const QString removal = CollectSpecialCharacters(q) + u'\'' + u'\t';
    QFile file(q.SuperFile);
    if (!file.open(QIODevice::ReadOnly))
        return fail(q, QStringLiteral("Cannot open file \"%1\": %2").arg(q.SuperFile, file.errorString()));
    q.ProgGauge.setRange(0, 100);
    superLog(q, QStringLiteral("Exclusions: ") + removal);
    superLog(q, QStringLiteral("Processing lines"));
    superLog(q, QStringLiteral("Line processing:"));
    WordTable counts;
    QString error;
    bool notUtf8 = false;
    Coding coding = codingOf(file);
    bool counted = countFile(q, file, coding, removal, counts, &notUtf8, &error);
    if (!counted && notUtf8) {
        // Not UTF-8 after all: the whole file is a Windows-1252 text.
        coding = Coding::Windows1252;
        counted = countFile(q, file, coding, removal, counts, &notUtf8, &error);
    }
    if (!error.isEmpty())
        return fail(q, error);
    if (!counted || !q.SuperRunning)
        return false;
    const std::vector<std::uint32_t> sorted = sortWords(q, counts);
    // The output is streamed to a file of its own and replaces the old one only
    // when complete: a stopped or failed run leaves the old file as it was.
    AtomicFile out(superOutputPath(q.SuperFile));
    bool written = out.open() && makeLines(q, counts, sorted, &out);
    if (written) {
        superLog(q, QStringLiteral("Creating frequencies data"));
        q.ProgGauge.setPosition(0);
        written = out.commit();
    }
    if (!written) {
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
    if (ProcessSuperFile(q) && q.OpenFreqFile.checked())
        q.host().openWithDefaultProgram(superOutputPath(q.SuperFile));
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
    q.SuperFile = choice->path;
    q.SuperEdit.setText(QFileInfo(choice->path).fileName());
    superLog(q, QStringLiteral("Supersize file opened"));
}

} // namespace qm
