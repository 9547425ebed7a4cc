#pragma once

#include <QString>

namespace qm {

class Quillmark;

// The frequency file of a supersize text: the extension replaced by "_Freq.txt".
QString superOutputPath(const QString& superFile);
// Counts every word of SuperFile into its "_Freq.txt" file ("word: count" per
// line, lower-cased words in ascending order), logging to SuperListBox. The file
// is read in pieces, so memory follows the number of distinct words, not the size
// of the file. False when stopped (SuperRunning cleared), when the file cannot be
// read or the output cannot be written (the reason was shown); nothing is
// written then.
bool ProcessSuperFile(Quillmark& q);
// The Start button of the supersize page: a stop request while running,
// otherwise processes SuperFile and optionally opens the result.
void AnalyseSuperFile(Quillmark& q);
// "Open supersize file": chooses SuperFile with the open dialog.
void SuperTextFile(Quillmark& q);
// Appends a log line: the time "hh:mm:ss", two blanks, the text.
void superLog(Quillmark& q, const QString& text);

} // namespace qm
