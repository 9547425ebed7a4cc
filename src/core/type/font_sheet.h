#pragma once

// The font sample sheet ("Print font examples"): every font of FontsBox with
// its name and a line of sample characters, four columns on one JPEG picture.

#include <QImage>
#include <QPoint>
#include <QStringList>

namespace qm {

class Quillmark;
class Control;

// Width of the sample sheet in pixels.
inline constexpr int kFontSheetWidth = 4843;

// Height of the sheet for `fonts` fonts: round(fonts × 80 / 20 / 25.4 × 300) pixels.
int FontSheetHeight(int fonts);

// Top-left corner (pixels) of the name of font `index` (0-based, list order) on a
// sheet of `fonts` fonts: the fonts fill four columns one after the other.
QPoint FontSheetPosition(int index, int fonts);

// The white sheet with each of `names` written in its own font at `size` points.
QImage MakeFontSheet(const QStringList& names, int size);

// Handler of FontBtn: asks for a file name through the picture save dialog and
// writes the sheet of FontsBox as JPEG (quality 80, 150 dpi). Cancel writes
// nothing; a missing folder gives the error box.
void PrintFontExamples(Quillmark& q, Control* sender = nullptr);

} // namespace qm
