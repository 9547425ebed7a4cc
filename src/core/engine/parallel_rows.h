#pragma once

// Work on the rows of a grid shared with a second thread. The search for a
// word's place works out every place of a window, row by row, and the rows do
// not depend on each other: on a machine with more than one core, a helper
// thread takes blocks of rows of a large window while the calling thread
// takes the others. What each row gets is the same whoever works it out, so
// the pictures do not depend on it.

#include <functional>

namespace qm {

// Calls work(first, last) for blocks of rows covering [0, rows), each row
// once; returns when all are done. `weight` is the work of a row in rough
// units (say, words tested): a small job, a one-core machine, or a call while
// the helper is busy runs every row on the calling thread. `work` must be
// safe to call from two threads at once for different rows.
void ForRowBlocks(int rows, long long weight, const std::function<void(int first, int last)>& work);

} // namespace qm
