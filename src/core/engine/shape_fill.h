#pragma once

// "Fill the shape": three settings of the placement that make the words fill
// the free part of the mask. Each is off in the design, so a run without them
// places exactly as before.
//   Fit to shape (CBFitShape): the base font size is chosen from the free area
//     of the grid and the chosen words' areas, up or down, keeping the sizes'
//     proportions.
//   Search the whole shape (CBWholeShape): the spiral skips positions off the
//     canvas and ends only after a whole ring lies off it; a word it does not
//     place is then tried at every grid position, nearest the centre first.
//   Shrink to fit (CBShrinkFit): a word that finds no place is tried again
//     smaller, in steps, down to the smallest size (MinSizeBar), and never ends
//     larger than a word that was larger before.

#include "core/engine/free_rect_index.h"
#include "core/engine/occupancy_index.h"

#include <QPoint>

#include <optional>
#include <vector>

namespace qm {

class Quillmark;

struct FillSettings {
    bool fit = false;
    bool wholeShape = false;
    bool shrink = false;
    int minSizePt = 0;
};

FillSettings ReadFillSettings(const Quillmark& q);

// The base font size at which the chosen words' footprints (their text boxes
// as ink with the footprint's margin around it) cover the grid's free cells
// about as densely as the placement packs them, less densely for a few large
// words, and no chosen word is longer than the longest stretch of free cells.
// The sizes keep their proportions. At least 1.
int FitBaseFontSize(Quillmark& q);

// Puts the words of PlacementOrder in the order of their font sizes, largest
// first, keeping the order by area among equal sizes: with shrinking, a word
// is then never shrunk below a word placed after it that was smaller. Sizes
// drawn at random are left in their order.
void OrderLargestFirst(Quillmark& q);

// The sizes to try for a word drawn at `sizePt`: the size itself, then, when
// shrinking, smaller sizes in steps of about 15 % down to `minSizePt` (a word
// already at or below it is tried at its own size only).
std::vector<int> ShrinkSizes(int sizePt, int minSizePt, bool shrink);

// Keeps the order of sizes when words shrink: a word may not end larger than
// a word of the same or a larger size ended.
class SizeCeiling {
public:
    void clear() { m_shrunk.clear(); }
    // The largest size a word computed at `sizePt` may take.
    int capFor(int sizePt) const;
    // A word computed at `sizePt` was placed at `placedPt`.
    void placed(int sizePt, int placedPt);

private:
    struct Shrunk {
        int sizePt;
        int placedPt;
    };
    std::vector<Shrunk> m_shrunk;
};

// A place found for a footprint: the trial bitmap's centre on the canvas, and
// the grid offset of the footprint's top-left cell.
struct GapPlace {
    QPoint centre;
    int dx = 0;
    int dy = 0;
};

// The footprint's fitting place among every grid position at which its trial
// bitmap (bitmapWidth x bitmapHeight pixels) lies on the canvas, nearest the
// canvas centre (measured in the spiral's rings) first; nothing when it fits
// nowhere. Positions are first narrowed to those where the footprint's solid
// core lies on free cells.
std::optional<GapPlace> SearchGaps(const Quillmark& q, const OccupancyIndex& index, FreeRectIndex& rects,
                                   const std::vector<FootprintRun>& runs, int bitmapWidth, int bitmapHeight);

// True when the footprint's solid core is already known to fit nowhere, so
// that no search can place it.
bool KnownNotToFit(const FreeRectIndex& rects, const std::vector<FootprintRun>& runs);

} // namespace qm
