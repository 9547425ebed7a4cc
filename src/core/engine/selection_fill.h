#pragma once

// Filling a rectangle selected on the finished picture with the word that fits
// it best. Seeds spread over the selection each grow a rectangle until every
// side has crossed a little ink; the largest of these free rectangles gets
// the chosen word whose proportions come closest to the selection's, at the
// largest size that fits. The word goes on the viewer's picture only, with an
// undo step.

#include <QImage>
#include <QPoint>
#include <QRect>

#include <cstdint>
#include <vector>

namespace qm {

class Quillmark;

// The seeds of a w × h selection (pixels, both at least 1): s columns and t
// rows of cells, with a seed at every inner lattice point (i / s × w, k / t × h)
// for i = 1 .. s − 1, k = 1 .. t − 1, in that order (i outer), rounded.
std::vector<QPoint> SeedLattice(int w, int h);

// The free rectangle grown from `seed` in `picture` (any format): each side
// moves outward until the pixels it has crossed hold 10 or more ink pixels
// (pixels other than `background`, an RGB colour value), then steps back one
// pixel; a side that meets the picture's border stops one pixel inside it.
// left/top/right/bottom are the final side positions, in picture pixels.
struct GrownRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    long long area() const { return static_cast<long long>(right - left) * (bottom - top); }
};
GrownRect GrowFreeRectangle(const QImage& picture, QPoint seed, std::uint32_t background);

// What a fill did.
enum class FillResult {
    Filled,      // a word was drawn, appended to PlacedWords and an undo step kept
    TooSmall,    // the selection or its largest free rectangle was too small (messages 43 shown)
    NoSize,      // no size of 4 points or more fits: nothing drawn
    NotPossible, // no finished picture, no chosen words, or RedrawBusy set
};

// Fills `selection` (picture pixels of the viewer's picture; clipped to it,
// corners in any order) with a word, as described above. The word is drawn on
// Viewer's picture only, appended to PlacedWords and marked in WordIndexMap;
// CanvasBitmap and OccupancyGrid stay as they are until the next redraw.
FillResult FillSelectionWithWord(Quillmark& q, QRect selection);

// Ctrl+Z on the viewer: takes back the last fill, after asking (messages 41
// and 42) when CBConfirmUndo is checked. Restores the viewer's picture before
// the fill and takes the filled word off PlacedWords; the undo step is then
// gone. When the picture was redrawn since the fill (a recolouring), the list
// without the word is redrawn in its stored colours instead. A step that no longer matches the placed-words list (a new picture was
// made since) is dropped without a change. True when something was undone.
bool UndoViewerStep(Quillmark& q);

} // namespace qm
