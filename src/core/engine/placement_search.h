#pragma once

// The placement: words one at a time in the order of their area, each drawn
// into a trial bitmap, reduced to the grid cells its blurred ink covers, and
// moved along a rectangular spiral around the picture centre until those cells
// are all free. The first fitting position wins.

#include "core/engine/drawing_font.h"
#include "core/engine/word_drawing.h"

#include <QImage>
#include <QPoint>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

namespace qm {

class Quillmark;

// The walk's position in spiral units, its turning bounds and direction (1 up,
// 2 left, 3 down, 4 right).
struct SpiralState {
    int x = 0;
    int y = 0;
    int minX = -1;
    int maxX = 1;
    int minY = -1;
    int maxY = 1;
    int direction = 1;
};

// Vertical words of the fixed orientation pattern: row = ratio position div 10,
// column = running word number mod 10.
extern const std::uint8_t kOrientationPattern[10][10];

// Places the chosen words on a fresh or continued canvas and ends with FinishRun.
void PlaceWords(Quillmark& q);

// True when running word n is to be vertical.
bool ChooseOrientation(Quillmark& q, int n);

// Advances the spiral by one step and returns the canvas position in pixels
// for a step of `step` pixels on a canvasWidth x canvasHeight picture.
QPoint NextSpiralPosition(SpiralState& s, int step, int canvasWidth, int canvasHeight);

// The blur radius that keeps words apart, for a density position and cell size.
int FootprintBlurRadius(int density, int cellSize, bool antialias);

// The size of the trial bitmap of `text` at `angleDeg`: the turned text box
// with a 4 pixel margin on each side, in pixels.
QSize TrialBitmapSize(const DrawingFont& font, const QString& text, int angleDeg);

// Draws `text` straight at `angleDeg` in black, centred on `bitmap`, which
// becomes the trial bitmap's size (TrialBitmapSize) and opaque white first.
void DrawTrialWord(QImage& bitmap, const DrawingFont& font, const QString& text, int angleDeg, Antialias antialias);

enum class Blur { Apply, Deferred };

// Draws `text` at `angleDeg` into WordBitmap (opaque white, with a 4 pixel
// margin) in WordFont, then blurs it by the footprint radius; with
// Blur::Deferred the blur is left to BuildBlurredFootprint. With BendBox
// checked the word is drawn bent (font `fontIndex`) and cut to its ink, and
// WordBendOffset says where its origin lies; otherwise WordBendOffset is empty.
void RenderWordBitmap(Quillmark& q, const QString& text, int angleDeg, int fontIndex, Blur blur = Blur::Apply);

// The cells of c x c pixel blocks of `wordBitmap` that hold a pixel other than
// opaque white, row by row; blocks touching the right or bottom edge are left out.
std::vector<QPoint> BuildFootprint(const QImage& wordBitmap, int cellSize);

// The footprint BuildFootprint would give after a stack blur of `radius`,
// taken from the unblurred bitmap. `scratch` is reused between calls.
std::vector<QPoint> BuildBlurredFootprint(const QImage& wordBitmap, int cellSize, int radius,
                                          std::vector<std::int32_t>& scratch);

// The status text of the placed-words count.
QString PlacedWordsText(int placed, int amount);

// The base font size of the next "Force 100%" pass after a pass that placed
// `placedInPass` of `wordAmount` words at `base`: lowered by the placed share,
// at least by `largestFactor`, down to 12 points, never above `base`.
int NextPassBaseFontSize(int base, int wordAmount, int placedInPass, double largestFactor = 0.975);

// The base font size of the pass after "Force 100%" pass number `pass` (from
// 0) left words out: NextPassBaseFontSize, but with a size fitted to the
// shape a larger first step, at least a point a pass, and nothing when the
// size cannot go lower.
std::optional<int> FurtherPassBaseFontSize(int base, int wordAmount, int placedInPass, bool fitted, int pass);

} // namespace qm
