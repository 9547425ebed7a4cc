// The text editor window's commands: sending the edited text to the analysis,
// the case commands, and saving in the encoding the file was read with.

#include "text_fixture.h"

#include "core/text/notepad.h"

#include <QFile>

namespace qm::test {
namespace {

// Holds what the editor tests share: openOn gives a freshly read text with an empty message list,
// and fileBytes shows what a save left on disk.
class Notepad : public TextFixture {
protected:
    // A file that cannot be opened gives an empty array, so a save that wrote nothing shows up as
    // a mismatch in the comparison.
    QByteArray fileBytes(const QString& file) const
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Reads a file into the program as "New text file" does and opens the editor on it.
    NotepadState openOn(const QString& name, const QByteArray& bytes)
    {
        EXPECT_TRUE(ReadText(q(), writeFile(name, bytes)));
        // The tests count messages exactly, so whatever the reading reported must be gone before
        // the command under test runs.
        host.messages.clear();
        return InitiateNotepad(q());
    }
};

// Twenty-six distinct words of five letters or more.
const QStringList kTwentySixWords = {
    QStringLiteral("alpha bravo charlie delta echo3 foxtrot golf1 hotel india juliet kilo1 lima1 mike1"),
    QStringLiteral("november oscar papa1 quebec romeo sierra tango uniform victor whiskey xray1 yankee zulu1"),
};

TEST_F(Notepad, UpdateSetsTheAmountFromTheDistinctWords)
{
    // The second case has five words but only three distinct ones (apple, melon, cherry), so it
    // tells a count of distinct words from a count of all words. Three words still give an amount
    // of 1.
    const struct {
        const char* name;
        QStringList lines;
        int unique;
        int amount;
    } kCases[] = {
        {"26 words", kTwentySixWords, 26, 5},
        {"3 words", {QStringLiteral("apple melon apple"), QStringLiteral("cherry melon")}, 3, 1},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        // Each pass starts from a text that shares no word with the case, so lines and counts left
        // over from the start cannot pass for the result.
        openOn(QStringLiteral("start.txt"), "something else\nentirely different words\n");
        host.answers = {PressedButton::Yes};
        ASSERT_TRUE(UpdateText(q(), c.lines));
        EXPECT_EQ(q().UniqueWordCount, c.unique);
        EXPECT_EQ(q().AmountBar.position(), c.amount);
        EXPECT_EQ(q().SourceLines, c.lines);
        EXPECT_EQ(q().OriginalLines, c.lines);
        EXPECT_EQ(q().LineCount, 2);
        EXPECT_EQ(q().AmountLbl.text(), q().lang.interface(7) + QStringLiteral(": %1").arg(c.amount));
        EXPECT_EQ(q().Label3.text(), q().lang.interface(19) + QStringLiteral(": 2"));
        // The first message is the question that the queued Yes answers, the second the report
        // after the analysis.
        ASSERT_EQ(host.messages.size(), 2u);
        EXPECT_EQ(host.messages[0].text, q().lang.messages(33));
        EXPECT_EQ(host.messages[1].text, q().lang.messages(35));
        EXPECT_EQ(host.messages[1].kind, MessageKind::Information);
        host.messages.clear();
    }
}

TEST_F(Notepad, UpdateAsksFirstAndRefusesATextOfOneLine)
{
    openOn(QStringLiteral("start.txt"), "apple pear\nplum apple\n");
    const QStringList before = q().SourceLines;

    host.answers = {PressedButton::No};
    EXPECT_FALSE(UpdateText(q(), kTwentySixWords));
    EXPECT_EQ(q().SourceLines, before);
    EXPECT_EQ(host.messages.size(), 1u) << "No ends the command";

    host.messages.clear();
    host.answers = {PressedButton::Yes};
    // The question comes before the check of the text, so the refusal needs a Yes first and
    // arrives as the second message.
    EXPECT_FALSE(UpdateText(q(), {QStringLiteral("only one line with words")}));
    ASSERT_EQ(host.messages.size(), 2u);
    EXPECT_EQ(host.messages[1].text, q().lang.interface(199) + u'\n' + q().lang.interface(200));
    EXPECT_EQ(host.messages[1].kind, MessageKind::Warning);
    EXPECT_EQ(q().SourceLines, before);
    // The 3 are apple, pear and plum of the opened text: the refused text left the analysis alone
    // as well as the lines.
    EXPECT_EQ(q().UniqueWordCount, 3);
}

TEST_F(Notepad, UpdateJoinsTheColonsOfADataText)
{
    openOn(QStringLiteral("start.txt"), "apple pear\nplum apple\n");
    host.answers = {PressedButton::Yes};
    // Three lines go in and two come out: the empty one is dropped, and the blank after each colon
    // is removed, so "harbour: 12" is kept as "harbour:12".
    ASSERT_TRUE(UpdateText(q(), {QStringLiteral("harbour: 12"), QStringLiteral(""), QStringLiteral("New~York: 5")}));
    EXPECT_TRUE(q().IsDataText);
    EXPECT_EQ(q().SourceLines, QStringList({QStringLiteral("harbour:12"), QStringLiteral("New~York:5")}));
    // The 12 is read from the data line, as harbour itself stands there only once. Counts are
    // padded to eight digits, which makes the order of the entries as text agree with the order of
    // their numbers, the largest last.
    EXPECT_EQ(q().FrequencyList.last(), QStringLiteral("00000012 harbour"));
}

TEST_F(Notepad, RevertRestoresTheOpenedTextAndAsks)
{
    // Words of five letters: the analysis of the edited text sets the shortest
    // word length to 5, and the reverted text must not lose words to it.
    const NotepadState state = openOn(QStringLiteral("start.txt"), "apple peach\nplums apple\n");
    host.answers = {PressedButton::Yes};
    ASSERT_TRUE(UpdateText(q(), kTwentySixWords));
    host.messages.clear();

    // RevertText asks its own question, so it needs another Yes; the one queued before was for
    // UpdateText.
    host.answers = {PressedButton::Yes};
    const QStringList shown = RevertText(q(), state);
    EXPECT_EQ(shown, QStringList({QStringLiteral("apple peach"), QStringLiteral("plums apple")}));
    EXPECT_EQ(q().SourceLines, shown);
    // The 3 are apple, peach and plums. All have exactly five letters, so a shortest length of 5
    // would still let them through, and only a greater one would lose them.
    EXPECT_EQ(q().UniqueWordCount, 3);
    ASSERT_FALSE(host.messages.empty());
    EXPECT_EQ(host.messages[0].text, q().lang.messages(33)) << "revert asks before analysing";
}

TEST_F(Notepad, CaseCommands)
{
    // Capitalise raises a letter that follows a blank, not one that opens the text or follows a
    // line end: in the third case two and four change while one and three stay. It also raises
    // accented letters, so é becomes É. Uppercase and Lowercase change ASCII letters only, which
    // is why Café becomes CAFé.
    const struct {
        const char* text;
        CaseCommand command;
        const char* expected;
    } kCases[] = {
        {"the big dog", CaseCommand::Capitalise, "the Big Dog"},
        {" the big dog", CaseCommand::Capitalise, " the Big Dog"}, // a blank first is not looked at
        {"one  two\nthree four", CaseCommand::Capitalise, "one  Two\nthree Four"},
        {"über das ändern é", CaseCommand::Capitalise, "über Das Ändern É"},
        {"Café au LAIT", CaseCommand::Uppercase, "CAFé AU LAIT"},
        {"Café AU Lait ÉTÉ", CaseCommand::Lowercase, "café au lait ÉtÉ"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(ChangeCase(QString::fromUtf8(c.text), c.command), QString::fromUtf8(c.expected));
    }
    // A letter outside the basic plane: Deseret small long i (U+10428) to capital (U+10400).
    EXPECT_EQ(ChangeCase(QStringLiteral("a b \U00010428x"), CaseCommand::Capitalise),
              QStringLiteral("a B \U00010400x"));
}

TEST_F(Notepad, SaveWritesTheEncodingTheFileWasReadWith)
{
    // The UTF-16 arrays carry explicit lengths because their zero bytes would otherwise end the
    // literal: 12 is the mark of 2 bytes plus 5 units, 22 is the mark plus 10 units.
    const struct {
        const char* name;
        QByteArray original;
        // Lines are saved with CR LF whatever the original had. The literals break off before
        // "ber" because b and e are hex digits and would be taken into the escape in front of
        // them.
        QByteArray saved; // after the second line became "über"
    } kCases[] = {
        {"UTF-8 with a mark", "\xEF\xBB\xBFone\r\ntwo\r\n",
         "\xEF\xBB\xBFone\r\n\xC3\xBC"
         "ber\r\n"},
        {"UTF-8", "\xC3\xA9t\xC3\xA9\nsecond\n",
         "\xC3\xA9t\xC3\xA9\r\n\xC3\xBC"
         "ber\r\n"},
        {"ANSI", "caf\xE9\nsecond\n",
         "caf\xE9\r\n\xFC"
         "ber\r\n"},
        {"UTF-16 LE", QByteArray("\xFF\xFEo\0k\0\n\0x\0\n\0", 12),
         QByteArray("\xFF\xFEo\0k\0\r\0\n\0\xFC\0b\0e\0r\0\r\0\n\0", 22)},
        {"UTF-16 BE", QByteArray("\xFE\xFF\0o\0k\0\n\0x\0\n", 12),
         QByteArray("\xFE\xFF\0o\0k\0\r\0\n\0\xFC\0b\0e\0r\0\r\0\n", 22)},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        NotepadState state = openOn(QStringLiteral("saved.txt"), c.original);
        QStringList lines = q().SourceLines;
        ASSERT_EQ(lines.size(), 2);
        lines[1] = QStringLiteral("über");
        host.answers = {PressedButton::Yes};
        // The encoding goes in by pointer because a save can change it, as it does when the text
        // no longer fits the old one.
        ASSERT_TRUE(SaveTextFile(q(), lines, &state.EditorEncoding));
        EXPECT_EQ(fileBytes(q().CurrentTextFile), c.saved);
        // A successful save adds no report, so the question is the only message.
        EXPECT_EQ(host.messages.size(), 1u);
        EXPECT_EQ(host.messages[0].text, q().lang.messages(32));
    }
}

TEST_F(Notepad, SaveKeepsWhatAnsiCannotHoldAsUtf8)
{
    NotepadState state = openOn(QStringLiteral("ansi.txt"), "caf\xE9\nsecond\n");
    // The byte E9 followed by a line end is not valid UTF-8, which is what makes the file read as
    // Windows-1252. The rest of the test depends on that start.
    ASSERT_EQ(state.EditorEncoding, TextEncoding::Windows1252);
    host.answers = {PressedButton::Yes};
    ASSERT_TRUE(SaveTextFile(q(), {QStringLiteral("café"), QStringLiteral("Ωmega")}, &state.EditorEncoding));
    EXPECT_EQ(fileBytes(q().CurrentTextFile), QByteArray("\xEF\xBB\xBF"
                                                         "caf\xC3\xA9\r\n\xCE\xA9mega\r\n"));
    // The state follows the file to its new encoding, so the next save from this editor starts
    // from UTF-8 with a mark. The second message tells the user of the change.
    EXPECT_EQ(state.EditorEncoding, TextEncoding::Utf8Bom);
    ASSERT_EQ(host.messages.size(), 2u);
    EXPECT_EQ(host.messages[1].kind, MessageKind::Information);
}

TEST_F(Notepad, SaveAsksAndSaysWhyItFailed)
{
    NotepadState state = openOn(QStringLiteral("kept.txt"), "first\nsecond\n");
    host.answers = {PressedButton::No};
    EXPECT_FALSE(SaveTextFile(q(), {QStringLiteral("changed")}, &state.EditorEncoding));
    // The bare LF line ends are part of the proof: a save would have turned them into CR LF.
    EXPECT_EQ(fileBytes(q().CurrentTextFile), QByteArray("first\nsecond\n"));

    host.messages.clear();
    // SaveTextFile writes to CurrentTextFile, so a path into a folder that is not there makes the
    // write itself fail after the Yes.
    q().CurrentTextFile = path(QStringLiteral("no such folder/kept.txt"));
    host.answers = {PressedButton::Yes};
    EXPECT_FALSE(SaveTextFile(q(), {QStringLiteral("changed")}, &state.EditorEncoding));
    ASSERT_EQ(host.messages.size(), 2u);
    EXPECT_EQ(host.messages[1].kind, MessageKind::Error);
    EXPECT_TRUE(host.messages[1].text.contains(QStringLiteral("no such folder/kept.txt")));
    EXPECT_TRUE(host.messages[1].text.contains(QStringLiteral("does not exist")))
        << host.messages[1].text.toStdString();
}

TEST_F(Notepad, SaveAsWritesUtf8ToTheChosenNameAndKeepsTheTextFile)
{
    openOn(QStringLiteral("ansi.txt"), "caf\xE9\nsecond\n");
    const QString current = q().CurrentTextFile;
    // The name has no ending and gets .txt from the filter. This is the only queued answer, so the
    // second call at the end finds none and counts as cancelled.
    host.fileAnswers = {FileChoice{path(QStringLiteral("copy")), 1}};
    ASSERT_TRUE(SaveAsTextFile(q(), {QStringLiteral("café"), QStringLiteral("two")}));
    // The text was read as ANSI, yet the copy is UTF-8 without a mark: é is C3 A9 here, not E9.
    EXPECT_EQ(fileBytes(path(QStringLiteral("copy.txt"))), QByteArray("caf\xC3\xA9\r\ntwo\r\n"));
    EXPECT_EQ(q().CurrentTextFile, current);
    ASSERT_EQ(host.dialogRequests.size(), 1u);
    EXPECT_TRUE(host.dialogRequests[0].confirmOverwrite);
    EXPECT_EQ(host.dialogRequests[0].filter, QStringLiteral("Text files (*.txt)|*.txt"));
    EXPECT_FALSE(SaveAsTextFile(q(), {QStringLiteral("x")})) << "a cancelled dialog writes nothing";
}

TEST_F(Notepad, ReopenReadsTheFileAgain)
{
    openOn(QStringLiteral("again.txt"), "\xEF\xBB\xBFone\ntwo\n");
    // Starts with a value the file does not have, so the Utf8Bom below can only come from the
    // reopening.
    TextEncoding encoding = TextEncoding::Ascii;
    const auto lines = ReopenTextFile(q(), &encoding);
    ASSERT_TRUE(lines);
    EXPECT_EQ(*lines, QStringList({QStringLiteral("one"), QStringLiteral("two")}));
    EXPECT_EQ(encoding, TextEncoding::Utf8Bom);

    // With the file gone the result is empty and one error is shown. The count of 1 also proves
    // that the first reopening said nothing.
    QFile::remove(q().CurrentTextFile);
    EXPECT_FALSE(ReopenTextFile(q(), &encoding));
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].kind, MessageKind::Error);
}

TEST_F(Notepad, TheFontGoesIntoTheSettingsFile)
{
    // No font has been written yet, and that gives an empty result, not a default font.
    EXPECT_FALSE(ReadNotepadFont(q()));
    ASSERT_TRUE(WriteNotepadFont(q(), QStringLiteral("DejaVu Sans Mono"), 11));
    const QByteArray settings = fileBytes(q().folders.settingsFile());
    // The exact bytes matter here, as reading back alone would not notice a changed key or line
    // end.
    EXPECT_TRUE(settings.contains("NotepadFontname=DejaVu Sans Mono\r\n"));
    EXPECT_TRUE(settings.contains("NotepadFontSize=11\r\n"));
    const auto font = ReadNotepadFont(q());
    ASSERT_TRUE(font);
    EXPECT_EQ(font->first, QStringLiteral("DejaVu Sans Mono"));
    EXPECT_EQ(font->second, 11);
}

} // namespace
} // namespace qm::test
