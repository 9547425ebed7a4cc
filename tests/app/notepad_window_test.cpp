// The text editor window: made hidden with the main window, opened and
// refreshed from the frequency grid's pop-up menu, closed by a run, and every
// menu command driven as a person would.

#include "app_fixture.h"

#include "app/panels/widgets/grid_view.h"
#include "app/text/find_replace_dialog.h"
#include "app/text/notepad_window.h"
#include "core/text/text_reading.h"

#include <QAction>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace qm::test {
namespace {

class NotepadWindowTest : public AppFixture {
protected:
    // The file is closed when `f` goes out of scope at the return, so callers get the path of a
    // complete file.
    QString writeText(const QString& name, const QByteArray& bytes)
    {
        const QString file = dir.filePath(name);
        QFile f(file);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return file;
    }
    // An unreadable file gives an empty array, which then fails the caller's comparison of bytes.
    QByteArray readBytes(const QString& file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Reads a text into the program and opens the editor through the pop-up menu.
    NotepadWindow* openOn(const QByteArray& bytes, const QString& name = QStringLiteral("source.txt"))
    {
        MainWindow& w = window();
        w.show();
        settle();
        // The text is read first because the editor opens on the program's current text. Messages
        // up to here are dropped, so the tests count only those that come after.
        EXPECT_TRUE(ReadText(q(), writeText(name, bytes)));
        host.messages.clear();
        QAction* entry =
            w.findChild<QMenu*>(QStringLiteral("FreqGridMenu"))->findChild<QAction*>(QStringLiteral("OpenInNotepad1"));
        EXPECT_TRUE(entry && entry->isEnabled()) << "the pop-up menu entry is live";
        entry->trigger();
        settle();
        return w.notepad();
    }
    // Finds a command by the action's object name and triggers it. The connected code has run when
    // this returns, so results can be checked at once; a disabled action would do nothing.
    static void run(NotepadWindow* notepad, const char* command)
    {
        QAction* action = notepad->findChild<QAction*>(QString::fromLatin1(command));
        ASSERT_NE(action, nullptr) << command;
        action->trigger();
    }
    static QString shown(NotepadWindow* notepad) { return notepad->editor()->toPlainText(); }
};

TEST_F(NotepadWindowTest, MadeHiddenAndOpenedFromThePopUpMenu)
{
    MainWindow& w = window();
    ASSERT_NE(w.notepad(), nullptr);
    EXPECT_FALSE(w.notepad()->isVisible());
    EXPECT_EQ(w.notepad()->windowTitle(), q().lang.messages(34));

    // The three bytes in front are the UTF-8 byte order mark. It must not show up in the editor's
    // text, and the line end after the last line is not shown as an empty line.
    NotepadWindow* notepad = openOn("\xEF\xBB\xBFthe first line\nthe second line\n");
    EXPECT_TRUE(notepad->isVisible());
    EXPECT_EQ(shown(notepad), QStringLiteral("the first line\nthe second line"));
    EXPECT_EQ(notepad->windowTitle(), q().lang.messages(34) + QStringLiteral(" (source.txt - Encoding: UTF-8)"));
    // The menus carry the language's texts.
    QStringList menus;
    for (QAction* a : notepad->menuBar()->actions())
        menus << a->text();
    EXPECT_EQ(menus, QStringList({q().lang.interface(246), q().lang.interface(247), q().lang.interface(248)}));
    EXPECT_EQ(notepad->findChild<QAction*>(QStringLiteral("UpdateText1"))->text(), q().lang.interface(207));
    EXPECT_EQ(notepad->findChild<QAction*>(QStringLiteral("UpdateText1"))->shortcut(),
              QKeySequence(QStringLiteral("Ctrl+U")));

    // Opening again shows the text the program has now, not the edits.
    notepad->editor()->setPlainText(QStringLiteral("edited"));
    // The byte E9 is é in the Western ANSI code page but not valid UTF-8 when a space follows, so
    // the text must be recognised as ANSI.
    ASSERT_TRUE(ReadText(q(), writeText(QStringLiteral("ansi.txt"), "caf\xE9 one\ncaf\xE9 two\n")));
    w.findChild<QMenu*>(QStringLiteral("FreqGridMenu"))
        ->findChild<QAction*>(QStringLiteral("OpenInNotepad1"))
        ->trigger();
    EXPECT_EQ(shown(notepad), QStringLiteral("café one\ncafé two"));
    EXPECT_TRUE(notepad->windowTitle().endsWith(QStringLiteral("(ansi.txt - Encoding: ANSI)")));
}

TEST_F(NotepadWindowTest, ARunClosesIt)
{
    NotepadWindow* notepad = openOn("apple pear plum\napple pear\n");
    ASSERT_TRUE(notepad->isVisible());
    window().findChild<QPushButton*>(QStringLiteral("StartBtn"))->click();
    settle();
    EXPECT_FALSE(notepad->isVisible());
}

TEST_F(NotepadWindowTest, UpdateSendsTheEditedTextToTheAnalysis)
{
    NotepadWindow* notepad = openOn("apple pear plum\napple pear\n");
    // Thirteen different words on each of two lines give the 26 that the checks below expect.
    notepad->editor()->setPlainText(
        QStringLiteral("alpha bravo charlie delta echo3 foxtrot golf1 hotel india juliet kilo1 lima1 mike1\n"
                       "november oscar papa1 quebec romeo sierra tango uniform victor whiskey xray1 yankee zulu1"));
    // The answer must be queued before the command asks. The question and the closing report are
    // both recorded, which makes two messages.
    host.answers = {PressedButton::Yes};
    run(notepad, "UpdateText1");
    EXPECT_EQ(q().UniqueWordCount, 26);
    EXPECT_EQ(q().AmountBar.position(), 5);
    auto* grid = window().findChild<GridView*>(QStringLiteral("FreqGrid"));
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->model()->rowCount(), 26) << "the frequency grid shows the edited text's words";
    ASSERT_EQ(host.messages.size(), 2);
    EXPECT_EQ(host.messages.last(), q().lang.messages(35));

