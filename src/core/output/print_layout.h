#pragma once

// Where a picture lands on printed paper. The whole sheet is first made as a
// "page image" in picture pixels (white paper with the picture on it), so the
// poster print only has to cut that image into n x n equal tiles and print each
// tile enlarged to a sheet of its own. Everything here works on images alone;
// the printer or PDF device that receives the tiles is print_job.h's.

#include <QImage>
#include <QPoint>
#include <QSize>

#include <vector>

namespace qm {

enum class PaperOrientation { Landscape, Portrait };

// The choices of the print options dialog (and of "quillmark-cli print").
struct PrintOptions {
    PaperOrientation orientation = PaperOrientation::Landscape;
    bool center = false; // centre the picture on the paper
    // The picture's size as a fraction of the size that just fills the paper:
    // 1 with "Page fill", else the scale bar's percentage over 100 (0.1 to 1).
    double scale = 1.0;
    int pages = 1; // n: the picture is printed on n x n sheets
};

// The sizes and offsets of one print, all in picture pixels except the
// printable area.
struct PrintPlan {
    // Printer pixels per picture pixel when the picture just fills the paper,
    // held in single precision.
    float fit = 1.0f;
    double scale = 1.0; // z: the options' scale, at most 1
    QSize pictureSize;  // the picture resized by z: round(W z) x round(H z)
    QPoint offset;      // where the resized picture's top left lies on the page image
    QSize pageSize;     // the page image: the printable area in picture pixels
    int pages = 1;      // n
    QSize tileSize;     // one sheet's part of the page image: round(U / n) x round(V / n)
};

// Plans a print of a picture of `picture` pixels on a printable area of
// `printable` printer pixels (the area as the printer reports it, already in
// the chosen orientation). Both sizes must be at least 1 x 1.
//   fit k = PH / H when PW / W > PH / H, else PW / W;
//   page image = round(PW / k) x round(PH / k);
//   centring moves the picture by half the spare room along the side that has
//   room to spare; a scale z < 1 moves it further by (1 - z) / 2 of its size,
//   so it stays centred on the place it would fill at 100 %.
PrintPlan PlanPrint(QSize picture, QSize printable, const PrintOptions& options);

// Resizes a picture to width x height with a linear (bilinear) kernel, on
// white where it is transparent: the 24-bit copy that is printed. Sizes below 1 give a null image.
QImage FastResize24(const QImage& picture, int width, int height);

// The page image of a plan: white, round(PW / k) x round(PH / k) picture
// pixels, with the resized picture drawn at the plan's offset.
QImage MakePageImage(const QImage& picture, const PrintPlan& plan);

// Cuts a page image into n x n tiles of round(U / n) x round(V / n) pixels, in
// the order they are printed: column by column from the left, from top to
// bottom within a column. Tile (c, r) holds the part from
// (round(U (c - 1) / n), round(V (r - 1) / n)) to (round(U c / n), round(V r / n)),
// stretched to the tile size where rounding makes the two differ by a pixel.
std::vector<QImage> CutSheets(const QImage& page, int pages);

} // namespace qm
