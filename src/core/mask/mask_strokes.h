#pragma once

// Strokes for the mask editor written as text, so that a hand-drawn mask can be
// made and checked without a mouse. One stroke a line:
//   draw|erase 1|2 THICKNESS x1,y1 x2,y2 ...
// "draw" or "erase" picks the pen, 1 or 2 the band ("Mask 1" or "Mask 2"),
// THICKNESS the pen width (10 to 100, as PenThickBar), then at least two points
// in pixels of the editor's picture. Blank lines and lines starting with "#"
// are skipped.

#include <QPoint>
#include <QString>

#include <optional>
#include <vector>

namespace qm {

class Quillmark;

struct MaskStroke {
    bool erase = false;
    int band = 1;       // 1 or 2
    int thickness = 50; // pixels
    std::vector<QPoint> points;
};

// The strokes of `text`, or nothing with "line N: reason" in *error.
std::optional<std::vector<MaskStroke>> ParseMaskStrokes(const QString& text, QString* error);

// Draws each stroke as a person would: sets the pen and band buttons and the
// pen thickness, presses at the first point, moves through the others and
// releases. So every stroke selects the editor's mask and saves it.
void DrawMaskStrokes(Quillmark& q, const std::vector<MaskStroke>& strokes);

} // namespace qm
