/*
 * Loads a source text from a file or a web page into the shared Quillmark state and has its words
 * counted. Both ways fill SourceLines and then take the same steps in the same order: detect the
 * text type, tighten data lines, copy the result to OriginalLines, set LineCount, build the word
 * list. A refusal or failure comes before SourceLines is touched, so the previous text survives
 * it. Failed reads and requests are reported here in message boxes; callers get only a bool or an
 * empty string.
 */
#include "core/text/text_reading.h"

#include "core/shell/messages.h"
#include "core/state/quillmark.h"
#include "core/text/text_file.h"
#include "core/text/word_analysis.h"
#include "core/text/word_list.h"
#include "platform/http_client.h"

#include <QDir>
#include <QFileInfo>

namespace qm {

namespace {

// A size for a message: "8 MB", "500 KB", "200 bytes".
QString sizeText(qint64 bytes)
{
    // Three significant digits without trailing zeros: 1536 bytes give "1.5 KB", 8388608 give "8
    // MB".
    if (bytes >= 1024 * 1024)
        return QStringLiteral("%1 MB").arg(double(bytes) / (1024 * 1024), 0, 'g', 3);
    if (bytes >= 1024)
        return QStringLiteral("%1 KB").arg(double(bytes) / 1024, 0, 'g', 3);
    return QStringLiteral("%1 bytes").arg(bytes);
}

constexpr qint64 kConfirmBytes = 1000000; // larger files are read only after a question
constexpr int kMaxAmountAfterReading = 250;

// Markup words taken out of fetched pages, in this order, case-sensitive.
const char16_t* const kMarkupWords[] = {u"script", u"body", u"html", u"div",  u"br",   u"http", u"www",   u"tr",
                                        u"td",     u"href", u"head", u"meta", u"link", u"css",  u"class", u"table",
                                        u"img",    u"alt",  u"nbsp", u"h1",   u"h2",   u"h3",   u"UL",    u"LI"};

// True means go on reading. Nothing is asked before the first activation, and a missing file has
// size 0, so it passes here and is reported by the read itself.
bool askLargeFile(Quillmark& q, const QString& path)
{
    if (!q.FirstActivationDone || QFileInfo(path).size() <= kConfirmBytes)
        return true;
    const QString text = q.lang.messages(44) + u'\n' + q.lang.messages(45) + u'\n' + q.lang.messages(46);
    return MessageDlg(q, text, MessageKind::Confirmation, MessageButtons::YesNo) == PressedButton::Yes;
}

// The file vanished after it was read: the sample text takes its place, so the
// program still has a file to show and to reopen.
QString writeEmergencyFile(Quillmark& q)
{
    const QString folder = q.folders.MyDocumentsFolder.isEmpty() ? q.folders.WorkFolder : q.folders.MyDocumentsFolder;
    QDir().mkpath(folder);
    const QString path = QDir(folder).filePath(QStringLiteral("EmergencyText.txt"));
    QString error;
    // A failed write is only reported: the path is returned all the same, and ReadText goes on
    // with the sample text from memory.
    if (!writeTextFileLines(path, EmergencyText(), TextEncoding::Utf8, &error))
        MessageDlg(q, error, MessageKind::Error, MessageButtons::Ok);
    return path;
}

// Turns "word: 12" into "word:12". Relies on IsDataText, so DetectTextType must have run on the
// same lines before.
void normaliseDataText(Quillmark& q)
{
    if (!q.IsDataText)
        return;
    for (QString& line : q.SourceLines)
        line.replace(QStringLiteral(": "), QStringLiteral(":"));
}

void showTextFile(Quillmark& q, const QString& path)
{
    const QString name = QFileInfo(path).fileName();
    q.TextFilePanel.setText(u' ' + name);
    q.Label3.setText(q.lang.interface(19) + QStringLiteral(": %1").arg(q.LineCount));
    q.WindowCaption.setText(QStringLiteral("Quillmark - ") + name);
}

} // namespace

bool ReadText(Quillmark& q, const QString& path)
{
    if (!askLargeFile(q, path))
        return false;
    TextFileLines read = readTextFileLines(path);
    if (!read.ok) {
        MessageDlg(q, read.error, MessageKind::Error, MessageButtons::Ok);
        return false;
    }
    // A text needs at least two lines; an empty or one-line file is refused while the old text is
    // still in place.
    if (read.lines.size() < 2) {
        MessageDlg(q, q.lang.interface(199) + u'\n' + q.lang.interface(200), MessageKind::Warning, MessageButtons::Ok);
        return false;
    }
    QString source = path;
    if (!QFileInfo::exists(path)) {
        source = writeEmergencyFile(q);
        read.lines = EmergencyText();
        read.encoding = TextEncoding::Utf8;
    }
    q.SourceLines = read.lines;
    q.CurrentTextEncoding = read.encoding;
    q.CurrentTextFile = source;
    DetectTextType(q);
    normaliseDataText(q);
    // Copied after the normalising, so a later restore brings back the tightened lines. LineCount
    // below likewise leaves out the empty lines that DetectTextType dropped.
    q.OriginalLines = q.SourceLines;
    q.LineCount = static_cast<int>(q.SourceLines.size());
    BuildWordList(q);
    FillFrequencyGrid(q);
    // Goes to the bar's maximum, held within 1 to 250: a maximum of 1800 gives 250, one of 90
    // gives 90.
    q.AmountBar.setPosition(std::clamp(q.AmountBar.max(), 1, kMaxAmountAfterReading));
    q.AmountLbl.setText(q.lang.interface(7) + QStringLiteral(": %1").arg(q.AmountBar.position()));
    showTextFile(q, source);
    return true;
}

// "<td>Red</td>" first becomes " td Red  td ", then loses both "td" and ends as "Red " with its
// trailing blank. Digits, punctuation and accented letters up to code 255 turn into blanks too.
QString cleanWebLine(const QString& line)
{
    QString s = line;
    for (QChar& c : s) {
        const char16_t u = c.unicode();
        const bool letter = (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z');
        if (u <= 255 && !letter)
            c = u' ';
    }
    for (const char16_t* word : kMarkupWords)
        s.replace(QString::fromUtf16(word), QStringLiteral(" "));
    // One pass only halves a run of blanks, so it repeats: five become three, then two, then one.
    while (s.contains(QStringLiteral("  ")))
        s.replace(QStringLiteral("  "), QStringLiteral(" "));
    if (s.startsWith(u' '))
        s.remove(0, 1);
    return s;
}

QString FetchUrlText(Quillmark& q, const QString& address)
{
    HttpGetOptions options;
    options.accept = "text/html,application/xhtml+xml,application/xml;q=0.9,*/*;q=0.8";
    options.userAgent = "Mozilla/3.0 (compatible; Indy Library)";
    options.connectTimeoutMs = q.WebTimeoutMs;
    // The same limit covers connecting and the whole request, so a slow body cannot stretch the
    // wait beyond WebTimeoutMs.
    options.totalTimeoutMs = q.WebTimeoutMs;
    options.maxBodyBytes = q.WebMaxBytes;
    const HttpResponse response = httpGet(address, options);
    if (!response.completed) {
        // Say what stood in the way: the program's own limits are no matter of
        // the connection; any other failure gets the client's reason as well.
        QString text;
        switch (response.refusal) {
        case HttpResponse::Refusal::TooLarge:
            text = q.lang.problems(1).arg(sizeText(options.maxBodyBytes));
            break;
        case HttpResponse::Refusal::Scheme:
            text = q.lang.problems(2);
            break;
        case HttpResponse::Refusal::None:
        case HttpResponse::Refusal::Cancelled: // only a download is cancelled or written piece by piece
        case HttpResponse::Refusal::Write:
            text = q.lang.messages(23) + u'\r' + response.error;
            break;
        }
        MessageDlg(q, text, MessageKind::Error, MessageButtons::Ok);
        return QString();
    }
    if (response.status != 200) {
        MessageDlg(q, q.lang.messages(24), MessageKind::Error, MessageButtons::Ok);
        return QString();
    }
    // Only the body reaches the decoder; a charset named in the response headers has no say here.
    return decodeText(response.body).text;
}

bool ReadURL(Quillmark& q)
{
    // On failure or an empty page URLChanged keeps its value, so an address still to be fetched
    // stays marked as such.
    const QString page = FetchUrlText(q, q.URL.text());
    if (page.isEmpty())
        return false;
    q.SourceLines.clear();
    for (const QString& line : splitLines(page)) {
        const QString cleaned = cleanWebLine(line);
        // Drops lines that cleaning left empty or with a single character.
        if (cleaned.size() > 1)
            q.SourceLines.append(cleaned);
    }
    q.URLChanged = false;
    // Cleaning took out every colon, so a page with at least one kept line is always found to be
    // plain text.
    DetectTextType(q);
    normaliseDataText(q);
    q.OriginalLines = q.SourceLines;
    q.LineCount = static_cast<int>(q.SourceLines.size());
    BuildWordList(q);
    q.Label3.setText(q.lang.interface(19) + QStringLiteral(": %1").arg(q.LineCount));
    return true;
}

} // namespace qm