    // An edited text of one line is refused.
    host.messages.clear();
    notepad->editor()->setPlainText(QStringLiteral("just one line here"));
    host.answers = {PressedButton::Yes};
    run(notepad, "UpdateText1");
    EXPECT_EQ(q().UniqueWordCount, 26);
    ASSERT_EQ(host.messages.size(), 2);
    EXPECT_EQ(host.messages.last(), q().lang.interface(199) + u'\n' + q().lang.interface(200));
}

TEST_F(NotepadWindowTest, RevertRestoresTheOpenedTextAndAsks)
{
    NotepadWindow* notepad = openOn("apple pear plum\napple pear\n");
    notepad->editor()->setPlainText(QStringLiteral("something\nquite different"));
    host.answers = {PressedButton::Yes};
    run(notepad, "Revert1");
    EXPECT_EQ(shown(notepad), QStringLiteral("apple pear plum\napple pear"));
    ASSERT_FALSE(host.messages.isEmpty());
    EXPECT_EQ(host.messages.first(), q().lang.messages(33));
    EXPECT_EQ(q().UniqueWordCount, 3);
}

TEST_F(NotepadWindowTest, TheCaseCommands)
{
    NotepadWindow* notepad = openOn("one\ntwo\n");
    notepad->editor()->setPlainText(QStringLiteral("the big dog\nthe Small CAT"));
    // Capitalise raises the first letter of words and leaves the rest as it is: "big" becomes
    // "Big", "CAT" stays, and so does "the".
    run(notepad, "Capitalise1");
    EXPECT_EQ(shown(notepad), QStringLiteral("the Big Dog\nthe Small CAT"));
    // Each command works on what the one before left, so the order of the checks matters. The test
    // selects nothing, and the whole text changes.
    run(notepad, "Uppercase1");
    EXPECT_EQ(shown(notepad), QStringLiteral("THE BIG DOG\nTHE SMALL CAT"));
    run(notepad, "Lowercase1");
    EXPECT_EQ(shown(notepad), QStringLiteral("the big dog\nthe small cat"));
    notepad->editor()->undo();
    EXPECT_EQ(shown(notepad), QStringLiteral("THE BIG DOG\nTHE SMALL CAT")) << "a case command is one undo step";
}

TEST_F(NotepadWindowTest, SaveKeepsTheByteOrderMarkAndCtrlSReachesIt)
{
    NotepadWindow* notepad = openOn("\xEF\xBB\xBFone\ntwo\n", QStringLiteral("marked.txt"));
    notepad->editor()->setPlainText(QStringLiteral("one\nzwei über"));
    host.answers = {PressedButton::Yes};
    // The key goes to the editor, not to the window, because the window has a Ctrl+S of its own
    // for the picture.
    QTest::keyClick(notepad->editor(), Qt::Key_S, Qt::ControlModifier);
    ASSERT_EQ(host.messages.size(), 1) << "Ctrl+S in the editor saves the text, not the picture";
    EXPECT_EQ(host.messages.first(), q().lang.messages(32));
    // The mark stays, each line ends in CR LF, and the last line gets one although the editor's
    // text had none. The literal is split because the letters b and e are hexadecimal digits and
    // would otherwise be read as part of the escape before them.
    EXPECT_EQ(readBytes(q().CurrentTextFile), QByteArray("\xEF\xBB\xBFone\r\nzwei \xC3\xBC"
                                                         "ber\r\n"));

    // Reopen reads the file again.
    notepad->editor()->setPlainText(QStringLiteral("lost edit"));
    run(notepad, "Reopen1");
    EXPECT_EQ(shown(notepad), QStringLiteral("one\nzwei über"));
}

TEST_F(NotepadWindowTest, FindAndReplace)
{
    NotepadWindow* notepad = openOn("one\ntwo\n");
    notepad->editor()->setPlainText(QStringLiteral("Cat cat catalog\ncat"));
    run(notepad, "Find1");
    // One dialog serves both commands; Find hides the replacement field and Replace shows it.
    FindReplaceDialog* find = notepad->findDialog();
    ASSERT_TRUE(find->isVisible());
    EXPECT_FALSE(find->replaceEdit()->isVisible());
    EXPECT_EQ(find->windowTitle(), q().lang.interface(226));
    find->findEdit()->setText(QStringLiteral("cat"));
    find->matchCaseBox()->setChecked(true);
    find->wholeWordBox()->setChecked(true);
    // The search starts at the cursor, so this decides which hit is first.
    notepad->editor()->moveCursor(QTextCursor::Start);
    const auto selected = [notepad] {
        const QTextCursor c = notepad->editor()->textCursor();
        return std::pair{c.selectionStart(), c.selectedText()};
    };
    find->findChild<QPushButton*>(QStringLiteral("FindNextBtn"))->click();
    // Positions count characters with the line end as one: "Cat" is at 0, "cat" at 4, "catalog" at
    // 8 and the last "cat" at 16. Matching case rules out the first.
    EXPECT_EQ(selected(), (std::pair{4, QStringLiteral("cat")}));
    EXPECT_TRUE(notepad->findNext());
    EXPECT_EQ(selected().first, 16) << "\"catalog\" is not a whole word";
    EXPECT_FALSE(notepad->findNext()) << "no hit after the last one: the system beep";

    run(notepad, "Replace1");
    EXPECT_TRUE(find->replaceEdit()->isVisible());
    find->findEdit()->setText(QStringLiteral("cat"));
    find->replaceEdit()->setText(QStringLiteral("dog"));
    // With both options off, "Cat" at the start and the front part of "catalog" are hits as well.
    find->matchCaseBox()->setChecked(false);
    find->wholeWordBox()->setChecked(false);
    notepad->editor()->moveCursor(QTextCursor::Start);
    find->findChild<QPushButton*>(QStringLiteral("ReplaceBtn"))->click(); // selects the first hit
    find->findChild<QPushButton*>(QStringLiteral("ReplaceBtn"))->click(); // replaces it, selects the next
    EXPECT_EQ(shown(notepad), QStringLiteral("dog cat catalog\ncat"));
    find->findChild<QPushButton*>(QStringLiteral("ReplaceAllBtn"))->click();
    EXPECT_EQ(shown(notepad), QStringLiteral("dog dog dogalog\ndog"));
}

TEST_F(NotepadWindowTest, WordWrapAndFont)
{
    NotepadWindow* notepad = openOn("one\ntwo\n");
    EXPECT_EQ(notepad->editor()->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_EQ(notepad->editor()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    // The command toggles: wrapping is on at the start, so one trigger turns it off and clears the
    // check mark, and long lines may now need the scroll bar.
    run(notepad, "WordWrap1");
    EXPECT_EQ(notepad->editor()->lineWrapMode(), QPlainTextEdit::NoWrap);
    EXPECT_EQ(notepad->editor()->horizontalScrollBarPolicy(), Qt::ScrollBarAsNeeded);
    EXPECT_FALSE(notepad->findChild<QAction*>(QStringLiteral("WordWrap1"))->isChecked());

    // A function takes the place of the font dialog, so no modal window waits for a person. The
    // optional lets a cancelled choice come back empty.
    notepad->askFont = [](const QFont&) { return std::optional<QFont>(QFont(QStringLiteral("DejaVu Sans Mono"), 12)); };
    run(notepad, "Font1");
    EXPECT_EQ(notepad->editor()->font().family(), QStringLiteral("DejaVu Sans Mono"));
    // Read while the window is still open: the font must be written when it is chosen, not at
    // shutdown.
    const QByteArray settings = readBytes(q().folders.settingsFile());
    EXPECT_TRUE(settings.contains("NotepadFontname=DejaVu Sans Mono")) << settings.toStdString();
    EXPECT_TRUE(settings.contains("NotepadFontSize=12"));
}

TEST_F(NotepadWindowTest, SaveAsAndFrequencyFile)
{
    NotepadWindow* notepad = openOn("apple pear apple\npear apple\n");
    // The chosen name has no extension; the text lands in copy.txt, so the command adds it. Line
    // ends become CR LF.
    host.fileAnswers = {FileChoice{dir.filePath(QStringLiteral("copy")), 1}};
    run(notepad, "SaveAs1");
    EXPECT_EQ(readBytes(dir.filePath(QStringLiteral("copy.txt"))), QByteArray("apple pear apple\r\npear apple\r\n"));
    host.fileAnswers = {FileChoice{dir.filePath(QStringLiteral("freq")), 1}};
    run(notepad, "SaveFreqFile2");
    // apple occurs twice in the first line and once in the second, pear once in each; the more
    // frequent word comes first here.
    EXPECT_EQ(readBytes(dir.filePath(QStringLiteral("freq.txt"))), QByteArray("apple: 3\r\npear: 2\r\n"));
}

} // namespace
} // namespace qm::test
