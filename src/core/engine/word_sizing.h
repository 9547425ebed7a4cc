#pragma once

// Font sizes that follow a word's rank or count between the base font size and
// a smallest size derived from it, and the order in which words are placed.

#include <vector>

namespace qm {

class Quillmark;

// The size of word i (1-based index in ChosenWords) before FontFactor, in
// points, for base size `base`, SizeRangeBar position `range` and
// SizeEngineBox entry `method` (0-3 rank, 4-7 frequency, others at random).
// All arithmetic is 32-bit float. Lets pending window messages run once.
float ComputeWordSize(Quillmark& q, int base, int range, int method, int i);

// The word placed at step n (1-based) of a pass: PlacementOrder taken in
// turn, starting again from its first (largest) word after UniqueWordCount
// steps, so that an amount above the number of distinct words places the
// largest ones again; 0 past the order.
int WordAtStep(const Quillmark& q, int n);

// Fills PlacementOrder (1-based, WordAmount entries) by decreasing estimated
// area, or in list order with OptimBox "None"; returns the total area in square
// pixels (0 for "None").
long long OrderWordsByArea(Quillmark& q);

// Sorts entries 1 to n of two parallel 1-based arrays ascending by key with
// the shell sort of gaps 1, 4, 13, 40, ... (not stable).
void ShellSortByKey(std::vector<long long>& key, std::vector<int>& pay, int n);

// The font size word i is drawn with: the computed size times FontFactor,
// replaced by the edited or own-word size when those are in use.
int DrawnFontSize(const Quillmark& q, float computedSize, int i);

// The font size OrderWordsByArea measures word i in: its edited or own-word
// size when those are in use, else its computed size at BaseFontSize times
// FontFactor. Computes the size (ComputeWordSize) afresh.
int OrderingFontSize(Quillmark& q, int i);

} // namespace qm
