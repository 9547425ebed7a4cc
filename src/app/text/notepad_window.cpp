/*
 * Gives the program's current text file an editor window with menus for files, letter case, search
 * and display. The text travels as a list of lines: editorLines hands it to the core's functions,
 * and showLines puts lines back into the editor. m_state, filled by openInNotepad, carries the
 * encoding that the title shows. Menus and commands are made without text, and applyLanguage finds
 * them again by object name. The find dialog signals back to this window, which searches from the
 * editor's own cursor, so the current selection links finding with replacing.
 */
#include "app/text/notepad_window.h"

#include "app/binding/control_binder.h"
#include "app/text/find_replace_dialog.h"
#include "app/window/widget_captions.h"
#include "core/lang/dialog_captions.h"
#include "core/state/quillmark.h"
#include "core/text/frequency_export.h"

#include <QApplication>
#include <QFileInfo>
#include <QFontDialog>
#include <QLineEdit>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>

namespace qm {

namespace {

// The design size of the window.
constexpr QSize kWindowSize(640, 480);

// The editor's design font: Tahoma, 8 points.
QFont designFont()
{
    QFont font(QStringLiteral("Tahoma"));
    font.setPointSize(8);
    return font;
}

} // namespace

// The order matters: buildMenus creates m_wrap before setWordWrap ticks it, and the find dialog
// exists before applyLanguage gives it its texts.
NotepadWindow::NotepadWindow(Quillmark& q, ControlBinder& binder, const WidgetCaptions& captions, QWidget* parent)
    : QMainWindow(parent, Qt::Window), m_q(q), m_captions(captions)
{
    setObjectName(QStringLiteral("Form3"));
    m_editor = new QPlainTextEdit(this);
    m_editor->setObjectName(QStringLiteral("Notepad"));
    // The font chosen last, else the design font.
    if (const auto chosen = ReadNotepadFont(q))
        m_editor->setFont(QFont(chosen->first, chosen->second));
    else
        m_editor->setFont(designFont());
    setCentralWidget(m_editor);
    buildMenus();
    setWordWrap(true);
    resize(kWindowSize);
    // Gives no font when the user cancels, which changeFont takes as no change.
    askFont = [this](const QFont& current) -> std::optional<QFont> {
        bool ok = false;
        const QFont font = QFontDialog::getFont(&ok, current, this);
        return ok ? std::optional<QFont>(font) : std::nullopt;
    };
    // The find dialog too is made hidden, so every language reaches it.
    m_find = new FindReplaceDialog(this);
    connect(m_find, &FindReplaceDialog::findNext, this, [this] { findNext(); });
    connect(m_find, &FindReplaceDialog::replaceOne, this, [this] { replaceOne(); });
    connect(m_find, &FindReplaceDialog::replaceAll, this, [this] { replaceAll(); });
    applyLanguage();
    binder.onChange(q.SizeEngineBox, this, [this] { applyLanguage(); });
}

// applyLanguage finds the action by `name`, so a new command needs an entry with the same name
// there to get its text. With an empty shortcut the command is reached through the menu alone.
QAction* NotepadWindow::addCommand(QMenu* menu, const char* name, std::function<void()> command,
                                   const QKeySequence& shortcut)
{
    QAction* action = menu->addAction(QString());
    action->setObjectName(QString::fromLatin1(name));
    if (!shortcut.isEmpty()) {
        action->setShortcut(shortcut);
        action->setShortcutContext(Qt::WindowShortcut);
    }
    connect(action, &QAction::triggered, this, [command] { command(); });
    return action;
}

void NotepadWindow::buildMenus()
{
    QMenu* file = menuBar()->addMenu(QString());
    file->setObjectName(QStringLiteral("NotepadFileMenu"));
    addCommand(
        file, "UpdateText1", [this] { updateText(); }, QKeySequence(Qt::CTRL | Qt::Key_U));
    addCommand(
        file, "SaveAs1", [this] { saveAsTextFile(); }, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    addCommand(
        file, "Save1", [this] { saveTextFile(); }, QKeySequence(Qt::CTRL | Qt::Key_S));
    addCommand(file, "SaveFreqFile2", [this] { saveFreqFile(); });
    addCommand(
        file, "Reopen1", [this] { reopenTextFile(); }, QKeySequence(Qt::CTRL | Qt::Key_O));
    QMenu* edit = menuBar()->addMenu(QString());
    edit->setObjectName(QStringLiteral("NotepadEditMenu"));
    addCommand(edit, "Revert1", [this] { revertText(); });
    addCommand(edit, "Capitalise1", [this] { changeCase(CaseCommand::Capitalise); });
    addCommand(edit, "Lowercase1", [this] { changeCase(CaseCommand::Lowercase); });
    addCommand(edit, "Uppercase1", [this] { changeCase(CaseCommand::Uppercase); });
    edit->addSeparator();
    addCommand(
        edit, "Find1", [this] { findReplaceString(false); }, QKeySequence(Qt::CTRL | Qt::Key_F));
    addCommand(
        edit, "Replace1", [this] { findReplaceString(true); }, QKeySequence(Qt::CTRL | Qt::Key_R));
    QMenu* format = menuBar()->addMenu(QString());
    format->setObjectName(QStringLiteral("NotepadFormatMenu"));
    // The action flips its tick before it emits triggered, so isChecked() is already the new
    // state. The lambda reads m_wrap when it runs, by which time it has been assigned.
    m_wrap = addCommand(format, "WordWrap1", [this] { setWordWrap(m_wrap->isChecked()); });
    m_wrap->setCheckable(true);
    m_wrap->setChecked(true);
    addCommand(format, "Font1", [this] { changeFont(); });
}

void NotepadWindow::applyLanguage()
{
    const EditorCaptions c = ApplyDialogCaptions(m_q.lang).editor;
    const std::pair<const char*, QString> texts[] = {
        {"NotepadFileMenu", c.FileMenu},
        {"NotepadEditMenu", c.EditMenu},
        {"NotepadFormatMenu", c.FormatMenu},
        {"UpdateText1", c.UpdateText},
        {"SaveAs1", c.SaveAs},
        {"Save1", c.Save},
        {"SaveFreqFile2", c.SaveFreqFile},
        {"Reopen1", c.ReopenFile},
        {"Revert1", c.Revert},
        {"Capitalise1", c.Capitalise},
        {"Lowercase1", c.Lowercase},
        {"Uppercase1", c.Uppercase},
        {"Find1", c.Find},
        {"Replace1", c.Replace},
        {"WordWrap1", c.WordWrap},
        {"Font1", c.Font},
    };
    for (const auto& [name, text] : texts) {
        const QString key = QString::fromLatin1(name);
        if (QMenu* menu = menuBar()->findChild<QMenu*>(key))
            menu->setTitle(widgetCaption(text));
        else if (QAction* action = findChild<QAction*>(key))
            action->setText(widgetCaption(text));
    }
    showCaption();
    if (m_find) {
        m_captions.applyTree(m_find);
        m_find->setWindowTitle(widgetCaption(m_find->replacing() ? c.Replace : c.Find));
    }
}

// The title stands alone while the window is hidden and the editor empty; otherwise the file name
// and encoding follow. With the built-in text, a file /texts/notes.txt adds "(notes.txt -
// Encoding: ...)".
void NotepadWindow::showCaption()
{
    const QString title = m_q.lang.messages(34).trimmed();
    if (!isVisible() && m_editor->document()->isEmpty()) {
        setWindowTitle(title);
        return;
    }
    QString encoding = m_captions.text(QStringLiteral("NotepadEncoding"));
    if (encoding.isEmpty())
        encoding = QStringLiteral("Encoding: %1");
    setWindowTitle(title + QStringLiteral(" (") + QFileInfo(m_q.CurrentTextFile).fileName() + QStringLiteral(" - ") +
                   encoding.arg(NotepadEncodingName(m_state.EditorEncoding)) + u')');
}

// m_state is renewed first because showCaption reads the encoding from it. The editor's text is
// replaced even when the window is already open.
void NotepadWindow::openInNotepad()
{
    m_state = InitiateNotepad(m_q);
    showLines(m_q.SourceLines);
    showCaption();
    if (!isVisible())
        show();
    raise();
    activateWindow();
}

QStringList NotepadWindow::editorLines() const
{
    return splitLines(m_editor->toPlainText());
}

// setPlainText also clears the undo history, so opening, reopening and reverting cannot be undone
// in the editor.
void NotepadWindow::showLines(const QStringList& lines)
{
    m_editor->setPlainText(lines.join(u'\n'));
}

void NotepadWindow::updateText()
{
    UpdateText(m_q, editorLines());
}

void NotepadWindow::saveAsTextFile()
{
    SaveAsTextFile(m_q, editorLines());
}

// The encoding goes in by address, so saving can change it; the title follows after a successful
// save.
void NotepadWindow::saveTextFile()
{
    if (SaveTextFile(m_q, editorLines(), &m_state.EditorEncoding))
        showCaption();
}

void NotepadWindow::saveFreqFile()
{
    SaveFreqFile(m_q, m_state.EditorEncoding);
}

void NotepadWindow::reopenTextFile()
{
    if (const auto lines = ReopenTextFile(m_q, &m_state.EditorEncoding)) {
        showLines(*lines);
        showCaption();
    }
}

void NotepadWindow::revertText()
{
    showLines(RevertText(m_q, m_state));
}

void NotepadWindow::changeCase(CaseCommand command)
{
    // One step of the editor's undo history.
    QTextCursor cursor(m_editor->document());
    cursor.select(QTextCursor::Document);
    cursor.insertText(ChangeCase(m_editor->toPlainText(), command));
}

void NotepadWindow::findReplaceString(bool replacing)
{
    const EditorCaptions c = ApplyDialogCaptions(m_q.lang).editor;
    m_find->setWindowTitle(widgetCaption(replacing ? c.Replace : c.Find));
    // Comes before the placing because it resizes the dialog, and the position depends on the
    // width. With the editor's right edge at x = 840 and a dialog 300 wide, the dialog goes to x =
    // 540.
    m_find->setReplacing(replacing);
    if (!m_find->isVisible()) {
        // At the right edge of the editing area, 130 (find) or 100 (replace) pixels below its top.
        const QPoint corner = m_editor->mapToGlobal(QPoint(m_editor->width(), replacing ? 100 : 130));
        m_find->move(corner.x() - m_find->width(), corner.y());
    }
    m_find->show();
    m_find->raise();
    m_find->activateWindow();
    m_find->findEdit()->setFocus();
}

bool NotepadWindow::findNext()
{
    if (selectNextHit())
        return true;
    QApplication::beep();
    return false;
}

// Selects what it finds, so repeated calls walk through the text hit by hit. It does not go round
// to the start: after the last hit it returns false and leaves the cursor alone.
bool NotepadWindow::selectNextHit()
{
    if (!m_find || m_find->findText().isEmpty())
        return false;
    QTextDocument::FindFlags flags;
    if (m_find->matchCase())
        flags |= QTextDocument::FindCaseSensitively;
    if (m_find->wholeWord())
        flags |= QTextDocument::FindWholeWords;
    // Forward from the end of the selection to the end of the text.
    const QTextCursor hit = m_editor->document()->find(m_find->findText(), m_editor->textCursor(), flags);
    if (hit.isNull())
        return false;
    m_editor->setTextCursor(hit);
    return true;
}

// Replaces the selection when its text equals the search text under the case option. Afterwards
// the cursor stands behind the new text with nothing selected, so the next search starts past the
// replacement. An empty replacement deletes the hit.
bool NotepadWindow::replaceSelectedHit()
{
    QTextCursor cursor = m_editor->textCursor();
    const Qt::CaseSensitivity sensitivity = m_find->matchCase() ? Qt::CaseSensitive : Qt::CaseInsensitive;
    if (!cursor.hasSelection() || cursor.selectedText().compare(m_find->findText(), sensitivity) != 0)
        return false;
    cursor.insertText(m_find->replaceText());
    m_editor->setTextCursor(cursor);
    return true;
}

// With no hit selected yet, the first press just finds one and the next press replaces it.
void NotepadWindow::replaceOne()
{
    if (!m_find)
        return;
    // The selected hit is replaced, then the next one is selected.
    replaceSelectedHit();
    findNext();
}

// Works from the selection or cursor to the end of the text; hits before it stay. A replacement
// that contains the search text does not loop: from the start of "aba", replacing "a" by "aa"
// gives "aaba", then "aabaa", and ends. It calls selectNextHit rather than findNext, which would
// beep at the end.
void NotepadWindow::replaceAll()
{
    if (!m_find || m_find->findText().isEmpty())
        return;
    // One step of the editor's undo history; the end of the text ends it quietly.
    QTextCursor edit(m_editor->document());
    // The edit block belongs to the document, so changes made through the other cursors below fall
    // into it too. It has to be closed by endEditBlock on every way out.
    edit.beginEditBlock();
    // The hit that Find next or Replace selected is the first one replaced.
    replaceSelectedHit();
    while (selectNextHit()) {
        QTextCursor hit = m_editor->textCursor();
        hit.insertText(m_find->replaceText());
        m_editor->setTextCursor(hit);
    }
    edit.endEditBlock();
}

// Serves both the constructor and the menu command. setChecked does not emit triggered, so ticking
// the action here does not call this method again.
void NotepadWindow::setWordWrap(bool on)
{
    // With word wrap a vertical scroll bar only, without it both.
    m_editor->setLineWrapMode(on ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    m_editor->setHorizontalScrollBarPolicy(on ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    m_editor->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    if (m_wrap)
        m_wrap->setChecked(on);
}

void NotepadWindow::changeFont()
{
    const std::optional<QFont> font = askFont ? askFont(m_editor->font()) : std::nullopt;
    if (!font)
        return;
    // The new font is in use even when it cannot be stored. Family and point size are what is
    // kept, and the constructor builds the font from these two.
    m_editor->setFont(*font);
    QString error;
    if (!WriteNotepadFont(m_q, font->family(), font->pointSize(), &error))
        qWarning("Quillmark: the editor's font could not be kept: %s", qPrintable(error));
}

} // namespace qm
