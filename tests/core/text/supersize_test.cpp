#include "text_fixture.h"

#include "core/text/supersize.h"
#include "support/write_limit.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace qm::test {
namespace {

class Supersize : public TextFixture {
protected:
    QByteArray process(const QByteArray& bytes, const QString& name = QStringLiteral("book.txt"))
    {
        q().SuperFile = writeFile(name, bytes);
        EXPECT_TRUE(ProcessSuperFile(q()));
        QFile out(superOutputPath(q().SuperFile));
        EXPECT_TRUE(out.open(QIODevice::ReadOnly));
        return out.readAll();
    }

    QStringList logTexts() const
    {
        QStringList texts;
        for (const QString& line : const_cast<Supersize*>(this)->q().SuperListBox.items())
            texts.append(line.mid(10));
        return texts;
    }
};

TEST_F(Supersize, MatchesTheWholeFileCounting)
{
    struct Case {
        const char* name;
        QByteArray bytes;
        QByteArray expected;
    };
    const Case cases[] = {
        {"three words", "a b c", "a: 1\r\nb: 1\r\nc: 1\r\n"},
        {"case is ignored", "The the\nTHE", "the: 3\r\n"},
        {"the apostrophe is deleted", "don't dont", "dont: 2\r\n"},
        {"tabs are deleted, not blanks", "one\ttwo one two", "one: 1\r\nonetwo: 1\r\ntwo: 1\r\n"},
        {"line ends of every kind", "x y\r\ny\rz\n\n  z  x", "x: 2\r\ny: 2\r\nz: 2\r\n"},
        {"Windows-1252", "caf\xE9 Caf\xC9 CAF\xE9", "caf\xC3\x89: 1\r\ncaf\xC3\xA9: 2\r\n"},
        {"UTF-16 with a mark", QByteArray("\xFF\xFEW\0o\0r\0d\0 \0w\0o\0r\0d\0", 20), "word: 2\r\n"},
        {"empty file", "", ""},
        {"only blanks and apostrophes", "  ' '' ", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(process(c.bytes), c.expected);
    }
}

// A file of 3 MB made of nine words in turn: the counts are known from how
// the file was made. Words and multi-byte characters are cut at the piece
// borders of the reader, and a late invalid byte turns the whole file into
// Windows-1252. With group 2 checked (nothing of it occurs here) and the
// apostrophe always removed, "sea's" counts as "seas"; lower-casing changes
// ASCII letters only, so "Ähre" and "äHRE" stay two words. The lines come in
// ascending order of the words' characters, ASCII letters compared lower-cased.
TEST_F(Supersize, AFileOfManyPiecesGivesTheCountsItWasMadeWith)
{
    const char* words[] = {"Ähre", "äHRE", "sea's", "Sea", "ocean", "wave", "Wave", "über", "x"};
    int made[9] = {};
    QByteArray text;
    for (int i = 0; text.size() < 3 * 1024 * 1024; ++i) {
        text += QByteArray(words[i % 9]) + ((i % 13 == 0) ? "\n" : " ");
        ++made[i % 9];
    }
    auto line = [](const char* word, int count) {
        return QByteArray(word) + ": " + QByteArray::number(count) + "\r\n";
    };
    q().CBEx2.setChecked(true);
    EXPECT_EQ(process(text), line("ocean", made[4]) + line("sea", made[3]) + line("seas", made[2]) +
                                 line("wave", made[5] + made[6]) + line("x", made[8]) + line("Ähre", made[0]) +
                                 line("ähre", made[1]) + line("über", made[7]));

    // Read as Windows-1252, each two-byte letter is two characters: Ä (C3 84)
    // is "Ã„", ä (C3 A4) "Ã¤" and ü (C3 BC) "Ã¼"; they sort by their second
    // character: ¤ (U+00A4), ¼ (U+00BC), „ (U+201E). The output is UTF-8.
    EXPECT_EQ(process(text + "caf\xE9\n"), line("café", 1) + line("ocean", made[4]) + line("sea", made[3]) +
                                               line("seas", made[2]) + line("wave", made[5] + made[6]) +
                                               line("x", made[8]) + line("Ã¤hre", made[1]) + line("Ã¼ber", made[7]) +
                                               line("Ã„hre", made[0]));
}

TEST_F(Supersize, LogsEachStepWithATimeStamp)
{
    q().CBEx1.setChecked(true);
    process("alpha beta\ngamma\n");
    const QStringList log = q().SuperListBox.items();
    const QRegularExpression stamp(QStringLiteral("^\\d\\d:\\d\\d:\\d\\d  "));
    for (const QString& line : log)
        EXPECT_TRUE(stamp.match(line).hasMatch()) << line.toStdString();
    EXPECT_EQ(logTexts(),
              (QStringList{"Exclusions: @#$%&!?'\t", "Processing lines", "Line processing: 100%",
                           "Word sorting started", "Word sorting completed (can take considerable time)",
                           "Counting words: 100%", "Creating frequencies data", "Frequency data saved", "Done"}));
    EXPECT_FALSE(q().SuperRunning);
}

TEST_F(Supersize, TheStartButtonStopsARunAndNothingIsWritten)
{
    q().SuperFile = writeFile(QStringLiteral("book.txt"), "some words here\nand more\n");
    host.onProcessMessages = [this](ScriptedHost&) { q().SuperStartBtn.click(); };
    q().SuperStartBtn.click();
    EXPECT_FALSE(q().SuperRunning);
    EXPECT_FALSE(QFile::exists(superOutputPath(q().SuperFile)));
    EXPECT_FALSE(logTexts().contains(QStringLiteral("Done")));
    EXPECT_EQ(q().ProgGauge.position(), 0);
}

// The frequency file is streamed to a file of its own: a disk that fills up on
// the way leaves the old file whole and says so, naming the file.
TEST_F(Supersize, AFullDiskKeepsTheOldFrequencyFile)
{
    QByteArray text;
    for (int i = 0; i < 20000; ++i)
        text += "word" + QByteArray::number(i) + " ";
    q().SuperFile = writeFile(QStringLiteral("book.txt"), text);
    const QString output = writeFile(QStringLiteral("book_Freq.txt"), "old: 1\r\n");
    bool processed = true;
    {
        const WriteLimit full(64 * 1024); // the input is read whole; the output is larger
        processed = ProcessSuperFile(q());
    }
    EXPECT_FALSE(processed);
    EXPECT_FALSE(q().SuperRunning);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].kind, MessageKind::Error);
    EXPECT_TRUE(host.messages[0].text.contains(output)) << host.messages[0].text.toStdString();
    EXPECT_TRUE(host.messages[0].text.contains(QString::fromLocal8Bit(std::strerror(EFBIG))));
    EXPECT_TRUE(host.messages[0].text.startsWith(q().lang.messages(38).trimmed()));
    EXPECT_FALSE(logTexts().contains(QStringLiteral("Done")));
    QFile kept(output);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), QByteArray("old: 1\r\n"));
    EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("book_Freq*")}, QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("book_Freq.txt")});

    // Room again: the same run writes the new file.
    host.messages.clear();
    EXPECT_TRUE(ProcessSuperFile(q()));
    EXPECT_TRUE(host.messages.empty());
    EXPECT_GT(QFile(output).size(), 64 * 1024);
}

