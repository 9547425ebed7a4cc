// A word too long to be drawn whole is cut for drawing, and the cut is noted;
// the frequency list keeps the word whole.

#include "core/engine/engine_fixture.h"
#include "text_fixture.h"

#include "core/lang/language_file.h"
#include "core/text/drawn_words.h"

#include <algorithm>

namespace qm::test {
namespace {

using DrawnWords = TextFixture;
using DrawnPicture = EngineFixture;

const QString kClef = QString::fromUtf8("\xF0\x9D\x84\x9E"); // U+1D11E, two UTF-16 units

// Counts the notes alone, so a warning or another kind of message does not disturb the checks on
// the cut.
int informationCount(const ScriptedHost& host)
{
    int n = 0;
    for (const auto& m : host.messages)
        n += m.kind == MessageKind::Information;
    return n;
}

TEST_F(DrawnWords, AWordIsCutToTheLimitAndNeverInsideACharacter)
{
    // The limit of 100 counts UTF-16 units. After 99 letters the clef would fill units 100 and
    // 101, so it goes whole and 99 units stay; after 98 it ends exactly at 100 and is kept. The
    // same holds for a letter with its mark. In the Devanagari case the second consonant is unit
    // 100 and its vowel sign 101, so both go. A letter with 150 marks has no earlier place to cut,
    // so 100 units stay rather than nothing.
    const struct {
        const char* name;
        QString word;
        QString drawn;
    } cases[] = {
        {"a short word stays", QStringLiteral("Quillmark"), QStringLiteral("Quillmark")},
        {"a word at the limit stays", QString(100, u'a'), QString(100, u'a')},
        {"one more is cut", QString(101, u'a'), QString(100, u'a')},
        {"a character beyond U+FFFF across the limit goes whole", QString(99, u'b') + kClef + QStringLiteral("c"),
         QString(99, u'b')},
        {"one that ends at the limit stays", QString(98, u'b') + kClef + QStringLiteral("c"),
         QString(98, u'b') + kClef},
        {"a combining mark across the limit goes with its letter", QString(99, u'b') + QStringLiteral("e\u0301"),
         QString(99, u'b')},
        {"a Devanagari vowel sign across the limit goes with its consonant",
         QString(98, u'b') + QStringLiteral("कहि"), QString(98, u'b') + QStringLiteral("क")},
        {"a letter with more marks than the limit is cut between code points",
         QStringLiteral("a") + QString(150, QChar(0x0301)), QStringLiteral("a") + QString(99, QChar(0x0301))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(WordForDrawing(c.word), c.drawn);
    }
}

TEST_F(DrawnWords, ChosenWordsAreCutAndTheCutIsNoted)
{
    // 5 and 4995 characters make 5000, the number the note has to name.
    const QString huge = QStringLiteral("start") + QString(4995, u'x');
    ASSERT_TRUE(readLines({huge + QStringLiteral(" apple ") + huge, QStringLiteral("apple pear")}));
    // The list puts the count in eight digits before the word; the huge word stands twice in the
    // first line, hence 00000002.
    EXPECT_TRUE(q().FrequencyList.contains(QStringLiteral("00000002 ") + huge)) << "the list keeps the word whole";
    EXPECT_EQ(q().BendText.text(), WordForDrawing(huge)) << "the preview text is cut too";
    EXPECT_EQ(informationCount(host), 0) << "reading a text draws nothing, so nothing is noted";

    // The text has three different words, so an amount of 3 takes the huge one in together with
    // "apple" and "pear".
    q().AmountBar.setPosition(3);
    BuildWordList(q());
    SelectChosenWords(q());
    ASSERT_EQ(q().WordAmount, 3);
    // The chosen words are counted from 1, like the rows of the grid below its heading.
    EXPECT_EQ(q().ChosenWords[1], WordForDrawing(huge));
    EXPECT_EQ(q().ChosenWords[2], QStringLiteral("apple"));
    EXPECT_EQ(q().StringGrid.cell(1, 1), WordForDrawing(huge));
    // One word was cut, so there is one note, although the word occurs twice in the text.
    ASSERT_EQ(informationCount(host), 1);
    EXPECT_TRUE(host.messages.back().text.contains(QStringLiteral("5000"))) << host.messages.back().text.toStdString();
    EXPECT_TRUE(host.messages.back().text.contains(QStringLiteral("start"))) << "the note names the word";
}

// The note speaks the current language: its texts come from the language
// file, and a word that holds "%2" is shown as it stands.
TEST_F(DrawnWords, TheCutNoteComesFromTheLanguageFile)
{
    // Again 5000 characters. With QString::arg called once after another, a "%2" brought in by the
    // word would be taken for a place to fill; the expected texts show it unchanged.
    const QString huge = QStringLiteral("%2start") + QString(4993, u'x');
    const struct {
        const char* language;
        int count;
        QString expected;
    } cases[] = {
        {"English", 1, QStringLiteral("The word \"%2startxxxxxxxxxxxxx...\" has 5000 characters; it is drawn as its "
                                      "first 100.")},
        {"English", 3, QStringLiteral("3 words, the first \"%2startxxxxxxxxxxxxx...\" with 5000 characters, are "
                                      "longer than 100 characters; each is drawn as its first 100.")},
        {"Deutsch", 1, QStringLiteral("Das Wort „%2startxxxxxxxxxxxxx...“ hat 5000 Zeichen; gezeichnet werden nur "
                                      "seine ersten 100.")},
        {"Deutsch", 2, QStringLiteral("2 Wörter, das erste „%2startxxxxxxxxxxxxx...“ mit 5000 Zeichen, sind länger "
                                      "als 100 Zeichen; von jedem werden nur die ersten 100 gezeichnet.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + std::to_string(c.count));
        q().LanguageName = QString::fromUtf8(c.language);
        // The name alone changes no text; the file has to be read again before the note is made.
        ReadLanguageFile(q());
        // Drops what earlier rounds left, so that exactly one message can be asked for.
        host.messages.clear();
        NoteWordsCutForDrawing(q(), c.count, huge);
        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_EQ(host.messages[0].kind, MessageKind::Information);
        EXPECT_EQ(host.messages[0].text, c.expected);
    }
}

TEST_F(DrawnPicture, APictureWithAHugeWordDrawsItCut)
{
    // Far beyond the limit, so that a place that still drew the whole word would show in the
    // checks on the placed words.
    const QString huge = QString(200000, u'w');
    QStringList lines = zipfText(12);
    lines.append(huge);
    setText(lines);
    start();
    ASSERT_TRUE(q().PictureReady);
    ASSERT_GT(q().PlacedCount, 0);
    // Slot 0 is not a chosen word, so the search covers slots 1 to WordAmount.
    const auto chosen = q().ChosenWords.begin() + 1;
    EXPECT_NE(std::find(chosen, chosen + q().WordAmount, WordForDrawing(huge)), chosen + q().WordAmount);
    // The placed words are counted from 1 as well, up to and including PlacedCount.
    for (int n = 1; n <= q().PlacedCount; ++n)
        EXPECT_LE(q().PlacedWords[static_cast<size_t>(n)].Text.size(), kMaxDrawnWordLength);
    // A whole run gives a single note, however often the word is handled on its way into the
    // picture.
    EXPECT_EQ(informationCount(host), 1);
}

} // namespace
} // namespace qm::test
