/*
 * Checks the path of a class's own words from the grid to the finished picture. CollectOwnWords
 * reads the usable rows, CheckOwnWords tells whether they can be used, and OwnWordEntries repeats
 * them in order to 250 entries with a size each. TakeOwnWords puts these entries into the run's
 * word list and the overview grid, and Starting places them. The size rules are tested on plain
 * word lists without a window, the rest through the fixture's grid.
 */
#include "core/edu/own_words.h"
#include "core/engine/generation_run.h"
#include "support/quillmark_fixture.h"

#include <QFile>

#include <vector>

namespace qm::test {
namespace {

// Sizes worked by hand from the rules (the reduction t = round(c / (250 / i) x
// (v - a)), the size 5 x round((v - t) / b x P), halves to even) and checked
// with a few lines of Python.
struct SizeCase {
    // Becomes part of the test's name, so it has to be unique and made of ASCII letters, digits or
    // underscores. In the rule above, i is the number of words, v a word's value, a the smallest
    // value (10000 at most), b the largest, c the round counted from 0 and P the slider position.
    const char* name;
    std::vector<OwnWord> words;
    int p;                                       // EduFontSizeBar
    std::vector<std::pair<int, int>> entrySizes; // entry (from 1), points
};

class OwnWordSizeTest : public ::testing::TestWithParam<SizeCase> {};

TEST_P(OwnWordSizeTest, EntriesGetTheSizesWorkedByHand)
{
    const SizeCase& c = GetParam();
    const std::vector<OwnWordEntry> entries = OwnWordEntries(c.words, c.p);
    ASSERT_EQ(entries.size(), 250u);
    // Entries count from 1, the vector from 0. With i words, entry e is word (e - 1) mod i in
    // round (e - 1) / i: of three words, entry 43 is the first one in round 14, as 42 = 3 x 14.
    for (const auto& [entry, size] : c.entrySizes)
        EXPECT_EQ(entries[static_cast<size_t>(entry - 1)].size, size) << "entry " << entry;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, OwnWordSizeTest,
    ::testing::Values(
        // Entry 43 is the first word in round 14: t = round(14 / 83.33 x 8) = 1,
        // so 5 x round(9 / 10 x 20) = 90. Entry 121, round 40: t = round(3.84) = 4, 60.
        SizeCase{"tenFiveTwo",
                 {{"sun", 10}, {"moon", 5}, {"star", 2}},
                 20,
                 {{1, 100}, {2, 50}, {3, 20}, {43, 90}, {121, 60}, {247, 20}, {248, 20}, {249, 20}, {250, 20}}},
        // One word: a = b = 7, no reduction ever; 5 x 15 everywhere.
        SizeCase{"oneWord", {{"seven", 7}}, 15, {{1, 75}, {2, 75}, {125, 75}, {250, 75}}},
        // The smallest value counts as 10000 at most: 20000 and 30000 at P = 10
        // start at 35 and 50; in the last round (124) word 1 is reduced by
        // round(124 / 125 x 10000) = 9920 to 10080, which gives 15 (without
        // the cap it would stay at 35).
        SizeCase{
            "smallestAbove10000", {{"big", 20000}, {"bigger", 30000}}, 10, {{1, 35}, {2, 50}, {249, 15}, {250, 15}}},
        // Half steps go to the even neighbour: 5 / 4 x 2 = 2.5 steps gives 2.
        SizeCase{"halfToEven", {{"a", 4}, {"b", 5}}, 2, {{1, 10}, {2, 10}}}),
    [](const ::testing::TestParamInfo<SizeCase>& param) { return std::string(param.param.name); });

TEST(OwnWordEntriesTest, WordsRepeatInTheirOrder)
{
    const std::vector<OwnWordEntry> entries = OwnWordEntries({{"sun", 10}, {"moon", 5}, {"star", 2}}, 20);
    ASSERT_EQ(entries.size(), 250u);
    const char* expected[] = {"sun", "moon", "star"};
    const int values[] = {10, 5, 2};
    for (size_t e = 0; e < entries.size(); ++e) {
        // 250 is no multiple of 3: after 83 full rounds one entry is left over, so the list ends
        // with "sun".
        EXPECT_EQ(entries[e].word, QString::fromLatin1(expected[e % 3])) << e;
        EXPECT_EQ(entries[e].value, values[e % 3]) << e;
        EXPECT_EQ(entries[e].size % 5, 0) << e;
    }
}

TEST(OwnWordEntriesTest, NoWordsOrNoPositiveValueGiveNoEntries)
{
    EXPECT_EQ(CheckOwnWords({}), OwnWordsProblem::NoUsableRow);
    // Sizes are divided by the largest value, so at least one value has to be above zero; a zero
    // beside a positive value is accepted.
    EXPECT_EQ(CheckOwnWords({{"zero", 0}, {"minus", -3}}), OwnWordsProblem::NoPositiveValue);
    EXPECT_EQ(CheckOwnWords({{"zero", 0}, {"one", 1}}), OwnWordsProblem::None);
    EXPECT_TRUE(OwnWordEntries({}, 15).empty());
    EXPECT_TRUE(OwnWordEntries({{"zero", 0}}, 15).empty());
}

TEST(OwnWordEntriesTest, ANegativeValueBesideAPositiveOneIsDrawnAtNoSizeRatherThanANegativeOne)
{
    // 3 / 6 x 10 = 5 steps, 25 points; -4 / 6 x 10 would be -35 points.
    const std::vector<OwnWordEntry> entries = OwnWordEntries({{"three", 3}, {"minus", -4}, {"six", 6}}, 10);
    ASSERT_EQ(entries.size(), 250u);
    EXPECT_EQ(entries[0].size, 25);
    // The negative size is raised to 0 and the entry stays in the list, so the words after it keep
    // their places.
    EXPECT_EQ(entries[1].size, 0);
    EXPECT_EQ(entries[2].size, 50);
}

class OwnWordsTest : public QuillmarkFixture {
protected:
    // Row 0 holds the heads, so words start at row 1, with the word in column 1 and the value in
    // column 2.
    void setRow(int r, const QString& word, const QString& value)
    {
        q().EduStringGrid.setCell(1, r, word);
        q().EduStringGrid.setCell(2, r, value);
    }
};

TEST_F(OwnWordsTest, RowsWithoutAWordOrAWholeNumberAreSkipped)
{
    struct Row {
        const char* word;
        const char* value;
    };
    // The two large numbers mark the edge of a 32-bit int: 2147483648 is one too many and is
    // skipped, -2147483648 just fits and is kept.
    const Row rows[] = {
        {"kept", "4"},
        {"", "5"},
        {"noValue", ""},
        {"fraction", "3.5"},
        {"letters", "ten"},
        {"tooBig", "2147483648"},
        {"lowest", "-2147483648"},
        {"Two Words", "12"},
        {"  blank", "7"},
    };
    int r = 1;
    for (const Row& row : rows)
        setRow(r++, QString::fromUtf8(row.word), QString::fromUtf8(row.value));
    // The last row, after a long stretch of empty ones, shows that reading does not stop at the
    // first gap.
    setRow(50, QStringLiteral("last"), QStringLiteral("9"));
    const std::vector<OwnWord> words = CollectOwnWords(q().EduStringGrid);
    ASSERT_EQ(words.size(), 5u);
    EXPECT_EQ(words[0].word, "kept");
    EXPECT_EQ(words[0].value, 4);
    EXPECT_EQ(words[1].word, "lowest");
    // Written as a difference because 2147483648 does not fit an int, so a plain minus sign before
    // it would give a wider type.
    EXPECT_EQ(words[1].value, -2147483647 - 1);
    EXPECT_EQ(words[2].word, "Two Words") << "the word cell is taken as it stands";
    EXPECT_EQ(words[3].word, "  blank");
    EXPECT_EQ(words[4].word, "last");
    EXPECT_EQ(words[4].value, 9);
}

TEST_F(OwnWordsTest, TakeOwnWordsFillsTheChosenWordsSizesAndOverview)
{
    setRow(1, QStringLiteral("sun"), QStringLiteral("10"));
    setRow(2, QStringLiteral("moon"), QStringLiteral("5"));
    setRow(3, QStringLiteral("star"), QStringLiteral("2"));
    q().EduFontSizeBar.setPosition(20);
    q().ChosenCounts = {0, 7, 8};
    ASSERT_TRUE(TakeOwnWords(q()));
    EXPECT_EQ(q().UniqueWordCount, 250);
    // Entries count from 1 and index 0 stays unused, hence 251 elements for 250 words.
    ASSERT_EQ(q().ChosenWords.size(), 251u);
    ASSERT_EQ(q().OwnWordSizes.size(), 251u);
    EXPECT_EQ(q().ChosenWords[1], "sun");
    EXPECT_EQ(q().ChosenWords[2], "moon");
    EXPECT_EQ(q().ChosenWords[250], "sun"); // 250 = 3 x 83 + 1
    EXPECT_EQ(q().OwnWordSizes[1], 100);
    EXPECT_EQ(q().OwnWordSizes[43], 90);
    EXPECT_EQ(q().OwnWordSizes[250], 20);
    EXPECT_EQ(q().ChosenCounts, (std::vector<int>{0, 7, 8})) << "the counts stay as they were";
    const Grid& overview = q().StringGrid;
    ASSERT_EQ(overview.rowCount(), 251);
    EXPECT_EQ(overview.cell(0, 43), "43");
    EXPECT_EQ(overview.cell(1, 43), "sun");
    // The overview shows the value as typed, 10, although the size beside it comes from the
    // reduced value: 9 / 10 x 20 = 18 steps, 90 points.
    EXPECT_EQ(overview.cell(2, 43), "10");
    EXPECT_EQ(overview.cell(3, 43), "90");
    EXPECT_EQ(overview.cell(4, 43), "");
}

TEST_F(OwnWordsTest, StartPlacesTheOwnWordsAtTheirSizes)
{
    setRow(1, QStringLiteral("Tree"), QStringLiteral("10"));
    setRow(2, QStringLiteral("Leaf"), QStringLiteral("5"));
    setRow(3, QStringLiteral("Root"), QStringLiteral("2"));
    q().EduFontSizeBar.setPosition(8);
    q().EduAmountBar.setPosition(25);
    q().CBUseEduText.setChecked(true);
    Starting(q(), &q().StartBtn);
    ASSERT_TRUE(q().PictureReady) << q().PlacedCount;
    EXPECT_EQ(q().WordAmount, 25);
    ASSERT_GT(q().PlacedCount, 3);
    // The amount is an upper limit; fewer words may end up in the picture.
    EXPECT_LE(q().PlacedCount, 25);
    for (int n = 1; n <= q().PlacedCount; ++n) {
        const TPlaced& w = q().PlacedWords[static_cast<size_t>(n)];
        EXPECT_TRUE(w.Text == "Tree" || w.Text == "Leaf" || w.Text == "Root") << w.Text.toStdString();
    }
    // The first words placed are the largest: "Tree" at 5 x 8 = 40 points.
    bool treeAt40 = false;
    // One match is enough, since "Tree" shrinks over the rounds. Round 5 still gives round(5 /
    // 83.33 x 8) = 0 and 40 points; round 6 gives 1, so 5 x round(9 / 10 x 8) = 35. Of the first
    // 25 entries, numbers 1, 4, 7, 10, 13 and 16 are "Tree" at 40.
    for (int n = 1; n <= q().PlacedCount; ++n)
        treeAt40 = treeAt40 || (q().PlacedWords[static_cast<size_t>(n)].Text == "Tree" &&
                                q().PlacedWords[static_cast<size_t>(n)].FontSize == 40);
    EXPECT_TRUE(treeAt40);
    EXPECT_TRUE(host.messages.empty()) << host.messageTexts().join('|').toStdString();
}

TEST_F(OwnWordsTest, StartWithoutUsableOwnWordsSaysWhatIsMissingAndRunsNothing)
{
    struct Case {
        const char* word;
        const char* value;
        const char* key; // the message's language key
    };
    // The first two rows are not usable at all, as the word or a whole number is missing; the last
    // two are usable but have no value above zero, which calls for the other message.
    for (const Case& c : {Case{"", "", "OwnWordsNoRowMsg"}, Case{"word", "many", "OwnWordsNoRowMsg"},
                          Case{"zero", "0", "OwnWordsNoSizeMsg"}, Case{"minus", "-5", "OwnWordsNoSizeMsg"}}) {
        SCOPED_TRACE(c.word);
        host.messages.clear();
        setRow(1, QString::fromUtf8(c.word), QString::fromUtf8(c.value));
        q().CBUseEduText.setChecked(true);
        // A known list from before, so that a refused start that still overwrote the words would
        // be noticed.
        q().ChosenWords = {QString(), QStringLiteral("before")};
        Starting(q(), &q().StartBtn);
        EXPECT_FALSE(q().PictureReady);
        EXPECT_FALSE(q().RunInProgress);
        EXPECT_EQ(q().PlacedCount, 0);
        EXPECT_EQ(q().ChosenWords, (std::vector<QString>{QString(), QStringLiteral("before")}));
        ASSERT_EQ(host.messages.size(), 1u);
        const QString expected = q().lang.named(QString::fromLatin1(c.key));
        // If the key had no text, comparing two empty strings would pass.
        EXPECT_FALSE(expected.isEmpty());
        EXPECT_EQ(host.messages[0].text, expected);
        EXPECT_EQ(host.messages[0].kind, MessageKind::Warning);
    }
}

TEST_F(OwnWordsTest, AFileFillsTheGridRowByRow)
{
    const QString file =
        writeFile(QStringLiteral("class.tsv"), QByteArray("Apfel\t10\nBirne\n\tfive\nKirsche\t3\t4\nPflaume\t2\r\n\n"));
    QString error;
    setRow(50, QStringLiteral("old"), QStringLiteral("1"));
    ASSERT_TRUE(ReadOwnWordsFile(q(), file, &error)) << error.toStdString();
    const Grid& g = q().EduStringGrid;
    EXPECT_EQ(g.cell(1, 1), "Apfel");
    EXPECT_EQ(g.cell(2, 1), "10");
    EXPECT_EQ(g.cell(1, 2), "Birne");
    EXPECT_EQ(g.cell(2, 2), "");
    EXPECT_EQ(g.cell(1, 3), "");
    // A line is split at its first tab only. The rest, "3", tab, "4", stays in the value cell and
    // is no whole number, so "Kirsche" is not among the words collected below.
    EXPECT_EQ(g.cell(2, 4), "3\t4");
    EXPECT_EQ(g.cell(1, 5), "Pflaume");
    // The carriage return before the line feed must not end up in the cell.
    EXPECT_EQ(g.cell(2, 5), "2");
    EXPECT_EQ(g.cell(1, 50), "") << "the rows after the file are cleared";
    const std::vector<OwnWord> words = CollectOwnWords(g);
    // Only "Apfel" and "Pflaume" have both a word and a whole number.
    ASSERT_EQ(words.size(), 2u);
    EXPECT_EQ(words[1].word, "Pflaume");
}

TEST_F(OwnWordsTest, AFileOfMoreThanFiftyRowsOrNoneAtAllIsRefused)
{
    QByteArray lines;
    // 51 lines are one more than the grid has rows for words; the message has to name that count.
    for (int k = 1; k <= 51; ++k)
        lines += "w" + QByteArray::number(k) + "\t1\n";
    QString error;
    EXPECT_FALSE(ReadOwnWordsFile(q(), writeFile(QStringLiteral("long.tsv"), lines), &error));
    EXPECT_TRUE(error.contains(QStringLiteral("51"))) << error.toStdString();
    // Emptied so that the text checked below can only come from the missing file.
    error.clear();
    EXPECT_FALSE(ReadOwnWordsFile(q(), path(QStringLiteral("missing.tsv")), &error));
    EXPECT_FALSE(error.isEmpty());
}

} // namespace
} // namespace qm::test
