// Known answers of the supersize counting, worked out by hand: words end at
// blanks and line ends, the removal characters are deleted, ASCII letters are
// lower-cased, and the frequency file lists the words in the order of their
// UTF-16 code units, written as UTF-8.

#include "text_fixture.h"

#include "core/text/supersize.h"

#include <QFile>

namespace qm::test {
namespace {

class SupersizeCounting : public TextFixture {
protected:
    QByteArray process(const QByteArray& bytes)
    {
        q().SuperFile = writeFile(QStringLiteral("book.txt"), bytes);
        EXPECT_TRUE(ProcessSuperFile(q()));
        QFile out(superOutputPath(q().SuperFile));
        EXPECT_TRUE(out.open(QIODevice::ReadOnly));
        return out.readAll();
    }
};

TEST_F(SupersizeCounting, KnownFrequencyFiles)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        QString freeGroup; // Except5: removal characters of the user's own
        QByteArray expected;
    };
    const Case cases[] = {
        {"characters beyond U+FFFF come before U+E000 to U+FFFF",
         "\xEF\xAC\x81x \xF0\x9D\x92\x9C"
         "bc \xEE\x80\x80z",
         {},
         "\xF0\x9D\x92\x9C"
         "bc: 1\r\n\xEE\x80\x80z: 1\r\n\xEF\xAC\x81x: 1\r\n"},
        {"a removal character beyond ASCII, and only ASCII letters change case", "Caf\xC3\xA9 CAF\xC3\x89 cafe",
         QStringLiteral("é"), "caf: 1\r\ncafe: 1\r\ncaf\xC3\x89: 1\r\n"},
        {"Windows-1252 bytes from 0x80 to 0x9F",
         "\x80uro \x80URO \x9A"
         "a \x8A"
         "a",
         {},
         "\xC5\xA0"
         "a: 1\r\n\xC5\xA1"
         "a: 1\r\n\xE2\x82\xAC"
         "uro: 2\r\n"},
        {"UTF-8 with a mark: a bad byte becomes a replacement character",
         "\xEF\xBB\xBF"
         "ab\xFF"
         "c abc",
         {},
         "abc: 1\r\nab\xEF\xBF\xBD"
         "c: 1\r\n"},
        {"UTF-16 big endian", QByteArray("\xFE\xFF\0A\0b\0 \0a\0B", 12), {}, "ab: 2\r\n"},
        {"punctuation stays unless removed",
         "end. end, end don't dont",
         {},
         "dont: 2\r\nend: 1\r\nend,: 1\r\nend.: 1\r\n"},
        {"letters of every script stay words, with their marks",
         QStringLiteral("हिन्दी 汉字 हिन्दी क्षि 한국어").toUtf8(),
         {},
         QStringLiteral("क्षि: 1\r\nहिन्दी: 2\r\n汉字: 1\r\n한국어: 1\r\n").toUtf8()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        q().Except5.setText(c.freeGroup);
        EXPECT_EQ(process(c.bytes), c.expected);
    }
}

} // namespace
} // namespace qm::test
