#pragma once

#include "core/engine/drawing_font.h"
#include "core/engine/placed_word.h"

#include <QImage>
#include <QPoint>

#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace qm {

// The one undo step of the viewer: its picture (and word index map) before a
// selection fill added a word, captioned with that word. `placedCount` is PlacedCount right after
// the fill, so a step that no longer belongs to the list is recognised.
struct ViewerUndoStep {
    bool valid = false;
    QImage picture;
    QImage wordIndexMap; // WordIndexMap before the fill marked the word
    QString caption;
    int placedCount = 0;
};

// The picture being built and the placement's rasters.
struct EngineState {
    QImage CanvasBitmap; // Format_ARGB32
    int CanvasWidth = 877;
    int CanvasHeight = 618;
    float FontFactor = 0.5f; // FontSizeBar / 20
    int MaskReduction = 8;
    QImage MaskBitmap;               // working copy of the mask picture
    int CellSize = 2;                // edge of one grid cell in canvas pixels
    QImage OccupancyGrid;            // one pixel per cell: opaque black blocked, else free
    QImage WordIndexMap;             // word numbers of the placed words per cell
    int BaseFontSize = 56;           // points, from FontSizeBox
    std::vector<int> PlacementOrder; // 1-based indexes into ChosenWords

    std::vector<TPlaced> PlacedWords; // 1-based; empty when nothing was placed
    int PlacedCount = 0;
    std::vector<TPlaced> BentChars; // 1-based
    int BentCharCount = 0;
    int BentCharTotal = 0;

    // The current fonts of CanvasBitmap and of the trial bitmap WordBitmap.
    DrawingFont CanvasFont;
    DrawingFont WordFont;
    QImage WordBitmap; // the word being tried: opaque white, ink not white
    // Set when WordBitmap holds a bent word: its drawing origin from the bitmap's centre.
    std::optional<QPoint> WordBendOffset;

    // The occupancy grid as one byte per cell (1 blocked, 0 free), kept in step
    // with OccupancyGrid for the placement's inner loop.
    std::vector<std::uint8_t> GridCells;
    int GridWidth = 0;
    int GridHeight = 0;

    // Why the last run's canvas preparation or placement stopped (empty when it
    // completed); the Start command itself shows nothing.
    QString LastRunError;

    // The placed word last found under the mouse while the inspection box was
    // shown (0 when none); the recolouring from the colour strip acts on it.
    int PickedWord = 0;
    ViewerUndoStep ViewerUndo;
};

} // namespace qm
