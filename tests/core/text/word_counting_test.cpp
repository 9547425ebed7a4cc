// Known answers of the word counting, worked out by hand from the counting
// rules: equal words (ASCII letters without case) form one frequency line,
// spelt like their last occurrence; the list is ordered by count and then by
// the word with ASCII letters lower-cased and everything else by UTF-16 code.

#include "text_fixture.h"

#include "core/text/word_analysis.h"
#include "core/text/word_list.h"

#include <map>

namespace qm::test {
namespace {

class WordCounting : public TextFixture {
protected:
    QStringList statusPanelLog() const
    {
        QStringList texts;
        for (const QString& entry : host.statusLog)
            if (entry.startsWith(QStringLiteral("StatusPanel: ")))
                texts.append(entry.mid(13));
        return texts;
    }
};

struct KnownList {
    const char* name;
    QStringList lines;
    int minLength;
    int caseMode; // 1 capitals, 2 no change, 3 lower case
    QStringList expected;
    QString longest; // the preview text: the word of the first longest line
};

TEST_F(WordCounting, PlainTextsGiveTheKnownLists)
{
    const KnownList cases[] = {
        {"ties in count are ordered by the word; a run is spelt like its last occurrence",
         {"Bee apple bee Apple cherry", "APPLE bee Cherry dog"},
         3,
         2,
         {"00000001 dog", "00000002 Cherry", "00000003 APPLE", "00000003 bee"},
         "Cherry"},
        {"letters are compared lower-cased, other characters by their codes",
         {"Ax _x Ax", "_x zz"},
         2,
         2,
         {"00000001 zz", "00000002 _x", "00000002 Ax"},
         "zz"},
        {"counts compare as numbers",
         {"aaa aaa aaa aaa aaa aaa aaa aaa aaa aaa aaa", "mmm mmm mmm mmm mmm mmm mmm mmm mmm mmm",
          "zzz zzz zzz zzz zzz zzz zzz zzz zzz"},
         3,
         2,
         {"00000009 zzz", "00000010 mmm", "00000011 aaa"},
         "zzz"},
        {"only ASCII letters change case",
         {"Émile émile ÉMILE", "Öl zebra Öl zebra"},
         2,
         2,
         {"00000001 émile", "00000002 zebra", "00000002 ÉMILE", "00000002 Öl"},
         "émile"},
        {"characters beyond the basic plane sort by their UTF-16 codes",
         {QString::fromUtf8("\xEF\xAC\x81x \xF0\x9D\x92\x9C"
                            "bc"),
          "x"},
         2,
         2,
         {QString::fromUtf8("00000001 \xF0\x9D\x92\x9C"
                            "bc"),
          QString::fromUtf8("00000001 \xEF\xAC\x81x")},
         QString::fromUtf8("\xF0\x9D\x92\x9C"
                           "bc")},
        {"punctuation read with the text stays part of the word",
         {"end. end, end", "don't dont"},
         3,
         2,
         {"00000001 don't", "00000001 dont", "00000001 end", "00000001 end,", "00000001 end."},
         "don't"},
        {"a tilde joins words, and joined words count together",
         {"New~York new~york", "York~New"},
         3,
         2,
         {"00000001 York New", "00000002 new york"},
         "York New"},
        {"a word goes before the longer words it begins, and a tie in the first four letters is settled by the rest",
         {"abcde abc ab abcdx Abcd a abé"},
         1,
         2,
         {"00000001 a", "00000001 ab", "00000001 abc", "00000001 Abcd", "00000001 abcde", "00000001 abcdx",
          "00000001 abé"},
         "abcde"},
        {"all capitals", {"Bee bee BEE ébé"}, 3, 1, {"00000001 éBé", "00000003 BEE"}, "éBé"},
        {"all lower case", {"Bee bee BEE", "ÉBÉ"}, 3, 3, {"00000001 ÉbÉ", "00000003 bee"}, "ÉbÉ"},
    };
    for (const KnownList& c : cases) {
        SCOPED_TRACE(c.name);
        q().WordCutBar.setPosition(c.minLength);
        (c.caseMode == 1 ? q().RadioBtn1 : c.caseMode == 3 ? q().RadioBtn3 : q().RadioBtn2).setChecked(true);
        ASSERT_TRUE(readLines(c.lines + QStringList{QString()}));
        EXPECT_EQ(q().FrequencyList, c.expected);
        EXPECT_EQ(q().UniqueWordCount, c.expected.size());
        EXPECT_EQ(q().BendText.text().trimmed(), c.longest);
    }
}

// A book has more distinct words than a short text: their lines are sorted
// and made in two halves at once. 12,000 words, many sharing their first
// four letters, each occurring (k mod 5) + 1 times, the last occurrence of
// every third one in capitals.
TEST_F(WordCounting, ABooksWordsGiveOneLineEachInTheListsOrder)
{
    const int distinct = 12000;
    auto wordOf = [](int k) {
        QString w = QStringLiteral("wo");
        for (int n = k; n > 0 || w.size() < 4; n /= 7)
            w += QChar(u'a' + n % 7);
        return w;
    };
    std::map<QString, int> expected;
    QStringList lines;
    for (int round = 0; round < 5; ++round) {
        QStringList line;
        for (int k = 0; k < distinct; ++k) {
            if (k % 5 < round)
                continue;
            const bool last = k % 5 == round;
            line.append(last && k % 3 == 0 ? wordOf(k).toUpper() : wordOf(k));
            if (line.size() == 12) {
                lines.append(line.join(u' '));
                line.clear();
            }
        }
        lines.append(line.join(u' '));
    }
    for (int k = 0; k < distinct; ++k)
        expected[k % 3 == 0 ? wordOf(k).toUpper() : wordOf(k)] = k % 5 + 1;
    q().WordCutBar.setPosition(1);
    ASSERT_TRUE(readLines(lines));
    const QStringList& list = q().FrequencyList;
    ASSERT_EQ(list.size(), distinct);
    std::map<QString, int> found;
    for (qsizetype i = 0; i < list.size(); ++i) {
        found[frequencyLineWord(list[i])] = frequencyLineCount(list[i]);
        if (i == 0)
            continue;
        const int before = frequencyLineCount(list[i - 1]);
        const int count = frequencyLineCount(list[i]);
        ASSERT_TRUE(before < count || (before == count &&
                                       compareListText(frequencyLineWord(list[i - 1]), frequencyLineWord(list[i])) < 0))
            << "line " << i << ": " << list[i - 1].toStdString() << " before " << list[i].toStdString();
    }
    EXPECT_EQ(found, expected);
}

TEST_F(WordCounting, EqualCountsAreChosenLastWordFirst)
{
    ASSERT_TRUE(readLines({"Bee apple bee Apple cherry", "APPLE bee Cherry dog"}));
    q().AmountBar.setPosition(4);
    BuildWordList(q());
    SelectChosenWords(q());
    EXPECT_EQ(chosenWords(), (QStringList{"bee", "APPLE", "Cherry", "dog"}));
}

TEST_F(WordCounting, ARunCountsTheWordsLeftWhenPunctuationIsRemoved)
{
    q().CBEx1.setChecked(true);
    q().CBEx4.setChecked(true);
    ASSERT_TRUE(readLines({"Hello, world! Hello world.", "World: hello?"}));
    // As read: the punctuation is still there, and the colon ends the words of its line.
    EXPECT_EQ(q().FrequencyList, (QStringList{"00000001 Hello", "00000001 Hello,", "00000001 World", "00000001 world!",
                                              "00000001 world."}));
    runWordSteps();
    EXPECT_EQ(q().FrequencyList, (QStringList{"00000003 hello", "00000003 World"}));
}

TEST_F(WordCounting, TheSameLinesWithTheSameSettingsAreCountedOnce)
{
    // A count of these short texts shows "Sorting..." once (the status bar
    // keeps it through the second step); a count that is taken over shows nothing.
    auto counted = [this] { return statusPanelLog().count(QStringLiteral("Sorting...")); };
    q().CBEx4.setChecked(true);
    host.statusLog.clear();
    ASSERT_TRUE(readLines({"Red  red green", "blue   Blue red"}));
    const QStringList asRead{"00000001 green", "00000002 Blue", "00000003 red"};
    EXPECT_EQ(q().FrequencyList, asRead);
    EXPECT_EQ(counted(), 1);

    // No special character in the text: the run's start finds the same lines.
    runWordSteps();
    EXPECT_EQ(q().FrequencyList, asRead);
    EXPECT_EQ(counted(), 1);
    // The double blanks went the way a count takes them: one pass, three blanks become two.
    EXPECT_EQ(q().SourceLines, (QStringList{"Red red green", "blue  Blue red"}));

    // Another setting, or other lines, are counted again.
    q().RadioBtn1.setChecked(true);
    runWordSteps();
    EXPECT_EQ(q().FrequencyList, (QStringList{"00000001 GREEN", "00000002 BLUE", "00000003 RED"}));
    EXPECT_EQ(counted(), 2);
    q().RadioBtn2.setChecked(true);
    ASSERT_TRUE(readLines({"Red, red green", "blue Blue red."}));
    EXPECT_EQ(counted(), 3);
    runWordSteps();
    EXPECT_EQ(q().FrequencyList, asRead) << "the run removes the punctuation read with the text";
    EXPECT_EQ(counted(), 4);
    runWordSteps();
    EXPECT_EQ(q().FrequencyList, asRead);
    EXPECT_EQ(counted(), 4) << "a second run on the same lines";
}

TEST_F(WordCounting, DataTextsKeepOneLinePerDataLineInStableOrder)
{
    ASSERT_TRUE(readLines({"beta: 3", "Alpha:3", "alpha:3", "gamma~ray: 7", "beta:1", "big cat:4", "x:9"}));
    EXPECT_TRUE(q().IsDataText);
    EXPECT_EQ(q().FrequencyList, (QStringList{"00000001 beta", "00000003 Alpha", "00000003 alpha", "00000003 beta",
                                              "00000004 cat", "00000007 gamma ray"}));
}

TEST_F(WordCounting, StatusTextsFollowTheLinesAndTheWords)
{
    // 12 lines of 3 words: the lines report at line 10 (83 %), the 36 words at
    // every tenth word (28, 56 and 83 %); a finished list shows "Ready".
    host.statusLog.clear();
    const QStringList lines(12, QStringLiteral("red green blue"));
    ASSERT_TRUE(readLines(lines));
    const QStringList expected{"Progress: 83 %", "Sorting...", "Progress: 28 %",      "Progress: 56 %",
                               "Progress: 83 %", "Sorting...", q().lang.interface(61)};
    EXPECT_EQ(statusPanelLog(), expected);
    EXPECT_EQ(q().FrequencyList, (QStringList{"00000012 blue", "00000012 green", "00000012 red"}));

    // Too short for the minimum length: the second analysis at length 2
    // reports the same texts.
    host.statusLog.clear();
    q().StatusPanel.setText(QString());
    q().WordCutBar.setPosition(3);
    ASSERT_TRUE(readLines(QStringList(12, QStringLiteral("ab cd ef"))));
    EXPECT_EQ(q().WordCutBar.position(), 2);
    EXPECT_EQ(statusPanelLog(), QStringList{QString()} + expected);
    EXPECT_EQ(q().FrequencyList, (QStringList{"00000012 ab", "00000012 cd", "00000012 ef"}));
}

TEST_F(WordCounting, StatusTextsOfADataText)
{
    QStringList lines;
    for (int i = 1; i <= 12; ++i)
        lines.append(QStringLiteral("word%1: %2").arg(i).arg(i));
    host.statusLog.clear();
    ASSERT_TRUE(readLines(lines));
    EXPECT_TRUE(q().IsDataText);
    EXPECT_EQ(statusPanelLog(), (QStringList{"Progress: 83 %", "Sorting...", q().lang.interface(61)}));
    EXPECT_EQ(q().FrequencyList.first(), QStringLiteral("00000001 word1"));
    EXPECT_EQ(q().FrequencyList.last(), QStringLiteral("00000012 word12"));
}

} // namespace
} // namespace qm::test
