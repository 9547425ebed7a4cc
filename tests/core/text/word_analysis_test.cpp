#include "text_fixture.h"

#include <algorithm>
#include <map>

namespace qm::test {
namespace {

class WordAnalysis : public TextFixture {};

struct PlainCase {
    const char* name;
    QStringList lines;
    int minLength;
    int caseMode; // 1 capitals, 2 no change, 3 lower case
    QStringList expected;
};

TEST_F(WordAnalysis, CountsPlainTextsByTheRules)
{
    const PlainCase cases[] = {
        {"runs are spelt like their last entry",
         {"The cat saw the dog the end"},
         3,
         2,
         {"00000001 cat", "00000001 dog", "00000001 end", "00000001 saw", "00000003 the"}},
        {"the last run of the list counts in full", {"apple zebra zebra"}, 3, 2, {"00000001 apple", "00000002 zebra"}},
        {"a tilde joins words, counted with the tilde's length",
         {"New~York and New~York again", "York"},
         8,
         2,
         {"00000002 New York"}},
        {"all capitals changes ASCII letters only", {"café crème café"}, 3, 1, {"00000001 CRèME", "00000002 CAFé"}},
        {"lower case", {"Word WORD word"}, 3, 3, {"00000003 word"}},
        {"a colon ends the words of a plain line",
         {"Chapter one: the start"},
         3,
         2,
         {"00000001 Chapter", "00000001 one"}},
        {"double blanks give empty words, which never pass", {"aaa    bbb"}, 1, 2, {"00000001 aaa", "00000001 bbb"}},
        {"equal counts go by the word, case of ASCII letters aside, a word before its longer forms",
         {"Zeta ape apex Apex_ Ape_ zeta_ _x [b] ^c Äpfel apfel ape~b ape b"},
         1,
         2,
         {"00000001 [b]", "00000001 ^c", "00000001 _x", "00000001 ape b", "00000001 Ape_", "00000001 apex",
          "00000001 Apex_", "00000001 apfel", "00000001 b", "00000001 Zeta", "00000001 zeta_", "00000001 Äpfel",
          "00000002 ape"}},
    };
    for (const PlainCase& c : cases) {
        SCOPED_TRACE(c.name);
        q().WordCutBar.setPosition(c.minLength);
        (c.caseMode == 1 ? q().RadioBtn1 : c.caseMode == 3 ? q().RadioBtn3 : q().RadioBtn2).setChecked(true);
        ASSERT_TRUE(readLines(c.lines + QStringList{QString()}));
        EXPECT_FALSE(q().IsDataText);
        EXPECT_EQ(q().FrequencyList, c.expected);
        EXPECT_TRUE(q().WordListReady);
    }
}

// Blanks alone end words: the letters of every script stay words, with their
// combining marks (Devanagari vowel signs and viramas are marks) and the
// joiners and modifiers of an emoji, also after special characters go at a run.
TEST_F(WordAnalysis, WordsOfEveryScriptKeepTheirLettersAndMarks)
{
    const QString thumb = QString::fromUcs4(U"\U0001F44D\U0001F3FD");
    const QString family = QString::fromUcs4(U"\U0001F469\u200D\U0001F467");
    q().WordCutBar.setPosition(1);
    q().CBEx1.setChecked(true);
    q().CBEx4.setChecked(true);
    ASSERT_TRUE(
        readLines({QStringLiteral("हिन्दी क्षि हिन्दी! 汉字 日本語 한국어, ") + thumb + QStringLiteral(" ") + family,
                   QStringLiteral("हिन्दी. 汉字 e\u0301t ") + thumb, QString()}));
    runWordSteps();
    QStringList list = q().FrequencyList;
    QStringList expected{QStringLiteral("00000003 हिन्दी"),     QStringLiteral("00000001 क्षि"),
                         QStringLiteral("00000002 汉字"),      QStringLiteral("00000001 日本語"),
                         QStringLiteral("00000001 한국어"),    QStringLiteral("00000002 ") + thumb,
                         QStringLiteral("00000001 ") + family, QStringLiteral("00000001 e\u0301t")};
    std::sort(list.begin(), list.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(list, expected);
}

TEST_F(WordAnalysis, RetriesWithAShorterMinimumLength)
{
    q().WordCutBar.setPosition(4);
    ASSERT_TRUE(readLines({"The cat saw the dog the end", ""}));
    EXPECT_EQ(q().WordCutBar.position(), 3);
    ASSERT_FALSE(q().FrequencyList.isEmpty());
    EXPECT_EQ(q().FrequencyList.last(), QStringLiteral("00000003 the"));
    EXPECT_EQ(q().UniqueWordCount, 5);
    EXPECT_EQ(warningCount(), 0);
}

TEST_F(WordAnalysis, ASingleOccurrenceAtLengthOneGivesOneLine)
{
    q().WordCutBar.setPosition(3);
    ASSERT_TRUE(readLines({"x", ""}));
    EXPECT_EQ(q().WordCutBar.position(), 1);
    EXPECT_EQ(q().FrequencyList, QStringList{"00000001 x"});
}

TEST_F(WordAnalysis, ATextWithoutWordsWarnsAndIsNotReady)
{
    ASSERT_TRUE(readLines({"   ", "  "}));
    EXPECT_FALSE(q().WordListReady);
    EXPECT_EQ(q().UniqueWordCount, 0);
    EXPECT_EQ(warningCount(), 1);
    EXPECT_EQ(q().WordCutBar.position(), 1);
}

TEST_F(WordAnalysis, MinimumLengthRisesToTheShortestWordFound)
{
    q().WordCutBar.setPosition(3);
    ASSERT_TRUE(readLines({"house garden house", "window"}));
    EXPECT_EQ(q().WordCutBar.position(), 5);
    EXPECT_EQ(q().BendText.text(), QStringLiteral("garden")); // the first of the longest lines
}

TEST_F(WordAnalysis, SpecialCharactersAreRemovedOnlyAtARun)
{
    q().CBEx4.setChecked(true);
    ASSERT_TRUE(readLines({"Chapter one: the start.", "start."}));
    EXPECT_TRUE(q().FrequencyList.contains(QStringLiteral("00000001 start.")));
    EXPECT_FALSE(q().FrequencyList.contains(QStringLiteral("00000001 the")));
    runWordSteps();
    EXPECT_EQ(q().FrequencyList, (QStringList{"00000001 Chapter", "00000001 one", "00000001 the", "00000002 start"}));
    // The text as loaded is still there for the next run.
    ASSERT_FALSE(q().OriginalLines.isEmpty());
    EXPECT_EQ(q().OriginalLines.first(), QStringLiteral("Chapter one: the start."));
}

// SourceLines readied from `lines` as the reading of a text does, or as a run
// does with "," and "." special.
QStringList preparedLines(Quillmark& q, const QStringList& lines, bool run)
{
    q.PuncEdit.setText(QStringLiteral(",."));
    q.SourceLines = lines;
    q.RunInProgress = run;
    PrepareSourceLines(q);
    q.RunInProgress = false;
    return q.SourceLines;
}

TEST_F(WordAnalysis, PreparingLinesBlanksSpecialCharactersAtARunAndHalvesPairsOfBlanks)
{
    const struct {
        const char* line;
        const char* read; // as the reading of a text leaves it
        const char* run;  // as a run leaves it, with "," and "." special
    } kCases[] = {
        {"plain words", "plain words", "plain words"},
        {"a  b", "a b", "a b"},
        {"a   b", "a  b", "a  b"},
        {"a    b", "a  b", "a  b"},
        {"a, b", "a, b", "a b"},
        {",,,", ",,,", "  "},
        {"end.", "end.", "end "},
        {" .a", " .a", " a"},
        {"", "", ""},
    };
    // Once as a short text and once repeated into a long one, whose halves
    // are readied at once.
    const qsizetype caseCount = static_cast<qsizetype>(std::size(kCases));
    for (const qsizetype lineCount : {caseCount, 5000 * caseCount}) {
        QStringList lines;
        for (qsizetype i = 0; i < lineCount; ++i)
            lines.append(QString::fromUtf8(kCases[i % caseCount].line));
        const QStringList before = lines;
        for (const bool run : {false, true}) {
            const QStringList prepared = preparedLines(q(), lines, run);
            ASSERT_EQ(prepared.size(), lines.size());
            for (qsizetype i = 0; i < lines.size(); ++i) {
                const auto& c = kCases[i % caseCount];
                const QString expected = QString::fromUtf8(run ? c.run : c.read);
                ASSERT_EQ(prepared[i], expected) << (run ? "run: " : "read: ") << c.line << ", line " << i;
                // A line left as it was is not copied.
                if (expected == lines[i] && !expected.isEmpty()) {
                    ASSERT_TRUE(prepared[i].isSharedWith(lines[i])) << c.line << ", line " << i;
                }
            }
            EXPECT_EQ(lines, before) << "the lines readied from stay as they were";
        }
    }
}

TEST_F(WordAnalysis, PreparedLinesAreTheBlankedLinesWithPairsOfBlanksReplaced)
{
    // Every line of up to seven characters of "a", blanks, "," and ".", set
    // against the rule done the plain way: blank the specials of the whole
    // line, then replace "  " by " " from the left.
    QStringList lines;
    const QString alphabet = QStringLiteral("a ,.");
    for (int length = 0; length <= 7; ++length) {
        int combinations = 1;
        for (int i = 0; i < length; ++i)
            combinations *= 4;
        for (int n = 0; n < combinations; ++n) {
            QString line;
            for (int i = 0, rest = n; i < length; ++i, rest /= 4)
                line += alphabet[rest % 4];
            lines.append(line);
        }
    }
    for (const bool run : {false, true}) {
        const QStringList prepared = preparedLines(q(), lines, run);
        ASSERT_EQ(prepared.size(), lines.size());
        for (qsizetype i = 0; i < lines.size(); ++i) {
            QString expected = lines[i];
            if (run)
                expected.replace(u',', u' ').replace(u'.', u' ');
            expected.replace(QStringLiteral("  "), QStringLiteral(" "));
            ASSERT_EQ(prepared[i], expected) << (run ? "run: \"" : "read: \"") << lines[i].toStdString() << '"';
        }
    }
}

// Counts by word of a frequency list, each line checked for its "%8.8d %s" form.
std::map<QString, int> countsOf(const QStringList& frequencyList)
{
    std::map<QString, int> counts;
    for (const QString& line : frequencyList) {
        EXPECT_GE(line.size(), 10) << line.toStdString();
        EXPECT_EQ(line.mid(8, 1), QStringLiteral(" ")) << line.toStdString();
        bool ok = false;
        const int count = line.left(8).toInt(&ok);
        EXPECT_TRUE(ok) << line.toStdString();
        EXPECT_TRUE(counts.emplace(line.mid(9), count).second) << "twice: " << line.toStdString();
    }
    return counts;
}

// Punctuation inside words, through a run with each special-character group:
// a removed character becomes a blank, so it splits the word in two. The
// expected words are worked out by hand from the two lines below (lower case,
// minimum length 1; a colon ends a plain line's words unless group 4 removes it).
TEST_F(WordAnalysis, SpecialCharactersInsideWordsBecomeBlanks)
{
    const QStringList text = {QStringLiteral("it's e-mail U.S.A. \"quoted\" AT&T path/to x+y"),
                              QStringLiteral("why? (aside) #tag semi;colon time:out")};
    // The words expected, each as often as it is counted.
    const struct {
        const char* name;
        bool groups[4];
        const char* words;
    } kCases[] = {
        {"no group",
         {false, false, false, false},
         "it's e-mail u.s.a. \"quoted\" at&t path/to x+y why? (aside) #tag semi;colon time"},
        {"group 1: @ # $ % & ! ?",
         {true, false, false, false},
         "it's e-mail u.s.a. \"quoted\" at t path/to x+y why (aside) tag semi;colon time"},
        {"group 2: * _ - + = ^ < >",
         {false, true, false, false},
         "it's e mail u.s.a. \"quoted\" at&t path/to x y why? (aside) #tag semi;colon time"},
        {"group 3: ( ) { [ } ] | \\ /",
         {false, false, true, false},
         "it's e-mail u.s.a. \"quoted\" at&t path to x+y why? aside #tag semi;colon time"},
        {"group 4: : ; \" , . '",
         {false, false, false, true},
         "it s e-mail u s a quoted at&t path/to x+y why? (aside) #tag semi colon time out"},
        {"all groups",
         {true, true, true, true},
         "it s e mail u s a quoted at t path to x y why aside tag semi colon time out"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        q().RadioBtn3.setChecked(true);
        q().CBEx1.setChecked(c.groups[0]);
        q().CBEx2.setChecked(c.groups[1]);
        q().CBEx3.setChecked(c.groups[2]);
        q().CBEx4.setChecked(c.groups[3]);
        ASSERT_TRUE(readLines(text));
        q().WordCutBar.setPosition(1);
        runWordSteps();
        std::map<QString, int> expected;
        for (const QString& word : QString::fromUtf8(c.words).split(u' '))
            ++expected[word];
        EXPECT_EQ(countsOf(q().FrequencyList), expected);
        EXPECT_TRUE(q().WordListReady);
    }
}

TEST_F(WordAnalysis, DataTextsKeepTheirCountsPerLine)
{
    ASSERT_TRUE(readLines({"apple: 45", "", "pear:3", "New~York: 12", "apple: 2"}));
    EXPECT_TRUE(q().IsDataText);
    EXPECT_EQ(q().TypePanel.text(), QStringLiteral(" Data "));
    EXPECT_EQ(q().SourceLines, (QStringList{"apple:45", "pear:3", "New~York:12", "apple:2"}));
    EXPECT_EQ(q().FrequencyList,
              (QStringList{"00000002 apple", "00000003 pear", "00000012 New York", "00000045 apple"}));
    // A run keeps the colons of a data text, so the counts survive.
    q().CBEx4.setChecked(true);
    runWordSteps();
    ASSERT_FALSE(q().FrequencyList.isEmpty());
    EXPECT_EQ(q().FrequencyList.last(), QStringLiteral("00000045 apple"));
}

TEST_F(WordAnalysis, ALineThatIsNotDataMakesAPlainText)
{
    const QStringList texts[] = {{"apple: 45", "pear"}, {"apple: 45", "pear: 3x"}, {"apple: 45", "pear: "}};
    for (const QStringList& lines : texts) {
        SCOPED_TRACE(lines.join(u'|').toStdString());
        ASSERT_TRUE(readLines(lines));
        EXPECT_FALSE(q().IsDataText);
        EXPECT_EQ(q().TypePanel.text(), QStringLiteral(" Text "));
        ASSERT_FALSE(q().SourceLines.isEmpty());
        EXPECT_EQ(q().SourceLines.first(), QStringLiteral("apple: 45")); // the blank stays in a plain text
    }
}

TEST_F(WordAnalysis, DetectTextTypeRemovesEmptyLines)
{
    q().SourceLines = {"", "a:1", "", "b:2", ""};
    DetectTextType(q());
    EXPECT_TRUE(q().IsDataText);
    EXPECT_EQ(q().SourceLines, (QStringList{"a:1", "b:2"}));
    q().SourceLines = {"", "a:1", "", "plain words", "", "c:3"};
    DetectTextType(q());
    EXPECT_FALSE(q().IsDataText);
    EXPECT_EQ(q().SourceLines, (QStringList{"a:1", "plain words", "", "c:3"}));
    EXPECT_TRUE(q().TextDirty);
}

TEST_F(WordAnalysis, SplitDataLine)
{
    struct Case {
        QString line;
        QString text;
        int count;
    };
    const Case cases[] = {
        {"word:45", "word ", 45}, {"word: 45", "word ", 45}, {"word:45 ", "word ", 0}, {"word", "word ", 0},
        {"a:b:3", "a ", 0},       {"x:-7", "x ", -7},        {":5", " ", 5},           {"big:99999999999", "big ", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line.toStdString());
        const DataLine d = SplitDataLine(c.line);
        EXPECT_EQ(d.text, c.text);
        EXPECT_EQ(d.count, c.count);
    }
}

TEST_F(WordAnalysis, CollectSpecialCharacters)
{
    q().CBEx1.setChecked(true);
    q().CBEx4.setChecked(true);
    q().Except5.setText(QStringLiteral("x y z"));
    EXPECT_EQ(CollectSpecialCharacters(q()), QStringLiteral("@#$%&!?:;\",.'xyz"));
    q().IsDataText = true;
    EXPECT_EQ(CollectSpecialCharacters(q()), QStringLiteral("@#$%&!?;\",.'xyz"));
}

TEST_F(WordAnalysis, EditingASpecialCharacterGroupMarksTheText)
{
    q().TextDirty = false;
    q().CBEx2.setChecked(true);
    EXPECT_TRUE(q().TextDirty);
    q().TextDirty = false;
    q().Except3.setText(QStringLiteral("( )"));
    EXPECT_TRUE(q().TextDirty);
}

TEST_F(WordAnalysis, AnalyseEachCharacterListsCharactersInCodeOrder)
{
    q().SourceLines = {"  b a\t", "ab a"};
    AnalyseEachCharacter(q());
    EXPECT_EQ(q().UsedChars.items(), QStringList{" ab"});
    q().UsedChars.setItems({"#!"});
    q().TextDirty = false;
    q().TransferBtn.click();
    EXPECT_EQ(q().Except5.text(), QStringLiteral("#!"));
    EXPECT_TRUE(q().TextDirty);
}

TEST_F(WordAnalysis, ProgressIsShownAndMessagesProcessedOnLongTexts)
{
    // A book-sized text is counted in two halves at once; a shorter one is not.
    for (const int lineCount : {3000, 9000}) {
        QStringList lines;
        for (int i = 0; i < lineCount; ++i)
            lines.append(QStringLiteral("alpha beta gamma delta %1").arg(i % 37));
        host.processMessagesCalls = 0;
        ASSERT_TRUE(readLines(lines));
        EXPECT_GT(host.processMessagesCalls, 10) << lineCount << " lines";
        ASSERT_FALSE(q().FrequencyList.isEmpty());
        EXPECT_EQ(q().FrequencyList.last(), QStringLiteral("%1 gamma").arg(lineCount, 8, 10, QLatin1Char('0')));
    }
}

TEST_F(WordAnalysis, ALongTextCountsAsOneWhereverItsWordsStand)
{
    // 9000 lines: words only in the first half, only in the second, and in
    // both with their spelling changing, so that the last spelling is in the
    // second half for one word and in the first for another.
    QStringList lines;
    for (int i = 0; i < 9000; ++i) {
        const bool early = i < 4500;
        lines.append(early ? QStringLiteral("Apple pear Kiwi: 3") : QStringLiteral("apple plum: 4"));
    }
    lines[10] = QStringLiteral("kiwi Fig");
    lines[8990] = QStringLiteral("FIG  date");
    ASSERT_TRUE(readLines(lines));
    EXPECT_FALSE(q().IsDataText);
    EXPECT_EQ(q().FrequencyList, (QStringList{"00000001 date", "00000002 FIG", "00004499 pear", "00004499 plum",
                                              "00004500 Kiwi", "00008998 apple"}));
}

} // namespace
} // namespace qm::test
