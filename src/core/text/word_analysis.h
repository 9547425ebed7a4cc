#pragma once

#include "platform/ascii_case.h"

#include <QString>

#include <algorithm>

namespace qm {

class Quillmark;
class WordTally;
enum class WordSpelling;

// The characters removed from the text at a run: the checked special-character
// groups, then the free group, without blanks (and without colons in a data text).
QString CollectSpecialCharacters(const Quillmark& q);
// Decides whether SourceLines is a frequency data text and removes empty lines
// (all of them in a data text, only the leading ones in a plain text); sets
// IsDataText, TextDirty and TypePanel.
void DetectTextType(Quillmark& q);

// The text part and the count of one line of a data text.
struct DataLine {
    QString text;  // the line up to its first colon, followed by one blank
    int count = 0; // the number after the colon; 0 when it is not a whole number
};
// Splits a line at its first colon. Without a colon the whole line is the text
// part and the count is 0.
DataLine SplitDataLine(const QString& line);

// True when `text` is a whole number in the 32-bit range: optional leading
// blanks, an optional sign and decimal digits, nothing after them.
bool parseWholeNumber(QStringView text, int* value);

// Readies SourceLines for AnalyseSourceLines: during a run the special
// characters become blanks; each pair of blanks becomes one (a single pass,
// so three blanks become two). Lines without either are left alone.
void PrepareSourceLines(Quillmark& q);

// Splits and filters the words of SourceLines: a plain text's words are
// counted into `words` (the words of each line up to its first colon), a data
// text's lines go into FrequencyList (unsorted; finishing is left to the
// caller). Returns the number of accepted word occurrences. With
// `afterColons`, the rest of a plain text's lines, after their first colon,
// is counted there (and not in the number returned).
int AnalyseSourceLines(Quillmark& q, int minLength, WordTally& words, WordTally* afterColons = nullptr);
// How the words are spelt in the count: the case mode of the analysis.
WordSpelling SpellingOf(const Quillmark& q);
// The characters PrepareSourceLines turns into blanks: a run's special
// characters during a run, none otherwise.
QString CharactersMadeBlank(const Quillmark& q);

// Fills UsedChars with one line holding every distinct character of SourceLines
// in code order (line feeds left out).
void AnalyseEachCharacter(Quillmark& q);
// "Analyse each character": rereads CurrentTextFile, then AnalyseEachCharacter.
void EachCharacterCommand(Quillmark& q);
// The transfer button: copies UsedChars into the free group Except5.
void TransferUsedCharacters(Quillmark& q);

// Three-way comparison of the program's word and frequency lists: ASCII letters
// compared without case, everything else by UTF-16 code.
// Kept inline: the sort of a long token list spends most of its time here.
inline int compareListText(const QString& a, const QString& b)
{
    const QChar* x = a.constData();
    const QChar* y = b.constData();
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        if (x[i] == y[i])
            continue;
        const char16_t lx = asciiLowerChar(x[i]).unicode();
        const char16_t ly = asciiLowerChar(y[i]).unicode();
        if (lx != ly)
            return lx < ly ? -1 : 1;
    }
    if (a.size() == b.size())
        return 0;
    return a.size() < b.size() ? -1 : 1;
}

} // namespace qm
