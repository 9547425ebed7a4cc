#pragma once

#include <QPoint>
#include <QPointF>

namespace qm {

class Quillmark;
class Control;

// The most undo steps the mask editor keeps.
constexpr int kMaskUndoDepth = 10;

// The picture pixel under a mouse point of the editor's view: the view shows the
// picture from `viewOffset` at `zoomPercent`.
QPoint MaskViewToPicture(QPointF mouse, QPointF viewOffset, double zoomPercent);

// A press on the editor at picture point `at`: selects and applies the editor's
// entry of MaskBox, saves an undo step and starts a stroke there.
void MaskViewMouseDown(Quillmark& q, QPoint at);
// While a stroke is under way, draws a line to `at` with the pen's colour and
// PenThickBar's width, round ends and no smoothing (the bands need pure colours).
void MaskViewMouseMove(Quillmark& q, QPoint at);
// Ends the stroke: saves the editor's picture as the on-the-fly mask and shows it.
void MaskViewMouseUp(Quillmark& q);
// Ctrl+Z on the mask tab: restores the last undo step, clears the history and
// saves the on-the-fly mask. Does nothing without an undo step.
void UndoMaskStroke(Quillmark& q);

// Handler of CBPen, CBErase, RBMask1 and RBMask2: white draws the "Mask 1"
// area, grey (128, 128, 128) the "Mask 2" area, black erases.
void SetDrawMode(Quillmark& q, Control* sender = nullptr);

// Handler of ResetMaskBtn: the editor's picture becomes black and is the new
// on-the-fly mask and MaskBitmap. MaskIndex is kept.
void ResetMaskBtnClick(Quillmark& q, Control* sender = nullptr);

// Double-click on the thumbnail: brings the selected mask into the editor,
// fitted into the mask frame (black when no mask is selected).
void MaskImg32DblClick(Quillmark& q);

} // namespace qm
