#pragma once

class QString;

namespace qm {

class Quillmark;
class Grid;

// Builds FrequencyList from the overview grid (" Use edited values") or from
// SourceLines, then finishes it (UniqueWordCount, AmountBar's maximum, labels).
// WordListReady tells whether any word was found.
void BuildWordList(Quillmark& q);
// The word list of one custom word repeated WordAmount times (" Use custom").
void BuildCustomWordList(Quillmark& q);
// Fills ChosenWords, ChosenCounts and EditedSizes from the top of FrequencyList,
// applies exclusions and inversion, and refills the overview grid.
void SelectChosenWords(Quillmark& q);
// Shows FrequencyList in the frequency grid.
void FillFrequencyGrid(Quillmark& q);
// Sorts the data rows of a grid ascending by one column.
void SortGridByColumn(Grid& grid, int column);

} // namespace qm
