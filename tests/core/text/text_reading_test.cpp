/*
 * Drives the two ways a text enters the program, ReadText for files and ReadURL for web pages, the
 * latter against a small server on this machine. After a good read the tests look at SourceLines
 * and FrequencyList, which the reading fills. The failure tests first load a known text with
 * readOldText, then let a read fail, and call expectOldTextKept to show that lines, file name and
 * frequencies are unchanged. Messages collect in the host and are cleared between steps, because
 * their number is checked as well as their text.
 */
#include "text_fixture.h"

#include "core/text/text_file.h"
#include "support/local_http_server.h"

#include <QFile>
#include <QFileInfo>

#include <functional>

namespace qm::test {
namespace {

// Supplies the known old text and the check that it survived; the two belong together, as
// expectOldTextKept compares with the very words and file name that readOldText uses.
class TextReading : public TextFixture {
protected:
    void readOldText()
    {
        ASSERT_TRUE(readLines({"old text here", "more old text"}, QStringLiteral("old.txt")));
        host.messages.clear();
    }
    // A sparse file far larger than any text read into memory; it costs no disk.
    QString hugeFile()
    {
        const QString p = writeFile(QStringLiteral("huge.txt"), "words\n");
        QFile f(p);
        // ReadWrite keeps the existing content, and the resize below then extends the file to one
        // byte over the limit.
        EXPECT_TRUE(f.open(QIODevice::ReadWrite));
        EXPECT_TRUE(f.resize(kMaxTextFileBytes + 1));
        return p;
    }
    void expectOldTextKept()
    {
        // These two stop the check early, since first() and last() must not be called on an empty
        // list.
        ASSERT_FALSE(q().SourceLines.isEmpty());
        ASSERT_FALSE(q().FrequencyList.isEmpty());
        EXPECT_EQ(q().SourceLines.first(), QStringLiteral("old text here"));
        EXPECT_TRUE(q().CurrentTextFile.endsWith(QStringLiteral("old.txt")));
        // The word text stands once in each of the two lines, hence the 2.
        EXPECT_EQ(q().FrequencyList.last(), QStringLiteral("00000002 text"));
    }
};

TEST_F(TextReading, DecodesEveryEncoding)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        TextEncoding encoding;
    };
    // Mixes CR LF and LF, so each encoding also has to split both kinds of line end into the same
    // two lines.
    const QString text = QStringLiteral("café crème\r\nnaïve façade\n");
    // Copies the units as they lie in memory, which is little endian only on a little-endian
    // machine. The big-endian array below is built byte by byte, high byte first, and does not
    // depend on that.
    const QByteArray utf16le =
        QByteArray("\xFF\xFE", 2) + QByteArray(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    QByteArray utf16be = QByteArray("\xFE\xFF", 2);
    for (QChar c : text) {
        utf16be.append(char(c.unicode() >> 8));
        utf16be.append(char(c.unicode() & 0xFF));
    }
    // In the last case E9 is followed by a blank, which UTF-8 does not allow, so the bytes can
    // only be read as Windows-1252.
    const Case cases[] = {
        {"UTF-8 without a mark", text.toUtf8(), TextEncoding::Utf8},
        {"UTF-8 with a mark", "\xEF\xBB\xBF" + text.toUtf8(), TextEncoding::Utf8Bom},
        {"UTF-16 LE", utf16le, TextEncoding::Utf16LE},
        {"UTF-16 BE", utf16be, TextEncoding::Utf16BE},
        {"Windows-1252",
         "caf\xE9 cr\xE8me\r\nna\xEFve fa\xE7"
         "ade\n",
         TextEncoding::Windows1252},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(ReadText(q(), writeFile(QStringLiteral("enc.txt"), c.bytes)));
        EXPECT_EQ(q().SourceLines, (QStringList{"café crème", "naïve façade"}));
        EXPECT_EQ(q().CurrentTextEncoding, c.encoding);
        ASSERT_FALSE(q().FrequencyList.isEmpty());
        // Each word occurs once, so the words themselves decide the order, and naïve comes after
        // café, crème and façade.
        EXPECT_EQ(q().FrequencyList.last(), QStringLiteral("00000001 naïve"));
    }
}

TEST_F(TextReading, AOneLineFileIsRefusedAndATwoLineFileAccepted)
{
    readOldText();
    // The line end after the only line does not start a second one. The accepted file below has no
    // final line end and still counts two lines.
    EXPECT_FALSE(ReadText(q(), writeFile(QStringLiteral("one.txt"), "only one line of words\n")));
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].kind, MessageKind::Warning);
    expectOldTextKept();
    EXPECT_TRUE(ReadText(q(), writeFile(QStringLiteral("two.txt"), "first line\nsecond line")));
    EXPECT_EQ(q().LineCount, 2);
}

