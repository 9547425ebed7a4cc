// A run's count made from the words kept when the text was read must be the
// count of the readied text itself: the same lines, counts and spellings.

#include "text_fixture.h"

#include "core/text/words_as_read.h"

#include <array>
#include <random>

namespace qm::test {
namespace {

class WordsAsReadTest : public TextFixture {
protected:
    // The special-character groups 1 to 4, the free group and the case mode
    // (1 capitals, 2 no change, 3 lower case).
    void chooseSettings(const std::array<bool, 4>& groups, const QString& free, int caseMode)
    {
        q().CBEx1.setChecked(groups[0]);
        q().CBEx2.setChecked(groups[1]);
        q().CBEx3.setChecked(groups[2]);
        q().CBEx4.setChecked(groups[3]);
        q().Except5.setText(free);
        (caseMode == 1 ? q().RadioBtn1 : caseMode == 3 ? q().RadioBtn3 : q().RadioBtn2).setChecked(true);
    }

    // The run again with nothing kept from the reading: the text itself is counted.
    void runCountingTheText(int minLength)
    {
        q().ReadWords.reset();
        q().LastWordCount = {};
        q().TextDirty = true;
        q().WordCutBar.setPosition(minLength);
        runWordSteps();
    }
};

struct RunCase {
    const char* name;
    std::array<bool, 4> groups; // the special-character groups 1 to 4
    const char* free;           // the free group
    int caseMode;               // 1 capitals, 2 no change, 3 lower case
    int runMinLength;           // set after reading; 0 leaves what reading set
    bool fromWordsRead;         // whether the run's count can be made from the words read
};

// Spellings that change across words read apart ("Cat." early, "cat" in
// between, "CAT." last), colons inside, before and after words, "~" standing
// for a blank, runs of special characters, letters outside ASCII and
// outside the basic plane next to special characters.
QStringList fixtureLines()
{
    return {QStringLiteral("The cat, the CAT. \"Cat\" cat~dog Cat~Dog Cat. cat"),
            QStringLiteral("time:out Time: OUT:again :lead trail: a::b e-mail"),
            QStringLiteral("E-MAIL x,,,y ,,, ~~ \U0001F600,\U0001F600 na\u00EFve, NA\u00EFVE"),
            QStringLiteral("the. THE CAT. Dog~cat e-MAIL: tail-end Time")};
}

// The same lines many times over, so that they are counted in two halves at
// once, with the spellings of the last lines changed.
QStringList longFixtureLines()
{
    QStringList lines;
    for (int i = 0; i < 1100; ++i)
        lines.append(fixtureLines());
    lines.append(QStringLiteral("cAt the: CAT e-Mail OUT;AGAIN"));
    return lines;
}

TEST_F(WordsAsReadTest, ARunCountsFromTheWordsReadAsFromItsText)
{
    const RunCase cases[] = {
        {"punctuation, colons included", {false, false, false, true}, "", 2, 0, true},
        {"no colon made blank", {false, true, false, false}, "", 2, 0, true},
        {"a tilde made blank", {false, false, false, true}, "~", 2, 0, true},
        {"capitals", {false, true, false, true}, "", 1, 0, true},
        {"lower case, every group", {true, true, true, true}, "", 3, 0, true},
        {"a longer minimum length at the run", {false, true, false, true}, "", 2, 4, true},
        {"nothing made blank", {false, false, false, false}, "", 2, 0, true},
        {"a letter made blank", {false, false, false, true}, "a", 2, 0, false},
        {"a shorter minimum length at the run", {false, false, false, true}, "", 2, 1, false},
    };
    for (const QStringList& text : {fixtureLines(), longFixtureLines()}) {
        for (const RunCase& c : cases) {
            SCOPED_TRACE(testing::Message() << c.name << ", " << text.size() << " lines");
            chooseSettings(c.groups, QString::fromUtf8(c.free), c.caseMode);
            q().WordCutBar.setPosition(2);
            q().LastWordCount = {}; // each case reads its text afresh
            ASSERT_TRUE(readLines(text));
            ASSERT_TRUE(q().ReadWords);
            if (c.runMinLength > 0)
                q().WordCutBar.setPosition(c.runMinLength);
            const int minLength = q().WordCutBar.position();

            WordTally fromRead;
            EXPECT_EQ(CountFromWordsAsRead(*q().ReadWords, q().OriginalLines, CollectSpecialCharacters(q()), minLength,
                                           SpellingOf(q()), fromRead),
                      c.fromWordsRead);
            runWordSteps();
            const QStringList runList = q().FrequencyList;
            const QStringList runLines = q().SourceLines;

            runCountingTheText(minLength);
            ASSERT_FALSE(q().FrequencyList.isEmpty());
            EXPECT_EQ(runList, q().FrequencyList);
            EXPECT_EQ(runLines, q().SourceLines);
        }
    }
}

// Random short texts made of few letters in both cases, special characters,
// colons, "~" and blanks, with random settings: the run's list from the
// words read is the list from the text.
TEST_F(WordsAsReadTest, RandomTextsGiveTheSameListEitherWay)
{
    const QString units = QStringLiteral("aAbBcC:~,.-'  é");
    const char* const freeGroups[] = {"", "~", "-,", ":", "é"};
    std::mt19937 random(2026);
    auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    for (int n = 0; n < 150; ++n) {
        QStringList text;
        for (int line = 0, lines = 2 + pick(4); line < lines; ++line) {
            QString s;
            for (int k = 0, length = 1 + pick(30); k < length; ++k)
                s += units[pick(static_cast<int>(units.size()))];
            text.append(s.trimmed().isEmpty() ? QStringLiteral("ab") : s);
        }
        SCOPED_TRACE(testing::Message() << "text " << n << ": " << text.join(u'|').toStdString());
        const std::array<bool, 4> groups{pick(2) == 0, pick(2) == 0, pick(2) == 0, pick(2) == 0};
        const QString free = QString::fromUtf8(freeGroups[pick(5)]);
        chooseSettings(groups, free, 1 + pick(3));
        q().WordCutBar.setPosition(1 + pick(2));
        q().LastWordCount = {};
        if (!readLines(text) || q().IsDataText)
            continue; // texts without a word, or read as data, are another matter
        q().WordCutBar.setPosition(q().WordCutBar.position() + pick(2));
        const int minLength = q().WordCutBar.position();
        runWordSteps();
        const QStringList runList = q().FrequencyList;
        runCountingTheText(minLength);
        EXPECT_EQ(runList, q().FrequencyList);
    }
}

TEST_F(WordsAsReadTest, OtherLinesOrAnotherSpellingAreCountedFromTheText)
{
    ASSERT_TRUE(readLines(fixtureLines()));
    const WordsAsRead& read = *q().ReadWords;
    const int minLength = q().WordCutBar.position();
    WordTally words;
    EXPECT_TRUE(
        CountFromWordsAsRead(read, q().OriginalLines, QStringLiteral(",."), minLength, WordSpelling::AsWritten, words));
    EXPECT_GT(words.size(), 0u);

    QStringList edited = q().OriginalLines;
    edited[1] += QStringLiteral(" new");
    WordTally none;
    EXPECT_FALSE(CountFromWordsAsRead(read, edited, QStringLiteral(",."), minLength, WordSpelling::AsWritten, none));
    EXPECT_FALSE(
        CountFromWordsAsRead(read, q().OriginalLines, QStringLiteral(",."), minLength, WordSpelling::Capitals, none));
    EXPECT_EQ(none.size(), 0u);
}

} // namespace
} // namespace qm::test
