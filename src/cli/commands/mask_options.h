#pragma once

// The mask options of the render command that go beyond choosing a mask: a
// layered Photoshop file, and strokes drawn on the mask editor.

#include <QString>

namespace qm {
class Quillmark;
}

namespace qm::cli {

// Opens `path` as "Open Layered mask" does. False after the reason was printed.
bool openLayeredMaskOption(Quillmark& q, const QString& path);

// Draws the strokes of the file `path` on the selected mask, as a person
// retouches it in the mask editor: a library mask (or black, without one) is
// first brought into the editor; the editor's own mask is drawn on as it is.
// The pen and band buttons and the pen thickness are left as they were, so the
// band of the run is the one the options chose. False after printing the
// reason when the file cannot be read or parsed.
bool drawMaskStrokesOption(Quillmark& q, const QString& path);

} // namespace qm::cli
