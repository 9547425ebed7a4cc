#pragma once

#include "core/text/word_tally.h"

#include <QString>
#include <QStringList>

namespace qm {

// The words of a text as it was read, kept for the runs that follow. A run
// turns its special characters into blanks, and that only cuts words into
// pieces: its count can be made from the distinct words read, a few thousand,
// instead of from every word of the text again.
struct WordsAsRead {
    QStringList lines; // the lines counted, as they were before they were readied
    int minLength = 0;
    WordSpelling spelling = WordSpelling::AsWritten;
    WordTally words;       // of each line up to its first colon
    WordTally afterColons; // of the rest of each line that has a colon
};

// Counts into `words` (empty) the words of `lines` readied with the
// characters `madeBlank` turned into blanks, at least `minLength` long, as
// AnalyseSourceLines would count them: the same entries with the same counts
// and spellings. False, with nothing counted, when `read` cannot tell them:
// other lines, another spelling, a smaller minimum length (or none), or an ASCII letter
// made blank (its case may have been changed in the words read).
bool CountFromWordsAsRead(const WordsAsRead& read, const QStringList& lines, const QString& madeBlank, int minLength,
                          WordSpelling spelling, WordTally& words);

} // namespace qm
