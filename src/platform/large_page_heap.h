#pragma once

// The heap on large pages. A picture's run touches some 30 MB of fresh memory
// (the text, its lines and counts, the canvas, the mask, the grids), and every
// 4 KB page of it costs a page fault on first touch: on a virtual machine a
// fault takes microseconds, so a novel's picture spent a sixth of its time in
// them. Grown in one large step and marked for transparent huge pages, the
// heap takes a fault per 2 MB instead where the system allows it.

namespace qm {

// Call once, first thing in main: before the program allocates much, and
// while no other thread runs (it moves the heap's end itself). Blocks
// of up to 32 MB then come from the heap (whose freed memory is used again)
// instead of a mapping each (whose pages fault afresh each time); the heap
// grows 64 MB at a time, which costs address space, not memory, until used.
// Where transparent huge pages are off it changes nothing else.
void UseLargePagesForHeap();

} // namespace qm
