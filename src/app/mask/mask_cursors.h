#pragma once

#include <QCursor>

namespace qm {

// The mask editor's cursors, drawn by the program: a pencil whose tip is the
// hot spot, and an eraser whose lower edge is.
QCursor PencilCursor();
QCursor EraserCursor();

} // namespace qm
