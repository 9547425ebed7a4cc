#pragma once

// The commands of the text editor window (the "Notepad"): the user edits the
// current source text inside the program and sends it back to the word
// analysis without saving a file, or saves it. The window keeps the editor's
// lines and a NotepadState; these functions do the work on the program state.

#include "platform/text_codec.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace qm {

class Quillmark;

struct NotepadState {
    QStringList EditorBackup;                          // SourceLines when the window was opened; "Revert" returns to it
    TextEncoding EditorEncoding = TextEncoding::Ascii; // the encoding the text file was read with
};

// Opening the editor (OpenInNotepad, Initiate): the backup is SourceLines and
// the encoding that of the last file read into SourceLines.
NotepadState InitiateNotepad(const Quillmark& q);

// The part of the window caption after "Encoding: ": "ANSI", "ASCII",
// "Unicode", "Unicode Big-Endian" or "UTF-8".
QString NotepadEncodingName(TextEncoding encoding);

// "Update to Quillmark": after a Yes to messages 33, and when the editor holds
// at least two lines, the lines become SourceLines and OriginalLines (every
// ": " made ":") and are analysed; the amount becomes (unique words - 1) / 5,
// held to 1..250; messages 35 tells it is done. Fewer than two lines are
// refused with interface 199 and 200 and change nothing. True when analysed.
bool UpdateText(Quillmark& q, const QStringList& editorLines);

// "Revert": SourceLines goes back to the backup, which the editor shows
// (returned), then UpdateText asks whether to analyse it.
QStringList RevertText(Quillmark& q, const NotepadState& state);

enum class CaseCommand { Capitalise, Lowercase, Uppercase };
// The three case commands on the editor's text. Upper- and lowercase change
// the ASCII letters only. "Capitalise" works line by line: a character that
// follows a blank and is not a blank itself becomes its capital (Unicode, one
// character for one); the first character of a line, and a character after a
// blank in the first position, stay as they are.
QString ChangeCase(const QString& text, CaseCommand command);

// "Reopen original file": the lines of CurrentTextFile read again, with the
// encoding they were read in; empty (after an error box) when it cannot be read.
std::optional<QStringList> ReopenTextFile(Quillmark& q, TextEncoding* encoding);

// "Save": after a Yes to messages 32, writes the lines to CurrentTextFile in
// `*encoding`, replacing the file only when everything was written. A text
// that Windows-1252 cannot hold is written as UTF-8 with a byte-order mark
// instead (and `*encoding` says so), never with characters lost. Write errors
// show the system's reason. True when written.
bool SaveTextFile(Quillmark& q, const QStringList& lines, TextEncoding* encoding);

// "Save as ...": a save dialog for text files; the lines go to the chosen name
// with the extension ".txt", as UTF-8. CurrentTextFile does not change. True
// when written.
bool SaveAsTextFile(Quillmark& q, const QStringList& lines);

// The editor's font in the settings file ("NotepadFontname", "NotepadFontSize").
bool WriteNotepadFont(Quillmark& q, const QString& family, int pointSize, QString* error = nullptr);
// The font written last; empty when none was.
std::optional<std::pair<QString, int>> ReadNotepadFont(const Quillmark& q);

} // namespace qm
