/*
 * Checks the two frequency exports by comparing the bytes they leave in the test folder. The file
 * tests start from chooseWords, which reads a small text and selects its words, and a save takes
 * its file name and filter from the answers queued in host.fileAnswers. The text export is also
 * read back through ReadText, so its line format is tied to what the reader accepts as data.
 */
#include "text_fixture.h"

#include "core/text/frequency_export.h"

#include <QFile>

namespace qm::test {
namespace {

class FrequencyExport : public TextFixture {
protected:
    void chooseWords()
    {
        ASSERT_TRUE(readLines({"New~York harbour harbour boat boat boat", "sea sea sea sea"}));
        SelectChosenWords(q());
        host.messages.clear();
    }
    QByteArray contents(const QString& file)
    {
        QFile f(file);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << file.toStdString();
        return f.readAll();
    }
};

TEST_F(FrequencyExport, FrequencyDataLine)
{
    struct Case {
        QString word;
        QString count;
        QString line;
    };
    // Two blanks inside a word count as one before blanks become tildes, so two give one tilde and
    // three give two.
    const Case cases[] = {
        {"New York", "12", "New~York: 12"},
        {" lead", "3", "lead: 3"},
        {"a  b", "2", "a~b: 2"},
        {"a:b", "2", "a: b: 2"},
        {"a   b", "1", "a~~b: 1"},
        {"", "", ": "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word.toStdString());
        EXPECT_EQ(frequencyDataLine(c.word, c.count), c.line);
    }
}

TEST_F(FrequencyExport, TextFileReadsBackAsTheSameData)
{
    chooseWords();
    // Filter 1 is the text format and its ending replaces the typed one, so words.dat is written
    // as words.txt.
    host.fileAnswers.push_back(FileChoice{path(QStringLiteral("words.dat")), 1});
    ASSERT_TRUE(SaveFrequencyData(q()));
    const QString file = path(QStringLiteral("words.txt"));
    EXPECT_EQ(contents(file), QByteArray("sea: 4\r\nboat: 3\r\nharbour: 2\r\nNew~York: 1\r\n"));
    const QStringList chosen = chosenWords();
    ASSERT_TRUE(ReadText(q(), file));
    EXPECT_TRUE(q().IsDataText);
    SelectChosenWords(q());
    EXPECT_EQ(chosenWords(), chosen);
    ASSERT_GE(q().ChosenCounts.size(), 2u);
    // Chosen words count from 1, so index 1 holds sea with its 4.
    EXPECT_EQ(q().ChosenCounts[1], 4);
}

TEST_F(FrequencyExport, CsvHasTheHeaderRowAndEveryWord)
{
    chooseWords();
    host.fileAnswers.push_back(FileChoice{path(QStringLiteral("words")), 2});
    ASSERT_TRUE(SaveFrequencyData(q()));
    EXPECT_EQ(contents(path(QStringLiteral("words.csv"))),
              (q().lang.interface(233) + u',' + q().lang.interface(79) + u',' + q().lang.interface(234)).toUtf8()
                  + QByteArray(",x\r\nsea,4,,\r\nboat,3,,\r\nharbour,2,,\r\nNew York,1,,\r\n"));
}

TEST_F(FrequencyExport, CancelOrAMissingFolderWritesNothing)
{
    chooseWords();
    EXPECT_FALSE(SaveFrequencyData(q())); // the dialog is cancelled
    const QString inMissing = path(QStringLiteral("no/such/folder/words.txt"));
    // The cancelled call above reports nothing, so the one message counted below belongs to the
    // missing folder.
    host.fileAnswers.push_back(FileChoice{inMissing, 1});
    EXPECT_FALSE(SaveFrequencyData(q()));
    EXPECT_EQ(host.messages.size(), 1u);
    EXPECT_FALSE(QFile::exists(inMissing));
}

TEST_F(FrequencyExport, FreqFileListsEveryWordMostFrequentFirstInTheEditorsEncoding)
{
    chooseWords();
    host.fileAnswers.push_back(FileChoice{path(QStringLiteral("all")), 1});
    ASSERT_TRUE(SaveFreqFile(q(), TextEncoding::Utf16LE));
    const QByteArray bytes = contents(path(QStringLiteral("all.txt")));
    EXPECT_TRUE(bytes.startsWith("\xFF\xFE"));
    EXPECT_EQ(decodeText(bytes).text, QStringLiteral("sea: 4\r\nboat: 3\r\nharbour: 2\r\nNew~York: 1\r\n"));
}

} // namespace
} // namespace qm::test