TEST_F(TextReading, BadFilesLeaveTheTextAsItWas)
{
    struct Case {
        const char* name;
        QString path;
        // False where the message need not name the file, as for the empty one.
        bool namesFile;
    };
    const Case cases[] = {
        {"missing", path(QStringLiteral("nowhere.txt")), true},
        {"a folder", dir.path(), true},
        {"binary", writeFile(QStringLiteral("pic.bin"), QByteArray("\x89PNG\r\n\0\0\0\rIHDR\0\0", 16)), true},
        {"empty", writeFile(QStringLiteral("empty.txt"), QByteArray()), false},
        {"huge", hugeFile(), true},
    };
    readOldText();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host.messages.clear();
        EXPECT_FALSE(ReadText(q(), c.path));
        ASSERT_EQ(host.messages.size(), 1u);
        if (c.namesFile) {
            EXPECT_TRUE(host.messages[0].text.contains(c.path)) << host.messages[0].text.toStdString();
        }
        expectOldTextKept();
    }
}

TEST_F(TextReading, ALargeFileAsksAfterTheFirstActivation)
{
    QByteArray big;
    // Stops at the first size above 1500000: 38462 lines of 39 bytes make 1500018.
    while (big.size() <= 1500000)
        big += "lorem ipsum dolor sit amet consectetur\n";
    const QString bigFile = writeFile(QStringLiteral("big.txt"), big);
    readOldText();

    // The question about size is asked only once this flag is set; the last part of the test
    // clears it and expects no message for the same file.
    q().FirstActivationDone = true;
    host.answers.push_back(PressedButton::No);
    EXPECT_FALSE(ReadText(q(), bigFile));
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].buttons, MessageButtons::YesNo);
    expectOldTextKept();

    host.answers.push_back(PressedButton::Yes);
    EXPECT_TRUE(ReadText(q(), bigFile));
    EXPECT_EQ(q().CurrentTextFile, bigFile);

    // The text read at start-up is read without asking.
    readOldText();
    q().FirstActivationDone = false;
    EXPECT_TRUE(ReadText(q(), bigFile));
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(TextReading, TheSampleTextIsAUsableText)
{
    const QStringList sample = EmergencyText();
    EXPECT_GT(sample.size(), 10);
    const QString file = writeFile(QStringLiteral("sample.txt"), sample.join(u'\n').toUtf8());
    ASSERT_TRUE(ReadText(q(), file));
    // A sample taken for a list of words with counts would be read by other rules, so it must
    // count as plain text.
    EXPECT_FALSE(q().IsDataText);
    EXPECT_GT(q().UniqueWordCount, 100);
}

