#pragma once

// Words are drawn letter by letter: measured, turned and drawn on bitmaps
// the size of the word. A word of a million letters (a text without blanks,
// a crafted file) would cost minutes and gigabytes, so a word longer than a
// word can sensibly be is cut for drawing, and the cut is noted.

#include <QString>

namespace qm {

class Quillmark;

// The most characters (UTF-16 units) of a word that are drawn: more than any
// word of a language, or a few words joined by "~", needs.
inline constexpr qsizetype kMaxDrawnWordLength = 100;

// The word as it is drawn: its first kMaxDrawnWordLength characters at most,
// cut between letters (a letter keeps its combining marks, an emoji its
// modifiers), never inside a character beyond U+FFFF.
QString WordForDrawing(const QString& word);

// Cuts the chosen words 1..WordAmount that are too long to be drawn whole and
// notes the cut in an information message. The frequency list keeps them whole.
void CutChosenWordsForDrawing(Quillmark& q);

// The note of words cut for drawing: `count` words, the first of them `first`
// as it was before the cut. Shown by the callers that cut words.
void NoteWordsCutForDrawing(Quillmark& q, int count, const QString& first);

} // namespace qm
