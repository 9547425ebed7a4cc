#pragma once

// "Fill the shape": three settings of the placement that make the words fill
// the free part of the mask. Each is off in the design, so a run without them
// places exactly as before.
//   Fit to shape (CBFitShape): the base font size is chosen from the free area
//     of the grid and the footprints of the chosen words, up or down, keeping
//     the sizes' proportions.
//   Search the whole shape (CBWholeShape): instead of the spiral, which ends at
//     its first position off the canvas and walks in steps of many cells, every
//     grid position on the canvas is a place, nearest the centre first in the
//     spiral's rings, up to the last ring; the smaller words (the last part of
//     the placement order) take a place drawn at random among all the places
//     where they fit, so that they reach every part of the shape.
//   Shrink to fit (CBShrinkFit): a word that finds no place is tried again
//     smaller, in steps, down to the smallest size (MinSizeBar). The headline
//     words (at least half as large as the largest) are placed first, largest
//     first, and no word ends larger than a word computed at the same or a
//     larger size, placed before it, ended: the largest words stay the largest.

#include "core/engine/free_rect_index.h"
#include "core/engine/occupancy_index.h"

#include <QPoint>

#include <functional>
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

// The size the fit's steps settle at from `start`. Each step function gives
// the size a step from its argument goes to: first up to four cheap
// estimated steps, then up to three measured ones. Steps that go back and
// forth between two sizes end at the smaller; when a measured step lowered a
// size by more than a point, the sizes in between that a measured step keeps
// are taken, the largest of them. Each size is measured at most once.
int SettleSize(int start, const std::function<int(int)>& estimatedStep, const std::function<int(int)>& measuredStep);

// The sizes to try for a word drawn at `sizePt`: the size itself, then, when
// shrinking, smaller sizes in steps of about 15 % down to `minSizePt` (a word
// already at or below it is tried at its own size only).
std::vector<int> ShrinkSizes(int sizePt, int minSizePt, bool shrink);

// Puts the headline words, those at least half as large as the largest, at
// the front of PlacementOrder in the order of their sizes, largest first; the
// other words follow in their order by area. Shrinking then keeps the order
// of the headline words' sizes, and no other word ends larger than one of
// them. Sizes drawn at random are left in their order.
void OrderHeadlinesFirst(Quillmark& q);

// Keeps the order of sizes when words shrink: a word may not end larger than
// a word computed at the same or a larger size ended.
class SizeCeiling {
public:
    void clear() { m_placed.clear(); }
    // The largest size a word computed at `sizePt` may take.
    int capFor(int sizePt) const;
    // A word computed at `sizePt` was placed at `placedPt`.
    void placed(int sizePt, int placedPt);

private:
    struct Placed {
        int sizePt;
        int placedPt;
    };
    std::vector<Placed> m_placed; // the words placed smaller than computed
};

// A place found for a footprint: the trial bitmap's centre on the canvas, and
// the grid offset of the footprint's top-left cell.
struct GapPlace {
    QPoint centre;
    int dx = 0;
    int dy = 0;
};

enum class GapOrder { NearestCentre, AtRandom };

// The footprint's fitting place among every grid position at which its trial
// bitmap (bitmapWidth x bitmapHeight pixels) lies on the canvas: nearest the
// canvas centre (in the spiral's rings) first, or one drawn at random
// (Random of the program's generator) among the places where its solid core
// lies on free cells; nothing when it fits nowhere, at once when its solid
// core is already known to fit nowhere.
std::optional<GapPlace> SearchGaps(Quillmark& q, const OccupancyIndex& index, FreeRectIndex& rects,
                                   const std::vector<FootprintRun>& runs, int bitmapWidth, int bitmapHeight,
                                   GapOrder order);

} // namespace qm