TEST_F(Supersize, StartOpensTheResultWhenAsked)
{
    q().SuperFile = writeFile(QStringLiteral("book.txt"), "some words here\n");
    q().OpenFreqFile.setChecked(true);
    q().SuperStartBtn.click();
    EXPECT_EQ(host.openedWithDefaultProgram, QStringList{superOutputPath(q().SuperFile)});
}

TEST_F(Supersize, ChoosingAFileLogsIt)
{
    const QString file = writeFile(QStringLiteral("corpus.txt"), "x\n");
    host.fileAnswers.push_back(FileChoice{file, 1});
    q().OpenSuperBtn.click();
    EXPECT_EQ(q().SuperFile, file);
    EXPECT_EQ(q().SuperEdit.text(), QStringLiteral("corpus.txt"));
    EXPECT_EQ(logTexts(), QStringList{"Supersize file opened"});
}

TEST_F(Supersize, OutputPathsAndMissingFiles)
{
    EXPECT_EQ(superOutputPath(QStringLiteral("/d/book.txt")), QStringLiteral("/d/book_Freq.txt"));
    EXPECT_EQ(superOutputPath(QStringLiteral("/d/a.b.txt")), QStringLiteral("/d/a.b_Freq.txt"));
    EXPECT_EQ(superOutputPath(QStringLiteral("/d/README")), QStringLiteral("/d/README_Freq.txt"));
    q().SuperFile = path(QStringLiteral("gone.txt"));
    EXPECT_FALSE(ProcessSuperFile(q()));
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_TRUE(host.messages[0].text.contains(q().SuperFile));
    EXPECT_FALSE(q().SuperRunning);
}

} // namespace
} // namespace qm::test
