#pragma once

// The text editor window ("Notepad - Source text editor"): the current source
// text for editing, with find and replace, the case commands, saving in the
// encoding the file was read with, and "Update to Quillmark", which sends the
// edited text to the word analysis. Made hidden with the main window; opened
// (and refreshed) from the frequency grid's pop-up menu; closed when a run starts.

#include "core/text/notepad.h"

#include <QMainWindow>

#include <functional>

class QAction;
class QMenu;
class QPlainTextEdit;

namespace qm {

class ControlBinder;
class FindReplaceDialog;
class Quillmark;
class WidgetCaptions;

class NotepadWindow : public QMainWindow {
    Q_OBJECT
public:
    // `captions` gives the texts that the numbered language texts do not carry.
    NotepadWindow(Quillmark& q, ControlBinder& binder, const WidgetCaptions& captions, QWidget* parent);

    // OpenInNotepad and Initiate: the editor shows SourceLines (kept as the
    // backup for "Revert"), the caption names the file and its encoding, and
    // the window is shown when it is not.
    void openInNotepad();

    // The menu commands.
    void updateText();
    void saveAsTextFile();
    void saveTextFile();
    void saveFreqFile();
    void reopenTextFile();
    void revertText();
    void changeCase(CaseCommand command);
    void findReplaceString(bool replacing);
    void setWordWrap(bool on);
    void changeFont();
    // Find next, Replace and Replace all of the find dialog. findNext is false
    // (after the system beep) when there is no further hit.
    bool findNext();
    void replaceOne();
    void replaceAll();

    // The editor's lines (a final line end makes no extra line).
    QStringList editorLines() const;
    void showLines(const QStringList& lines);
    const NotepadState& state() const { return m_state; }
    QPlainTextEdit* editor() const { return m_editor; }
    FindReplaceDialog* findDialog() const { return m_find; }
    // Asks for a font; tests put their own answer here. Empty when cancelled.
    std::function<std::optional<QFont>(const QFont& current)> askFont;

private:
    void buildMenus();
    QAction* addCommand(QMenu* menu, const char* name, std::function<void()> command,
                        const QKeySequence& shortcut = {});
    void applyLanguage();
    void showCaption();
    // Selects the next hit after the selection; false when there is none.
    bool selectNextHit();
    // Replaces the selection when it is a hit; false when it is not.
    bool replaceSelectedHit();

    Quillmark& m_q;
    const WidgetCaptions& m_captions;
    NotepadState m_state;
    QPlainTextEdit* m_editor;
    FindReplaceDialog* m_find = nullptr;
    QAction* m_wrap = nullptr;
};

} // namespace qm