TEST_F(TextReading, CleanWebLine)
{
    struct Case {
        QString line;
        QString cleaned;
    };
    // Markup names are cut out wherever their lower-case letters stand, so brown becomes own while
    // Table stays. Digits go, and so do Ü and ï, but 日本 is kept. A run of removed characters
    // leaves one blank, blanks at the start are dropped, and one at the end remains if words stand
    // before it.
    const Case cases[] = {
        {"<p>The quick brown fox</p>", "p The quick own fox p "},
        {"<table><tr><td>Table 42</td></tr></table>", "Table "},
        {"<div class=\"x\">Ünïcode 日本</div>", "x n code 日本 "},
        {"1234 <br/> 5678", ""},
        {"   leading", "leading"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        EXPECT_EQ(cleanWebLine(c.line), c.cleaned);
    }
}

// Keeps the limits small so that the failures come quickly: a server that never answers costs
// about a second, and an endless page is cut off at 1048576 bytes.
class WebReading : public TextReading {
protected:
    void SetUp() override
    {
        TextReading::SetUp();
        q().WebTimeoutMs = 1000;
        q().WebMaxBytes = 1 << 20;
    }
    bool readUrl(const QByteArray& url)
    {
        q().URLBox.setChecked(true);
        q().URL.setText(QString::fromLatin1(url));
        return ReadURL(q());
    }
};

TEST_F(WebReading, ReadsThePageText)
{
    LocalHttpServer server(LocalHttpServer::Mode::Respond,
                           LocalHttpServer::response("HTTP/1.1 200 OK",
                                                     "<html><body>\n<h1>Harbour news</h1>\n<p>The harbour "
                                                     "opened 2024; harbour boats</p>\n<br>\n</body></html>\n"));
    readOldText();
    ASSERT_TRUE(readUrl(server.url()));
    EXPECT_FALSE(q().URLChanged);
    // Of the page's lines only two still hold words after cleaning; those of pure markup are left
    // out. The 1 of h1 and the year are digits and disappear.
    EXPECT_EQ(q().SourceLines, (QStringList{"h Harbour news h ", "p The harbour opened harbour boats p "}));
    ASSERT_FALSE(q().FrequencyList.isEmpty());
    // Harbour in the heading and harbour twice in the paragraph count as one word, which makes 3.
    EXPECT_EQ(q().FrequencyList.last(), QStringLiteral("00000003 harbour"));
    EXPECT_TRUE(host.messages.empty());
    // A successful read clears URLChanged, and a new address sets it again without any reading.
    q().URL.setText(QStringLiteral("http://127.0.0.1:1/"));
    EXPECT_TRUE(q().URLChanged);
}

TEST_F(WebReading, AMarkupOnlyPageGivesNoWords)
{
    LocalHttpServer server(
        LocalHttpServer::Mode::Respond,
        LocalHttpServer::response("HTTP/1.1 200 OK", "<html><body>\n<br>123</br>\n</body></html>\n"));
    // A page without words counts as read: the call succeeds, but there are no lines, no word list
    // is ready and one warning is shown.
    EXPECT_TRUE(readUrl(server.url()));
    EXPECT_TRUE(q().SourceLines.isEmpty());
    EXPECT_FALSE(q().WordListReady);
    EXPECT_EQ(warningCount(), 1);
}

// Every failure keeps the old text and says what stood in the way: the server's
// answer, the program's own limits (a page over the cap, an address that is not
// http or https), or the connection with the client's reason.
TEST_F(WebReading, FailuresKeepTheOldTextAndNameTheCause)
{
    struct Case {
        const char* name;
        LocalHttpServer::Mode mode;
        QByteArray response;
        QByteArray url; // empty: the server's
        // Gets the program and the message shown, because the expected wording is looked up in the
        // loaded language texts when the case is checked.
        std::function<bool(const Quillmark&, const QString&)> expected;
    };
    const auto exactly = [](std::function<QString(const Quillmark&)> text) {
        return [text](const Quillmark& q, const QString& shown) { return shown == text(q); };
    };
    // A redirect is not followed: 302 gives the same message as 404. The ftp and file addresses
    // are refused for their scheme, so their message is the one for the address, not the one for a
    // failed connection.
    const Case cases[] = {
        {"not found",
         LocalHttpServer::Mode::Respond,
         LocalHttpServer::response("HTTP/1.1 404 Not Found", "gone"),
         {},
         exactly([](const Quillmark& q) { return q.lang.messages(24); })},
        {"redirect",
         LocalHttpServer::Mode::Respond,
         LocalHttpServer::response("HTTP/1.1 302 Found", "moved", "Location: /other\r\n"),
         {},
         exactly([](const Quillmark& q) { return q.lang.messages(24); })},
        {"slow",
         LocalHttpServer::Mode::NeverAnswer,
         {},
         {},
         [](const Quillmark& q, const QString& shown) {
             // The connection's failure, with the client's reason on a line of its own.
             return shown.startsWith(q.lang.messages(23) + u'\r') && shown.size() > q.lang.messages(23).size() + 5;
         }},
        {"larger than the cap", LocalHttpServer::Mode::EndlessBody, {}, {}, exactly([](const Quillmark& q) {
             return q.lang.problems(1).arg(QStringLiteral("1 MB"));
         })},
        {"ftp address",
         LocalHttpServer::Mode::NeverAnswer,
         {},
         "ftp://127.0.0.1/text.txt",
         exactly([](const Quillmark& q) { return q.lang.problems(2); })},
        {"file address", LocalHttpServer::Mode::NeverAnswer, {}, "file:///etc/passwd", exactly([](const Quillmark& q) {
             return q.lang.problems(2);
         })},
    };
    readOldText();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host.messages.clear();
        LocalHttpServer server(c.mode, c.response);
        EXPECT_FALSE(readUrl(c.url.isEmpty() ? server.url() : c.url));
        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_EQ(host.messages[0].kind, MessageKind::Error);
        EXPECT_TRUE(c.expected(q(), host.messages[0].text)) << host.messages[0].text.toStdString();
        expectOldTextKept();
        // The address still counts as changed after a failure, unlike after a good read.
        EXPECT_TRUE(q().URLChanged);
    }
    // The texts come from the language file.
    EXPECT_TRUE(q().lang.problems(1).contains(QStringLiteral("%1")));
    // The cases compare a message with the same lookup that produced it, so two identical texts
    // would pass there; this line tells them apart.
    EXPECT_NE(q().lang.problems(2), q().lang.problems(1));
}

} // namespace
} // namespace qm::test
