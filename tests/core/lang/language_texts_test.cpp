/*
 * Checks how language texts get from an ini file into numbered slots and back out through the
 * accessors of their sections. The loading tests parse a small ini text, pass it to load and
 * compare what is read back, blanks included. A load replaces what an earlier one left. A missing
 * text is empty before padding, except for the problem texts, which fall back to English.
 */
#include "core/lang/language_texts.h"
#include "platform/ini_file.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

TEST(LanguageTexts, SlotTableMapsSectionsAndKeys)
{
    // A section need not fill one run of slots: interface 1 to 99 keeps its numbers, while 100 to
    // 249 goes on from slot 200, so key 126 gives 200 + 26 = 226. Messages splits likewise, with 1
    // to 30 from slot 100 and 31 to 51 from slot 350. Slot 0 answers an unknown section or a key
    // past the end.
    const struct {
        const char* section;
        int key;
        int slot;
    } kCases[] = {{"interface", 1, 1},     {"interface", 99, 99},    {"messages", 1, 100},  {"messages", 30, 129},
                  {"temporary", 1, 130},   {"educational", 30, 189}, {"printer", 10, 199},  {"interface", 100, 200},
                  {"interface", 126, 226}, {"interface", 249, 349},  {"messages", 31, 350}, {"messages", 51, 370},
                  {"interface", 250, 0},   {"messages", 52, 0},      {"hints", 1, 0},       {"printer", 11, 0}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::string(c.section) + " " + std::to_string(c.key));
        EXPECT_EQ(LanguageTexts::slotOf(QLatin1String(c.section), c.key), c.slot);
    }
}

TEST(LanguageTexts, FillsSlotsAndAddsTheBlanks)
{
    const IniFile file = IniFile::fromText("[interface]\n1=Start\n2=Bold\n16=Sixteen\n17=Seventeen\n126=Length\n"
                                           "250=never read\n[messages]\n10=Busy\n40=Bad data\n52=never\n"
                                           "[temporary]\n1=Cancel\n3=Progress\n[hints]\n200=Last hint\n");
    LanguageTexts t;
    t.load(file);
    EXPECT_EQ(t.interface(1), "Start");
    EXPECT_EQ(t.interface(2), " Bold") << "slot 2 gets a blank in front";
    EXPECT_EQ(t.interface(16), "  Sixteen ") << "slot 16 stands in both lists";
    EXPECT_EQ(t.interface(17), " Seventeen ");
    EXPECT_EQ(t.interface(126), "Length");
    EXPECT_EQ(t.slot(226), "Length");
    EXPECT_EQ(t.messages(10), "Busy");
    EXPECT_EQ(t.messages(40), "Bad data");
    // Key 40 lies in the second run of messages: 350 + (40 - 31) = 359.
    EXPECT_EQ(t.slot(359), "Bad data");
    EXPECT_EQ(t.interface(250), "");
    EXPECT_EQ(t.messages(52), "");
    EXPECT_EQ(t.hint(200), "Last hint");
    EXPECT_EQ(t.dialogText(1), "Cancel");
    EXPECT_EQ(t.dialogText(3), "Progress");
    EXPECT_EQ(t.interface(61), " ") << "a missing key is empty, then padded";
}

TEST(LanguageTexts, LeadingBlanksOfAValueAreKeptAndPaddedFurther)
{
    // Slot 2 gets one blank on top of the two in the file, slot 16 gets two in front and one
    // behind, and the other two texts get none.
    const IniFile file =
        IniFile::fromText("[interface]\n2=  Bold\n7=  Amount\n16= Sixteen\n[educational]\n11= No shape\n");
    LanguageTexts t;
    t.load(file);
    EXPECT_EQ(t.interface(2), "   Bold");
    EXPECT_EQ(t.interface(7), "  Amount");
    EXPECT_EQ(t.interface(16), "   Sixteen ");
    EXPECT_EQ(t.educational(11), " No shape");
}

TEST(LanguageTexts, ReadingAgainReplacesEveryText)
{
    LanguageTexts t;
    t.load(IniFile::fromText("[interface]\n1=Start\n200=Two hundred\n[hints]\n5=Hint\n[temporary]\n4=Four\n"));
    t.load(IniFile::fromText("[interface]\n7=Anzahl\n"));
    EXPECT_EQ(t.interface(1), "");
    EXPECT_EQ(t.interface(200), "");
    EXPECT_EQ(t.hint(5), "");
    EXPECT_EQ(t.dialogText(4), "");
    EXPECT_EQ(t.interface(7), "Anzahl");
    EXPECT_EQ(t.interface(2), " ") << "padding is applied once per read, not accumulated";
}

// The messages that name a cause come from the section "problems"; a language
// file laid down before they existed still gives a text, the English one.
TEST(LanguageTexts, ProblemTextsFallBackToEnglish)
{
    LanguageTexts texts;
    texts.load(IniFile::fromBytes("[problems]\r\n1=Die Seite ist größer als %1.\r\n"));
    EXPECT_EQ(texts.problems(1), QStringLiteral("Die Seite ist größer als %1."));
    // The fallback works key by key: the section is there but holds key 1 only.
    EXPECT_FALSE(texts.problems(2).isEmpty());
    EXPECT_TRUE(texts.problems(3).contains(QStringLiteral("%1")));
    EXPECT_EQ(texts.problems(0), QString());
    EXPECT_EQ(texts.problems(LanguageTexts::kProblemCount + 1), QString());

    // A file without the section must also drop the German text 1, or the last check would still
    // find it.
    texts.load(IniFile::fromBytes("[interface]\r\n1=Start\r\n"));
    for (int k = 1; k <= LanguageTexts::kProblemCount; ++k)
        EXPECT_FALSE(texts.problems(k).isEmpty()) << k;
    EXPECT_TRUE(texts.problems(1).startsWith(QStringLiteral("The web page")));
}

} // namespace
} // namespace qm
