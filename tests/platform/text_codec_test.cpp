/*
 * Checks how bytes become text and lines, and how lines become bytes again. decodeText() picks the
 * encoding and splitLines() cuts its text, encodeLines() goes the other way, and decodeTextLines()
 * does decoding and cutting in one call. The last test holds that one call against the two
 * separate ones, so a change to line ends or to the choice of encoding has to be made on both
 * paths.
 */
#include "platform/text_codec.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

TEST(TextCodec, ByteOrderMarkOrContentSelectsTheEncoding)
{
    // A mark decides first, then valid UTF-8, and Windows-1252 takes the rest. A lone C3 at the
    // end is an unfinished UTF-8 sequence, so the whole text is read as 1252 and C3 becomes Ã; C0
    // AF is a two-byte form of "/", which UTF-8 forbids. The UTF-16 rows pass their length because
    // a zero byte would end the literal early, and one literal is split so that \xFE does not
    // swallow the following "a" as a hex digit.
    const struct {
        const char* name;
        QByteArray bytes;
        QString text;
        TextEncoding encoding;
    } kCases[] = {
        {"plain ascii", QByteArray("a b\r\nc"), QStringLiteral("a b\r\nc"), TextEncoding::Ascii},
        {"utf-8 without mark", QByteArray("caf\xC3\xA9"), QStringLiteral("café"), TextEncoding::Utf8},
        {"utf-8 with mark", QByteArray("\xEF\xBB\xBF\xC3\xA9t\xC3\xA9"), QStringLiteral("été"), TextEncoding::Utf8Bom},
        {"utf-16 le",
         QByteArray("\xFF\xFE"
                    "a\0\xE9\0",
                    6),
         QStringLiteral("aé"), TextEncoding::Utf16LE},
        {"utf-16 be", QByteArray("\xFE\xFF\0a\0\xE9", 6), QStringLiteral("aé"), TextEncoding::Utf16BE},
        {"windows-1252", QByteArray("caf\xE9 \x80 \x93quote\x94"), QStringLiteral("café € “quote”"),
         TextEncoding::Windows1252},
        {"truncated utf-8 falls back to 1252", QByteArray("ab\xC3"), QStringLiteral("abÃ"), TextEncoding::Windows1252},
        {"overlong utf-8 is not utf-8", QByteArray("\xC0\xAF"), QStringLiteral("À¯"), TextEncoding::Windows1252},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        const DecodedText d = decodeText(c.bytes);
        EXPECT_EQ(d.text, c.text);
        EXPECT_EQ(d.encoding, c.encoding);
    }
}

TEST(TextCodec, SplitsAtEveryKindOfLineEnd)
{
    EXPECT_EQ(splitLines(QStringLiteral("a\r\nb\nc\rd")), (QStringList{"a", "b", "c", "d"}));
    // A line end closes a line and does not open another, so the last \r\n adds no empty string.
    EXPECT_EQ(splitLines(QStringLiteral("a\r\n\r\nb\r\n")), (QStringList{"a", "", "b"}));
    // Two lone carriage returns close two empty lines, while \r\n counts as one end.
    EXPECT_EQ(splitLines(QStringLiteral("\r\r")), (QStringList{"", ""}));
    EXPECT_TRUE(splitLines(QString()).isEmpty());
}

TEST(TextCodec, WrittenLinesReadBackInEveryEncoding)
{
    // Windows-1252 has ü, ß and € too, so each encoding below can hold these lines. The empty line
    // in the middle must survive the round trip.
    const QStringList lines{QStringLiteral("Grüße €"), QString(), QStringLiteral("last")};
    for (TextEncoding e : {TextEncoding::Utf8, TextEncoding::Utf8Bom, TextEncoding::Utf16LE, TextEncoding::Utf16BE,
                           TextEncoding::Windows1252}) {
        SCOPED_TRACE(encodingName(e).toStdString());
        const QByteArray bytes = encodeLines(lines, e);
        // Line ends are written as CR LF in the code units of the encoding: 0D 00 0A 00 in little
        // endian, 00 0D 00 0A in big endian.
        EXPECT_TRUE(bytes.contains(e == TextEncoding::Utf16LE   ? QByteArray("\r\0\n\0", 4)
                                   : e == TextEncoding::Utf16BE ? QByteArray("\0\r\0\n", 4)
                                                                : QByteArray("\r\n")));
        // decodeText() is not told the encoding, so it must find it again from the mark or the
        // content.
        EXPECT_EQ(splitLines(decodeText(bytes).text), lines);
    }
}

TEST(TextCodec, LinesDecodedOneByOneAreTheLinesOfTheWholeText)
{
    // In the row of adjacent line ends, \r\n closes "", a\r closes "a", the next \r\n closes "",
    // b\n closes "b", and the \r after it closes another "", since \n\r is two ends. With a mark
    // the encoding is settled: a bad byte turns into U+FFFD instead of sending the text to
    // Windows-1252.
    const struct {
        const char* name;
        QByteArray bytes;
        QStringList lines;
        TextEncoding encoding;
        // Means a NUL character in the decoded text, not a zero byte: the UTF-16 row is full of
        // zero bytes and still expects false.
        bool hasNul;
    } kCases[] = {
        {"ascii, every line end", QByteArray("a b\r\nc\nd\re\r\n"), {"a b", "c", "d", "e"}, TextEncoding::Ascii, false},
        {"line ends side by side, first and last",
         QByteArray("\r\na\r\r\nb\n\rc\n\nd\r"),
         {"", "a", "", "b", "", "c", "", "d"},
         TextEncoding::Ascii,
         false},
        {"utf-8",
         QByteArray("caf\xC3\xA9\r\n\xF0\x9D\x84\x9E"),
         {QStringLiteral("café"), QString::fromUtf8("\xF0\x9D\x84\x9E")},
         TextEncoding::Utf8,
         false},
        {"utf-8 with mark",
         QByteArray("\xEF\xBB\xBF\xC3\xA9t\xC3\xA9\n\nx"),
         {QStringLiteral("été"), "", "x"},
         TextEncoding::Utf8Bom,
         false},
        {"utf-8 with mark and a bad byte",
         QByteArray("\xEF\xBB\xBF"
                    "a\xFF\nb"),
         {QStringLiteral("a\uFFFD"), "b"},
         TextEncoding::Utf8Bom,
         false},
        {"utf-8 with the mark twice",
         QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF"
                    "a\nb"),
         {"a", "b"},
         TextEncoding::Utf8Bom,
         false},
        {"windows-1252",
         QByteArray("caf\xE9\r\n\x80"),
         {QStringLiteral("café"), QStringLiteral("€")},
         TextEncoding::Windows1252,
         false},
        {"utf-16 le",
         QByteArray("\xFF\xFE"
                    "a\0\r\0\n\0\xE9\0",
                    10),
         {"a", QStringLiteral("é")},
         TextEncoding::Utf16LE,
         false},
        {"a NUL byte",
         QByteArray("a\0b\nc", 5),
         {QString(QStringLiteral("a")) + QChar(u'\0') + u'b', "c"},
         TextEncoding::Ascii,
         true},
        {"nothing", QByteArray(), {}, TextEncoding::Ascii, false},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        const DecodedLines d = decodeTextLines(c.bytes);
        EXPECT_EQ(d.lines, c.lines);
        EXPECT_EQ(d.encoding, c.encoding);
        EXPECT_EQ(d.hasNul, c.hasNul);
        EXPECT_EQ(d.lines, splitLines(decodeText(c.bytes).text)) << "the same as decoding the whole text";
    }
}

} // namespace
} // namespace qm
