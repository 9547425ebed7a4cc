#pragma once

// The picture size, the reduced mask and the occupancy grid: one pixel per
// cell of CellSize x CellSize canvas pixels, opaque black where a word may not
// go (outside the mask's free band, or already covered by a word).

#include <QImage>
#include <QSize>
#include <QString>

#include <cstdint>

namespace qm {

class Quillmark;

constexpr std::uint32_t kBlockedCell = 0xFF000000u; // opaque black
constexpr std::uint32_t kFreeCell = 0xFFFFFFFFu;    // opaque white

// The landscape paper picture for unit row 0 ("Metric") or 1 ("ANSI") and
// canvas size position 1 to 8 (clamped), in pixels.
QSize PaperSize(int unitRow, int canvasSizePosition);

// The factor by which the mask is shrunk before the grid is made; at least 1.
int ComputeMaskReduction(int baseFontSize, int sizeRangePosition, int canvasSizePosition, int densityPosition);

// The grid cell edge in canvas pixels for a base font size and a QualityBox
// entry (0 "Automatic" follows the font size; 1 to 5 give 5 down to 1).
int GridCellSize(int baseFontSize, int qualityEntry);

// Sizes the picture, sets FontFactor, MaskReduction and BackgroundColour and
// reduces the chosen mask into MaskBitmap. Throws std::runtime_error when the
// mask picture cannot be read.
void PrepareCanvas(Quillmark& q);

// Starts CanvasBitmap: the previous "Mask 1" picture from WorkFolder for a
// "Mask 2" or continuation run, else the background colour. Throws
// std::runtime_error when that picture is missing or unreadable.
void StartCanvas(Quillmark& q);

// The work picture a "Mask 1" run leaves for a later "Mask 2" run.
QString WorkPictureFile(const Quillmark& q);

// Writes `picture` as the bitmap `path` in WorkFolder. False with the reason
// (naming the file); an older copy is removed then, so that no later run takes
// the picture of an earlier one for this one.
bool SaveWorkBitmap(const QString& path, const QImage& picture, QString* error);

// Nearest-pixel scaling to w x h (each at least 1); every pixel of the result
// is opaque.
QImage ResampleBitmap(const QImage& bitmap, int w, int h);

// Gives MaskBitmap the canvas proportions by adding opaque black bands.
void LetterboxMask(Quillmark& q);

// Turns MaskBitmap a quarter turn counter-clockwise inside its own frame and
// blacks out the columns left and right of the centre band as wide as its height.
void RotatePaper(Quillmark& q);

// Sets CellSize, rotates the paper when asked, builds or merges the grid and
// copies it into WordIndexMap (the preamble of the placement).
void SetGridParameters(Quillmark& q);

// OccupancyGrid from MaskBitmap: free where the mask's red lies in the chosen
// band, all free without a mask.
void BuildOccupancyGrid(Quillmark& q);

// Frees the grid cells where MaskBitmap is not pure black (continuation runs).
void MergeMaskIntoGrid(Quillmark& q);

// Percentage of grid cells whose colour (without alpha) is not black, rounded.
int FreeAreaPercent(const Quillmark& q);

// Refreshes the byte grid of the placement from OccupancyGrid.
void SyncGridCells(Quillmark& q);

} // namespace qm
