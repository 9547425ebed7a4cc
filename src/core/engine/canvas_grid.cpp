/*
 * Prepares the ground for placing words: the canvas picture and a coarser grid that says which
 * cells are free. PrepareCanvas comes first, as it settles the canvas size and the reduced mask;
 * StartCanvas then makes or reloads the picture, and SetGridParameters turns the mask into the
 * grid. All of them pass their results on through the fields of Quillmark. The grid exists as an
 * image, OccupancyGrid, and as bytes, GridCells, and the two are brought into step after each
 * build or merge here.
 */
#include "core/engine/canvas_grid.h"

#include "platform/resampling.h"

#include "core/colour/word_colour.h"
#include "core/mask/mask_library.h"
#include "core/state/quillmark.h"
#include "platform/picture_files.h"
#include "platform/rounding.h"

#include <QFile>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

namespace qm {

namespace {

// Paper widths and heights in pixels: a picture of canvas size p is
// kPaper[row][p] wide and kPaper[row][p - 1] high.
constexpr int kPaper[2][9] = {
    {618, 877, 1236, 1754, 2480, 3508, 4961, 7024, 9930},
    {638, 825, 1275, 1650, 2550, 3300, 5100, 6600, 10200},
};

// Both tests are needed: PrepareCanvas leaves MaskBitmap alone when there is no mask, so a bitmap
// from an earlier run may still be there while the list stands at entry 0.
bool maskChosen(const Quillmark& q)
{
    return q.MaskBox.itemIndex() > 0 && !q.MaskBitmap.isNull();
}

// The red bands in which a mask pixel leaves its cell free.
bool freeRed(int red, bool mask1)
{
    return mask1 ? red >= 186 : (red >= 76 && red <= 174);
}

// Divides by CellSize, which must already be set and at least 1. A canvas of 1236 × 877 with cells
// of 5 pixels gives 247 × 175 cells.
QSize gridSize(const Quillmark& q)
{
    return {std::max(1, roundEven(static_cast<double>(q.CanvasWidth) / q.CellSize)),
            std::max(1, roundEven(static_cast<double>(q.CanvasHeight) / q.CellSize))};
}

} // namespace

// The position is held at 1 or more because the height is read one column to the left. Position 2
// in row 0 gives 1236 × 877.
QSize PaperSize(int unitRow, int canvasSizePosition)
{
    const int row = std::clamp(unitRow, 0, 1);
    const int p = std::clamp(canvasSizePosition, 1, 8);
    return {kPaper[row][p], kPaper[row][p - 1]};
}

// Example: base size 48, size range 2, canvas position 1 and density 50 give 9.05 × 48 / 54 =
// 8.04, so 8. At canvas position 3 the scale doubles this to 16, and the cap 48 / 4 = 12 applies.
// The cap comes after the lower limit of 2, so a base size of 4 still ends at 1.
int ComputeMaskReduction(int baseFontSize, int sizeRangePosition, int canvasSizePosition, int densityPosition)
{
    const double size = (sizeRangePosition + 2.5) * 12;
    const double scale = std::pow(2.0, (canvasSizePosition - 1) / 2.0);
    const double paperFactor = 17.15 - 0.162 * densityPosition;
    const int r = std::max(2, roundEven(scale * paperFactor * baseFontSize / size));
    // A base size of 2 or less would make the cap 0: keep at least 1.
    return std::max(1, std::min(r, roundEven(baseFontSize / 4.0)));
}

// Quality entries 1 to 5 give cells of 5 down to 1 pixels, and higher ones stay at 1. Without a
// chosen quality the cell grows with the font: 112 / 24 gives 4 in whole numbers.
int GridCellSize(int baseFontSize, int qualityEntry)
{
    if (qualityEntry > 0)
        return std::max(1, 6 - qualityEntry);
    return std::max(1, baseFontSize / 24);
}

QString WorkPictureFile(const Quillmark& q)
{
    return q.folders.WorkFolder + QStringLiteral("/lumo32~.bmp");
}

bool SaveWorkBitmap(const QString& path, const QImage& picture, QString* error)
{
    const WriteResult written = writeScratchBmp(path, picture);
    if (written.ok())
        return true;
    // A partly written file must not stay behind: StartCanvas would load the work picture as if it
    // were whole, whereas a missing one makes it stop with an error.
    QFile::remove(path);
    *error = written.error;
    return false;
}

QImage ResampleBitmap(const QImage& bitmap, int w, int h)
{
    // A missing mask picture gives a grid without free cells.
    QImage out = resampleNearest(bitmap, std::max(1, w), std::max(1, h));
    if (out.isNull()) {
        out = QImage(std::max(1, w), std::max(1, h), QImage::Format_ARGB32);
        out.fill(kBlockedCell);
    }
    return out;
}

// Widens or heightens the mask's frame to the canvas proportions without scaling the mask; the
// added margins are blocked. A 400 × 400 mask for a 1280 × 720 canvas gets a frame 711 wide and is
// drawn from x = 156. An empty mask is left as it is.
void LetterboxMask(Quillmark& q)
{
    const int w = q.MaskBitmap.width();
    const int h = q.MaskBitmap.height();
    if (w <= 0 || h <= 0)
        return;
    const double canvasRatio = static_cast<double>(q.CanvasWidth) / q.CanvasHeight;
    QImage framed;
    QPoint at;
    if (static_cast<double>(w) / h >= canvasRatio) {
        const int nh = std::max(1, roundEven(static_cast<double>(w) * q.CanvasHeight / q.CanvasWidth));
        framed = QImage(w, nh, QImage::Format_ARGB32);
        at = QPoint(0, roundEven((nh - h) / 2.0));
    } else {
        const int nw = std::max(1, roundEven(static_cast<double>(h) * q.CanvasWidth / q.CanvasHeight));
        framed = QImage(nw, h, QImage::Format_ARGB32);
        at = QPoint(roundEven((nw - w) / 2.0), 0);
    }
    framed.fill(kBlockedCell);
    QPainter p(&framed);
    // Source mode copies the mask's pixels as they are, where the default mode would blend
    // transparent ones with the blocked fill.
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(at, q.MaskBitmap);
    p.end();
    q.MaskBitmap = framed;
}

// The size rules run from weakest to strongest: paper, video frame, picture, mask layer. The last
// two change only the height, working from the width reached so far. Throws when a mask is chosen
// but its picture is empty.
void PrepareCanvas(Quillmark& q)
{
    q.FontFactor = static_cast<float>(q.FontSizeBar.position()) / 20.0f;
    const QSize paper = PaperSize(q.CBMetric.itemIndex(), q.CanvasSizeBar.position());
    q.CanvasWidth = paper.width();
    q.CanvasHeight = paper.height();
    // A video is made at its frame size, so that frames and picture match.
    if (q.CBShuffle.checked()) {
        q.CanvasWidth = q.VideoWidth;
        q.CanvasHeight = q.VideoHeight;
    }
    // Example: a width of 1236 with a 400 × 300 picture gives a height of 927.
    if (q.PictureBox.checked() && q.PictureWidth > 0)
        q.CanvasHeight = std::max(1, roundEven(static_cast<double>(q.CanvasWidth) * q.PictureHeight / q.PictureWidth));
    // A layered mask gives the canvas the proportions of its mask layer.
    if (q.LayeredMaskOn && q.LayerMask.width() > 0) {
        const QImage& layer = q.LayerMask;
        q.CanvasHeight = std::max(1, roundEven(static_cast<double>(layer.height()) / layer.width() * q.CanvasWidth));
    }
    q.MaskReduction = ComputeMaskReduction(q.BaseFontSize, q.SizeRangeBar.position(), q.CanvasSizeBar.position(),
                                           q.DensityBar.position());
    ChooseBackgroundColour(q, false);

    if (q.MaskIndex <= 0)
        return; // no mask: MaskBitmap stays as it is and the grid will be all free
    // MaskIndex counts from 1, so entry k reads name k − 1. An index of MaskCount or above stands
    // for the picture in the mask editor.
    if (q.MaskIndex < q.MaskCount) {
        const QString name = q.MaskNames.value(q.MaskIndex - 1);
        q.MaskBitmap = LoadMaskPicture(q, q.folders.MasksFolder + u'/' + name + QStringLiteral(".jpg"));
    } else {
        q.MaskBitmap = q.MaskImgView.image().convertToFormat(QImage::Format_ARGB32);
    }
    // Replaces the mask loaded above, but only when some mask entry is chosen, since index 0 has
    // already returned.
    if (q.CBAsMask.checked())
        q.MaskBitmap = q.RunMode == 1 ? q.EdgeMask : q.ShapeMask;
    if (q.MaskBitmap.isNull())
        throw std::runtime_error("the mask picture is empty");
    // Must come before the resampling, which stretches the mask to the canvas proportions and
    // would distort it.
    if (q.CBShuffle.checked())
        LetterboxMask(q);
    q.MaskBitmap = ResampleBitmap(q.MaskBitmap, roundEven(static_cast<double>(q.CanvasWidth) / q.MaskReduction),
                                  roundEven(static_cast<double>(q.CanvasHeight) / q.MaskReduction));
}

// A continuing run draws on the saved work picture at its own size; other runs start from a plain
// background of CanvasWidth × CanvasHeight. Throws when the work picture cannot be loaded.
void StartCanvas(Quillmark& q)
{
    const bool continuing = (q.FirstLayerSaved && q.RBMask2.checked()) || q.RunMode == 2;
    if (continuing) {
        QImage base(WorkPictureFile(q), "BMP");
        if (base.isNull())
            throw std::runtime_error("the picture of the previous run is missing");
        q.CanvasBitmap = base.convertToFormat(QImage::Format_ARGB32);
    } else {
        q.CanvasBitmap = QImage(q.CanvasWidth, q.CanvasHeight, QImage::Format_ARGB32);
        q.CanvasBitmap.fill(ToArgb(q.BackgroundColour));
    }
    // The picture layer is the ground the words stand on; where it is
    // transparent the background colour shows. A continuing run keeps the
    // picture of the run before, which already stands on it.
    if (!continuing && q.LayeredMaskOn && !q.LayeredPicture.empty() && !q.LayeredPicture.front().isNull()) {
        QPainter painter(&q.CanvasBitmap);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(q.CanvasBitmap.rect(), q.LayeredPicture.front());
    }
}

// Turns the mask a quarter counterclockwise inside a frame of unchanged size. A 300 × 200 mask
// becomes 200 wide and 300 high: it fills columns 50 to 249, and 50 rows are lost at the top and
// at the bottom.
void RotatePaper(Quillmark& q)
{
    // This refers to MaskBitmap itself, so the result is built in a separate image and stored only
    // at the end.
    const QImage& src = q.MaskBitmap;
    const int w = src.width();
    const int h = src.height();
    if (w <= 0 || h <= 0)
        return;
    QImage out(w, h, QImage::Format_ARGB32);
    out.fill(kBlockedCell);
    // The turned picture is h wide and w high; its pixel (rx, ry) is source
    // pixel (w - 1 - ry, rx). It is centred in the old frame.
    const int ox = roundEven((w - h) / 2.0);
    const int oy = roundEven((h - w) / 2.0);
    for (int y = 0; y < h; ++y) {
        const int ry = y - oy;
        if (ry < 0 || ry >= w)
            continue;
        auto* dst = reinterpret_cast<std::uint32_t*>(out.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const int rx = x - ox;
            if (rx < 0 || rx >= h)
                continue;
            dst[x] = reinterpret_cast<const std::uint32_t*>(src.constScanLine(rx))[w - 1 - ry];
        }
    }
    // For a mask at least as high as wide the limits clamp to 0 and w, and both fills below are
    // empty.
    const int left = std::clamp(roundEven((w - h) / 2.0), 0, w);
    const int right = std::clamp(roundEven((w + h) / 2.0), 0, w);
    for (int y = 0; y < h; ++y) {
        auto* dst = reinterpret_cast<std::uint32_t*>(out.scanLine(y));
        std::fill(dst, dst + left, kBlockedCell);
        std::fill(dst + right, dst + w, kBlockedCell);
    }
    q.MaskBitmap = out;
}

// Has to run after each change to OccupancyGrid, or GridCells describes the old state. Cell (x, y)
// is at y × GridWidth + x; only the exact blocked colour gives 1, and every other colour counts as
// free.
void SyncGridCells(Quillmark& q)
{
    q.GridWidth = q.OccupancyGrid.width();
    q.GridHeight = q.OccupancyGrid.height();
    q.GridCells.assign(static_cast<size_t>(q.GridWidth) * q.GridHeight, 0);
    for (int y = 0; y < q.GridHeight; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(q.OccupancyGrid.constScanLine(y));
        std::uint8_t* cells = q.GridCells.data() + static_cast<size_t>(y) * q.GridWidth;
        for (int x = 0; x < q.GridWidth; ++x)
            cells[x] = row[x] == kBlockedCell ? 1 : 0;
    }
}

void BuildOccupancyGrid(Quillmark& q)
{
    const QSize size = gridSize(q);
    if (!maskChosen(q)) {
        q.OccupancyGrid = QImage(size, QImage::Format_ARGB32);
        q.OccupancyGrid.fill(kFreeCell);
    } else {
        q.OccupancyGrid = ResampleBitmap(q.MaskBitmap, size.width(), size.height());
        // The radio button picks which red band is free. Reds below 76 and from 175 to 185 are
        // blocked with either choice.
        const bool mask1 = q.RBMask1.checked();
        for (int y = 0; y < size.height(); ++y) {
            auto* row = reinterpret_cast<std::uint32_t*>(q.OccupancyGrid.scanLine(y));
            for (int x = 0; x < size.width(); ++x)
                row[x] = freeRed(static_cast<int>((row[x] >> 16) & 0xFF), mask1) ? kFreeCell : kBlockedCell;
        }
    }
    SyncGridCells(q);
}

// Opens further cells in the existing grid: a mask pixel that is not black frees its cell, and a
// black one leaves the cell as it was. So cells taken by earlier words stay taken outside the new
// mask. Here any colour but black counts, not the red bands, and alpha is ignored.
void MergeMaskIntoGrid(Quillmark& q)
{
    const QSize size = gridSize(q);
    // Cells of a grid of another size do not line up with the mask, so the grid is built from
    // scratch.
    if (q.OccupancyGrid.size() != size) {
        BuildOccupancyGrid(q);
        return;
    }
    if (!q.MaskBitmap.isNull()) {
        const QImage mask = ResampleBitmap(q.MaskBitmap, size.width(), size.height());
        for (int y = 0; y < size.height(); ++y) {
            const auto* src = reinterpret_cast<const std::uint32_t*>(mask.constScanLine(y));
            auto* row = reinterpret_cast<std::uint32_t*>(q.OccupancyGrid.scanLine(y));
            for (int x = 0; x < size.width(); ++x)
                if ((src[x] & 0xFFFFFFu) != 0)
                    row[x] = kFreeCell;
        }
    }
    SyncGridCells(q);
}

void SetGridParameters(Quillmark& q)
{
    // The cell size comes first because the grid size is derived from it, and the turn must
    // precede the build or merge, which read MaskBitmap.
    q.CellSize = GridCellSize(q.BaseFontSize, q.QualityBox.itemIndex());
    if (q.CBRotate.checked())
        RotatePaper(q);
    if (q.RunMode == 1)
        BuildOccupancyGrid(q);
    else
        MergeMaskIntoGrid(q);
    // copy() makes a separate image, so later writes to either one do not reach the other.
    q.WordIndexMap = q.OccupancyGrid.copy();
}

// Counts each cell that is not black, whatever its colour, and rounds to a whole percentage: 1
// free cell of 3 gives 33. A grid without cells gives 0 instead of a division by zero.
int FreeAreaPercent(const Quillmark& q)
{
    const QImage& g = q.OccupancyGrid;
    const long long cells = static_cast<long long>(g.width()) * g.height();
    if (cells == 0)
        return 0;
    long long free = 0;
    for (int y = 0; y < g.height(); ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(g.constScanLine(y));
        for (int x = 0; x < g.width(); ++x)
            free += (row[x] & 0xFFFFFFu) != 0 ? 1 : 0;
    }
    return roundEven(100.0 * static_cast<double>(free) / static_cast<double>(cells));
}

} // namespace qm
