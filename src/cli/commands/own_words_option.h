#pragma once

// --own-words FILE.tsv: the pupils' own words of the educational layout, read
// into the own-words grid, with " Use my own words for the tagloom" checked.

#include <QString>

namespace qm {
class Quillmark;
}

namespace qm::cli {

// Fills the own-words grid from `path` (one row a line, "word<TAB>value", at
// most 50) and checks CBUseEduText. False after printing the reason.
bool useOwnWordsFile(Quillmark& q, const QString& path);

// The help lines of the option.
QString ownWordsOptionHelp();

} // namespace qm::cli
