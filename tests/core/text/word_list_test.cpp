/*
 * Checks the path from a text to the chosen words: reading counts the words into FrequencyList and
 * sets up the amount slider and the frequency grid, BuildWordList makes the list anew, and
 * SelectChosenWords takes words from the list's end and fills ChosenCounts and StringGrid. The
 * steps talk to each other through the state behind q(), so a test sets sliders, buttons and
 * exclusions before it calls the step that should see them. Further tests cover exclusion lists,
 * values edited in the grid, grid sorting and the text form of a list line. Both grids keep a
 * header in row 0, and their cells are addressed by column first, then row.
 */
#include "text_fixture.h"

#include "core/text/exclusions.h"
#include "core/text/word_analysis.h"

#include <numeric>

namespace qm::test {
namespace {

class WordList : public TextFixture {
protected:
    // A text of `n` distinct words "wordNN" where word k occurs k times.
    void readRankedText(int n)
    {
        // Line k holds word k k times, so for n = 3 the text is "word01", "word02 word02", "word03
        // word03 word03". No two words share a count, which leaves the order by frequency without
        // ties.
        QStringList lines;
        for (int k = 1; k <= n; ++k) {
            QStringList words;
            // The number is padded to two digits so that up to 99 words have names of equal
            // length.
            for (int i = 0; i < k; ++i)
                words.append(QStringLiteral("word%1").arg(k, 2, 10, QLatin1Char('0')));
            lines.append(words.join(u' '));
        }
        // A failed ASSERT here leaves only this helper; the calling test goes on, so its own
        // checks then fail as well.
        ASSERT_TRUE(readLines(lines));
    }
};

TEST_F(WordList, ChoosesTheMostFrequentFirstAndLaterWordsFirstAmongEqualCounts)
{
    // Only gamma occurs twice. The other three tie at 1 and come out in reverse alphabetical order
    // with case ignored: Delta, beta, alpha.
    ASSERT_TRUE(readLines({"beta alpha gamma gamma", "Delta"}));
    q().AmountBar.setPosition(10);
    BuildWordList(q());
    SelectChosenWords(q());
    EXPECT_EQ(q().WordAmount, 4); // limited to the distinct words
    EXPECT_EQ(chosenWords(), (QStringList{"gamma", "Delta", "beta", "alpha"}));
    // Word counts start at index 1, so the first chosen word needs a vector of at least two
    // entries; the ASSERT stops the test before a read past the end.
    ASSERT_GE(q().ChosenCounts.size(), 2u);
    EXPECT_EQ(q().ChosenCounts[1], 2);
    // Four words and the header row.
    EXPECT_EQ(q().StringGrid.rowCount(), 5);
    EXPECT_EQ(q().StringGrid.row(1), (QStringList{"1", "gamma", "2", "", ""}));
}

TEST_F(WordList, ReadingSetsTheAmountSliderAndLabels)
{
    readRankedText(30);
    EXPECT_EQ(q().UniqueWordCount, 30);
    EXPECT_EQ(q().AmountBar.max(), 30);
    EXPECT_EQ(q().AmountBar.position(), 30);
    EXPECT_TRUE(q().Label5.text().endsWith(QStringLiteral(": 30")));
    EXPECT_TRUE(q().Label3.text().endsWith(QStringLiteral(": 30")));
    EXPECT_EQ(q().TextFilePanel.text(), QStringLiteral(" text.txt"));
    EXPECT_EQ(q().WindowCaption.text(), QStringLiteral("Quillmark - text.txt"));
}

TEST_F(WordList, AmountAfterReadingIsAtMost250)
{
    // 300 words that occur once each: the slider's range takes them all, but its starting position
    // stops at 250.
    QStringList lines;
    for (int k = 0; k < 300; ++k)
        lines.append(QStringLiteral("word%1").arg(k, 3, 10, QLatin1Char('0')));
    ASSERT_TRUE(readLines(lines));
    EXPECT_EQ(q().AmountBar.max(), 300);
    EXPECT_EQ(q().AmountBar.position(), 250);
}

TEST_F(WordList, ExclusionsDropChosenWordsWithoutRefilling)
{
    // The top 50 of 60 words are word60 down to word11. The list removes word60, word59 and word40
    // from them, which leaves 47; "WORD60" shows that case does not matter, and "unused" matches
    // nothing.
    readRankedText(60);
    const QString list = writeFile(QStringLiteral("stop.txt"), "WORD60\nword59\nword40\nunused\n");
    ASSERT_TRUE(LoadExclusionList(q(), list));
    EXPECT_EQ(q().ExclPanel.text(), QStringLiteral(" stop "));
    q().AmountBar.setPosition(50);
    runWordSteps();
    SelectChosenWords(q());
    ASSERT_EQ(q().WordAmount, 47);
    EXPECT_EQ(chosenWords().first(), QStringLiteral("word58"));
    EXPECT_FALSE(chosenWords().contains(QStringLiteral("word40")));
    EXPECT_EQ(chosenWords().last(), QStringLiteral("word11")); // not refilled from further down
    EXPECT_EQ(q().StringGrid.rowCount(), 48);

    // Switching the exclusions off keeps the name of the file; the next run then gets its full 50
    // words again.
    OffLoadExclusions(q());
    EXPECT_FALSE(q().ExclusionsActive);
    EXPECT_EQ(q().CurrentExclusionFile, list);
    runWordSteps();
    SelectChosenWords(q());
    EXPECT_EQ(q().WordAmount, 50);
}

TEST_F(WordList, ABrokenExclusionListChangesNothing)
{
    readRankedText(5);
    const QString good = writeFile(QStringLiteral("good.txt"), "word05\n");
    ASSERT_TRUE(LoadExclusionList(q(), good));
    // The length is passed because the bytes contain a zero, at which a plain C string would end.
    const QString binary = writeFile(QStringLiteral("binary.txt"), QByteArray("ab\0cd\n", 6));
    for (const QString& bad : {path(QStringLiteral("missing.txt")), binary}) {
        SCOPED_TRACE(bad.toStdString());
        // Emptied for each bad file, so that the single message expected below belongs to this
        // attempt.
        host.messages.clear();
        EXPECT_FALSE(LoadExclusionList(q(), bad));
        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_TRUE(host.messages[0].text.contains(bad));
        // The good list loaded before must survive the failed load whole: its file name, its lines
        // and its active state.
        EXPECT_EQ(q().CurrentExclusionFile, good);
        EXPECT_EQ(q().ExclusionLines, QStringList{"word05"});
        EXPECT_TRUE(q().ExclusionsActive);
    }
}

TEST_F(WordList, OpeningAnExclusionListRereadsTheText)
{
    readRankedText(3);
    // Emptied by hand, so the three lines found afterwards can only come from reading the text
    // again.
    q().SourceLines.clear();
    EXPECT_TRUE(OpenExclusionFile(q(), writeFile(QStringLiteral("stop.txt"), "x\n")));
    EXPECT_EQ(q().SourceLines.size(), 3);
}

TEST_F(WordList, CustomWordRepeatedByAmount)
{
    // No text is read here; the list is made from the edit field and the slider alone.
    q().AmountBar.setPosition(5);
    q().WordEdit.setText(QStringLiteral("Hello"));
    BuildCustomWordList(q());
    // The word is entered with the counts 1 to 5 rather than five times with one count. Selection
    // starts at the end of the list, so the chosen counts run down from 5 at index 1 to 1 at index
    // 5.
    EXPECT_EQ(q().FrequencyList,
              (QStringList{"00000001 Hello", "00000002 Hello", "00000003 Hello", "00000004 Hello", "00000005 Hello"}));
    EXPECT_EQ(q().UniqueWordCount, 5);
    EXPECT_EQ(q().BendText.text(), QStringLiteral("Hello"));
    SelectChosenWords(q());
    ASSERT_EQ(q().WordAmount, 5);
    ASSERT_GE(q().ChosenCounts.size(), 6u);
    EXPECT_EQ(q().ChosenCounts[1], 5);
    EXPECT_EQ(q().ChosenCounts[5], 1);
}

TEST_F(WordList, InvertWordsWritesThemBackwardsWithCountsFrom10To61)
{
    ASSERT_TRUE(readLines({"tree tree tree", "stone"}));
    // Set after reading, since it is the selection that turns the words round. The order still
    // follows the counts read, 3 for tree and 1 for stone.
    q().CBInvertChars.setChecked(true);
    SelectChosenWords(q());
    EXPECT_EQ(chosenWords(), (QStringList{"eert", "enots"}));
    // The counts read, 3 and 1, lie below the range and so cannot have been kept. Index 0, which
    // belongs to no word, has to be within the range too.
    for (size_t i = 0; i < q().ChosenCounts.size(); ++i) {
        EXPECT_GE(q().ChosenCounts[i], 10);
        EXPECT_LE(q().ChosenCounts[i], 61);
    }
}

TEST_F(WordList, EditedValuesBuildTheListFromTheOverviewGrid)
{
    readRankedText(3);
    SelectChosenWords(q());
    // Before the edits the rows are word03, word02 and word01 with the counts 3, 2 and 1. Column 1
    // holds the word, column 2 the count and column 3 the size.
    q().StringGrid.setCell(2, 1, QStringLiteral("7"));
    // A count that is not a number becomes 1, as the list below shows for word02.
    q().StringGrid.setCell(2, 2, QStringLiteral("many"));
    q().StringGrid.setCell(1, 3, QStringLiteral("Own word"));
    q().StringGrid.setCell(3, 1, QStringLiteral("40"));
    ASSERT_TRUE(q().StringGrid.onKeyUp);
    // Runs the grid's key handler directly; it ticks EditBox, and BuildWordList then takes the
    // grid's rows instead of the text's words.
    q().StringGrid.onKeyUp(&q().StringGrid);
    EXPECT_TRUE(q().EditBox.checked());
    BuildWordList(q());
    EXPECT_EQ(q().FrequencyList, (QStringList{"00000001 Own word", "00000001 word02", "00000007 word03"}));
    SelectChosenWords(q());
    ASSERT_GE(q().EditedSizes.size(), 3u);
    // Sizes are indexed like the counts: index 1 is word03, now the most frequent with 7, and
    // index 2 is word02, whose size cell was left empty.
    EXPECT_EQ(q().EditedSizes[1], 40);
    EXPECT_EQ(q().EditedSizes[2], q().BaseFontSize); // an empty size cell
}

TEST_F(WordList, OverrideAmountAllowsAHundredTimesTheWords)
{
    readRankedText(4);
    // The first click raises the limit from 4 to 4 × 100 = 400, and the second puts it back to the
    // number of distinct words.
    q().IncreaseAmount.click();
    EXPECT_TRUE(q().IncreaseAmount.checked());
    EXPECT_EQ(q().AmountBar.max(), 400);
    q().IncreaseAmount.click();
    EXPECT_EQ(q().AmountBar.max(), 4);
}

TEST_F(WordList, FrequencyGridShowsWordsShortestFirst)
{
    ASSERT_TRUE(readLines({"elephant elephant cat mouse", "cat cat"}));
    // The columns are row number, word, length and count. The count adds up over the lines: cat
    // occurs once in the first and twice in the second.
    const Grid& g = q().FreqGrid;
    ASSERT_EQ(g.rowCount(), 4);
    EXPECT_EQ(g.row(1), (QStringList{"1", "cat", "3", "3"}));
    EXPECT_EQ(g.row(2), (QStringList{"2", "mouse", "5", "1"}));
    EXPECT_EQ(g.row(3), (QStringList{"3", "elephant", "8", "2"}));
    EXPECT_EQ(g.cell(2, 0), QStringLiteral("len"));
}

TEST_F(WordList, FrequencyGridShowsTheListAsItWasRead)
{
    // The grid's rows are made when it is first read; a list counted again
    // meanwhile (here in capitals) must not show in them.
    ASSERT_TRUE(readLines({"elephant cat", "cat"}));
    q().RadioBtn1.setChecked(true);
    BuildWordList(q());
    // Makes sure that the list really has changed to capitals; otherwise the lower-case rows below
    // would prove nothing.
    ASSERT_EQ(q().FrequencyList.last(), QStringLiteral("00000002 CAT"));
    const Grid& g = q().FreqGrid;
    ASSERT_EQ(g.rowCount(), 3);
    EXPECT_EQ(g.row(1), (QStringList{"1", "cat", "3", "2"}));
    EXPECT_EQ(g.row(2), (QStringList{"2", "elephant", "8", "1"}));
}

TEST_F(WordList, FrequencyGridWritesNumbersOfSeveralDigits)
{
    // Eleven short words, then a word of 11 letters 123 times: the last row.
    QStringList lines{"aab aac aad aae aaf aag aah aai aaj aak aal"};
    for (int i = 0; i < 123; ++i)
        lines.append(QStringLiteral("elephantine"));
    ASSERT_TRUE(readLines(lines));
    const Grid& g = q().FreqGrid;
    ASSERT_EQ(g.rowCount(), 13);
    // The three-letter words all occur once and stay in alphabetical order, so aak, the tenth of
    // them, is in row 10.
    EXPECT_EQ(g.row(10), (QStringList{"10", "aak", "3", "1"}));
    EXPECT_EQ(g.row(12), (QStringList{"12", "elephantine", "11", "123"}));
}

TEST_F(WordList, FrequencyGridKeepsTheListsOrderAmongWordsOfOneLength)
{
    // Four-letter words with counts 1 to 3 and the same count twice: the list
    // orders them by count, then by the word, and the grid keeps that order
    // within each length. Sorting by length again changes nothing.
    ASSERT_TRUE(readLines({"pear kiwi kiwi plum plum plum fig date", "lime apple date fig nut pear", "Bean bean"}));
    const Grid& g = q().FreqGrid;
    QStringList rows;
    for (int r = 1; r < g.rowCount(); ++r)
        rows.append(g.row(r).join(u'|'));
    EXPECT_EQ(rows, (QStringList{"1|nut|3|1", "2|fig|3|2", "3|lime|4|1", "4|bean|4|2", "5|date|4|2", "6|kiwi|4|2",
                                 "7|pear|4|2", "8|plum|4|3", "9|apple|5|1"}));
    // Column 2 is the length, by which the rows are already sorted. The click must neither reverse
    // them nor disturb words of equal length.
    FreqGridHeaderClick(q(), 2);
    QStringList again;
    for (int r = 1; r < g.rowCount(); ++r)
        again.append(g.row(r).join(u'|'));
    EXPECT_EQ(again, rows);
}

TEST_F(WordList, SortGridByColumnIsNumericAndRepeatable)
{
    Grid& g = q().FreqGrid;
    const QStringList words = {"kiwi", "fig", "plum", "date", "lime", "pear", "sloe", "yuzu", "apple", "Ugli", "nut"};
    g.setRowCount(int(words.size()) + 1);
    // i * 3 % 11 gives each number from 0 to 10 once, out of order (0, 3, 6, 9, 1, ...), so the
    // count column has no ties.
    for (int i = 0; i < words.size(); ++i)
        g.setRow(i + 1,
                 {QString::number(i + 1), words[i], QString::number(words[i].size()), QString::number(i * 3 % 11)});
    SortGridByColumn(g, 2);
    QStringList once;
    for (int r = 1; r < g.rowCount(); ++r)
        once.append(g.cell(1, r));
    // Words of equal length stay in the order they were entered in: fig before nut, and kiwi first
    // among those of four letters.
    EXPECT_EQ(once,
              (QStringList{"fig", "nut", "kiwi", "plum", "date", "lime", "pear", "sloe", "yuzu", "Ugli", "apple"}));
    FreqGridHeaderClick(q(), 2);
    QStringList twice;
    for (int r = 1; r < g.rowCount(); ++r) {
        twice.append(g.cell(1, r));
        // Column 0 is numbered afresh after the click, so it counts the rows from the top and does
        // not travel with the words.
        EXPECT_EQ(g.cell(0, r), QString::number(r));
    }
    EXPECT_EQ(twice, once);
    SortGridByColumn(g, 3); // counts 0..10: "10" after "9"
    for (int r = 2; r < g.rowCount(); ++r)
        EXPECT_LE(g.cell(3, r - 1).toInt(), g.cell(3, r).toInt());
    SortGridByColumn(g, 1);
    EXPECT_EQ(g.cell(1, 1), QStringLiteral("apple"));
    // If case counted, the capital would put Ugli first; ignoring it places the word between sloe
    // and yuzu.
    EXPECT_EQ(g.cell(1, 10), QStringLiteral("Ugli")); // case ignored
}

TEST_F(WordList, NumericColumnsSortAsTheirEightDigitText)
{
    // Numbers past eight digits (a count typed into the grid) sort by their
    // text among the others, as the column always did; rows with equal
    // numbers, unreadable ones counting 0, keep their order.
    Grid& g = q().FreqGrid;
    // "x", "0" and "-4" all count as 0 and keep their order w3, w4, w6 at the top; the two 7s
    // follow as w0, w7.
    const QStringList counts = {"7",  "123456789", "99999999", "0",         "x",          "100000000",
                                "-4", "7",         "12",       "900000000", "1000000000", "99999999"};
    g.setRowCount(int(counts.size()) + 1);
    for (int i = 0; i < counts.size(); ++i)
        g.setRow(i + 1, {QString::number(i + 1), QStringLiteral("w%1").arg(i), QStringLiteral("2"), counts[i]});
    // Holds indexes into counts, put in the expected order by a separate stable sort, so that
    // equal texts keep their entry order.
    std::vector<int> expected(counts.size());
    std::iota(expected.begin(), expected.end(), 0);
    const auto text = [&counts](int i) {
        bool ok = false;
        const int v = counts[i].toInt(&ok);
        // Eight is a minimum width: 12 becomes "00000012", but 100000000 keeps its nine digits and
        // sorts before 99999999, because 1 comes before 9.
        return QStringLiteral("%1").arg(ok ? std::max(v, 0) : 0, 8, 10, QLatin1Char('0'));
    };
    std::stable_sort(expected.begin(), expected.end(),
                     [&text](int a, int b) { return compareListText(text(a), text(b)) < 0; });
    SortGridByColumn(g, 3);
    for (int r = 1; r < g.rowCount(); ++r)
        EXPECT_EQ(g.cell(1, r), QStringLiteral("w%1").arg(expected[size_t(r - 1)])) << "row " << r;
}

TEST_F(WordList, FrequencyLineHelpers)
{
    // A line is the count in eight digits, a blank and the word. Counts are held between 0 and
    // 99999999 so that the word starts at the same place, and an empty word still leaves the
    // blank.
    EXPECT_EQ(frequencyLine(12, QStringLiteral("New York")), QStringLiteral("00000012 New York"));
    EXPECT_EQ(frequencyLine(-3, QStringLiteral("x")), QStringLiteral("00000000 x"));
    EXPECT_EQ(frequencyLine(2000000000, QStringLiteral("x")), QStringLiteral("99999999 x"));
    EXPECT_EQ(frequencyLine(90817, QString()), QStringLiteral("00090817 "));
    EXPECT_EQ(frequencyLine(5, QStringLiteral("\u00e9t\u00e9 \U0001F600")),
              QStringLiteral("00000005 \u00e9t\u00e9 \U0001F600"));
    EXPECT_EQ(frequencyLineCount(QStringLiteral("00000045 apple")), 45);
    // Only the blank after the digits separates; those within the word stay part of it.
    EXPECT_EQ(frequencyLineWord(QStringLiteral("00000045 apple pie")), QStringLiteral("apple pie"));
}

} // namespace
} // namespace qm::test

#include "core/text/text_commands.h"

namespace qm::test {
namespace {

TEST_F(WordList, NewExclusionListComesFromTheOpenDialog)
{
    readRankedText(3);
    const QString list = writeFile(QStringLiteral("mine.txt"), "word03\n");
    // No answer has been queued for the dialog yet, which the test host treats as a cancel, so the
    // exclusions stay off.
    NewExclusionFile(q()); // cancelled
    EXPECT_FALSE(q().ExclusionsActive);
    host.fileAnswers.push_back(FileChoice{list, 1});
    NewExclusionFile(q());
    EXPECT_TRUE(q().ExclusionsActive);
    EXPECT_EQ(q().CurrentExclusionFile, list);
    ASSERT_FALSE(host.dialogRequests.empty());
    EXPECT_EQ(host.dialogRequests.back().title, QStringLiteral("Open new text file"));
    // The word list is not rebuilt by the test in between: opening the file is enough for word03
    // to be missing from the next selection.
    SelectChosenWords(q());
    EXPECT_EQ(chosenWords(), (QStringList{"word02", "word01"}));
}

} // namespace
} // namespace qm::test
