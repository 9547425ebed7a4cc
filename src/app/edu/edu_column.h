#pragma once

// The left-hand column of the educational layout: the mask library as
// thumbnails with their scroll bar, " No shape", "Save my shape", and the
// buttons that show its three panels (size and shape, colours, own words) in
// the tool window.

class QWidget;

namespace qm {

class ControlBinder;
class Quillmark;

// Builds the column (object name "EduTab"), bound to `q`. Never null.
QWidget* createEduColumn(Quillmark& q, ControlBinder& binder, QWidget* parent);

} // namespace qm
