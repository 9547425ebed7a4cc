#pragma once

// The pupils' own words: up to 50 rows of the grid "My words for the tagloom"
// (EduStringGrid), each a word and a whole number that sets its size. With
// " Use my own words for the tagloom" checked, the Start command places these
// words instead of the text's, repeated to fill 250 entries, each repetition a
// little smaller.

#include <QString>

#include <vector>

namespace qm {

class Grid;
class Quillmark;

// The rows of the own-words grid.
inline constexpr int kOwnWordRows = 50;
// The entries the own words are repeated into.
inline constexpr int kOwnWordEntries = 250;

struct OwnWord {
    QString word;
    int value = 0;
};

// The usable rows of the grid, rows 1 to 50 in order: a row needs a word
// (column 1, taken as it stands) and a value (column 2) that is a whole number
// in the 32-bit range; other rows are left out.
std::vector<OwnWord> CollectOwnWords(const Grid& grid);

struct OwnWordEntry {
    QString word;
    int value = 0;
    int size = 0; // points, a multiple of 5
};

// The 250 entries (index 0 is entry 1) of the own words at the font size slider
// position `fontSizePosition`. The words repeat in their order; a word of
// value v in round c is reduced by t = round(c / (250 / i) × (v − a)) and gets
// 5 × round((v − t) / b × P) points, where i is the number of words, a the
// smallest value (at most 10000), b the largest (at least 0) and P the slider
// position. Needs at least one word and b > 0 (see CheckOwnWords).
std::vector<OwnWordEntry> OwnWordEntries(const std::vector<OwnWord>& words, int fontSizePosition);

enum class OwnWordsProblem {
    None,
    NoUsableRow,     // no row holds both a word and a whole number
    NoPositiveValue, // the largest value is 0 or less: there is no size to scale to
};

OwnWordsProblem CheckOwnWords(const std::vector<OwnWord>& words);

// True when the grid's own words can make a picture; otherwise shows a warning
// that says what is missing and returns false.
bool OwnWordsUsable(Quillmark& q);

// Takes the own words into the chosen words: ChosenWords (entries 1 to 250),
// OwnWordSizes, UniqueWordCount (250) and the overview grid (word, value, size);
// ChosenCounts stays as it was. The font size slider EduFontSizeBar gives P.
// Returns false, changing nothing, when the words are not usable (the caller
// checks with OwnWordsUsable first).
bool TakeOwnWords(Quillmark& q);

// Fills rows 1 to 50 of the own-words grid from a text file of lines
// "word<TAB>value" (line n is row n; the value is everything after the first
// tab, so a line without a tab or with a second tab is a row the grid skips),
// and clears the rows after it. False with a reason when the file cannot be
// read or holds more than 50 lines.
bool ReadOwnWordsFile(Quillmark& q, const QString& path, QString* error);

} // namespace qm
