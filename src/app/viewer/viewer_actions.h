#pragma once

// The viewer's word commands, called by the viewer and the key rules. They
// stand between the window and the core's word inspection, selection fill and
// one-step undo, so the window does not depend on how those are built.

#include <QPoint>
#include <QRect>
#include <QString>

namespace qm {

class Quillmark;

// The text of the word inspection box for the picture point `at` (picture
// pixels from the top left); empty when there is nothing to show.
QString InspectWordText(Quillmark& q, QPoint at);

// Fills the selection `area` (picture pixels) with a word.
void FillSelection(Quillmark& q, QRect area);

// True when the viewer holds a step to undo (a word added by the selection fill).
bool ViewerHasUndoStep(const Quillmark& q);
// The caption of that step: the added word.
QString ViewerUndoCaption(const Quillmark& q);

// Ctrl+Z on the viewer tab: with " Ask for undo confirmation" ticked asks
// first (messages 41 and 42, the word in quotes); No keeps the word. Does
// nothing without a step to undo. Returns true when a step was undone.
bool ConfirmAndUndoViewer(Quillmark& q);

} // namespace qm
