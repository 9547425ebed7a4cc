#pragma once

// Looking at a finished picture word by word: the inspection box that names
// the word under the mouse, the recolouring of the word last picked, and the
// edit panel that holds the colour strip.

#include <QPoint>
#include <QPointF>
#include <QSize>
#include <QString>

#include <cstdint>

namespace qm {

class Quillmark;
class Control;

// The picture position under viewer point (x, y): (x + scroll − offset) / zoom × 100
// on each axis, where scroll is the view's scroll position, offset the left or
// top of the picture in the view (when it is smaller than the view), all in
// viewer pixels, and zoomPercent the zoom (100 = one picture pixel per viewer pixel).
QPointF ViewerToImage(double x, double y, double scrollX, double scrollY, double offsetX, double offsetY,
                      double zoomPercent);

// The top-left corner, in viewer pixels, of an inspection box of `box` size for
// mouse point (x, y) in a viewer of `viewer` size: it opens above the mouse in
// the lowest third of the viewer and left of it in the rightmost third, else
// below and right of it.
QPoint PlaceInspectionBox(int x, int y, QSize box, QSize viewer);

// What the inspection box shows.
struct Inspection {
    bool done = false; // false when there were no placed words (nothing changed)
    int word = 0;      // the word number read from WordIndexMap (may be out of range)
    QString label;     // the text of FactLbl
    QSize boxSize;     // the box, sized to the label's text, pixels
};

// The word under picture point (imageX, imageY) (picture pixels, as ViewerToImage
// gives them): sets FactLbl to "  <size> pt: <word>    " or "   . . .    ". While
// FactBox is visible PickedWord becomes the word number and EditLbl shows a
// valid word. Does nothing without placed words.
Inspection InspectWordAt(Quillmark& q, double imageX, double imageY);

// Draws the picked word over itself in `colour` (RGB, red in the low byte) on
// the viewer's picture and keeps the colour in its entry. Does nothing without
// a finished picture, while RedrawBusy is set, with "Use colors from picture",
// or when PickedWord is not a placed word. True when the word was recoloured.
bool RecolourPickedWord(Quillmark& q, std::uint32_t colour);

// Handler of EditBtn: shows or hides the edit panel, and the redraw button with it.
void ShowEditPanel(Quillmark& q, Control* sender = nullptr);

} // namespace qm
