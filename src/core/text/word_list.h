#pragma once

#include <QString>

namespace qm {

class Quillmark;
class Grid;

// Builds FrequencyList from the overview grid (" Use edited values") or from
// SourceLines, then finishes it (UniqueWordCount, AmountBar's maximum, labels).
// WordListReady tells whether any word was found; with no word the warning was shown.
void BuildWordList(Quillmark& q);
// The word list of one custom word repeated WordAmount times (" Use custom").
void BuildCustomWordList(Quillmark& q);
// Fills ChosenWords, ChosenCounts and EditedSizes from the top of FrequencyList,
// applies exclusions and inversion, and refills the overview grid.
void SelectChosenWords(Quillmark& q);
// Writes every chosen word backwards with a random count from 10 to 61.
void InvertChosenWords(Quillmark& q);
// Shows FrequencyList in the frequency grid, then sorts it by word length.
void FillFrequencyGrid(Quillmark& q);
// Sorts the data rows of a grid ascending by one column (1 or higher): column 1 by
// its text without case, the others by their whole-number value; rows with equal
// keys keep their order. Column 0 is renumbered 1, 2, 3, ...
void SortGridByColumn(Grid& grid, int column);

// The menu item "Override amount": flips its check mark and resets AmountBar's maximum.
void ToggleIncreaseAmount(Quillmark& q);
// A key released in the overview grid: the next run takes the edited values.
void OverviewGridKeyUp(Quillmark& q);
// A click on a header cell of the frequency grid: sorts by that column (1 or higher).
void FreqGridHeaderClick(Quillmark& q, int column);

// One line of FrequencyList: the count with at least eight digits (clamped to
// 0..99,999,999 so that it always has eight), a blank, then the word.
QString frequencyLine(int count, const QString& word);
// The count of a FrequencyList line (characters 1 to 8).
int frequencyLineCount(const QString& line);
// The word of a FrequencyList line (from character 10 on).
QString frequencyLineWord(const QString& line);

} // namespace qm
