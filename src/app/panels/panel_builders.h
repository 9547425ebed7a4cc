#pragma once

// The builders of the single panels; tool_panels.cpp picks one by ToolPanel.
// Each returns a new widget named after its design panel, bound to `q`.

class QWidget;

namespace qm {

class ControlBinder;
class Quillmark;

QWidget* buildShapePanel(Quillmark& q, ControlBinder& binder, QWidget* parent);
QWidget* buildColourPanel(Quillmark& q, ControlBinder& binder, QWidget* parent);
QWidget* buildPicturePanel(Quillmark& q, ControlBinder& binder, QWidget* parent);
QWidget* buildVideoPanel(Quillmark& q, ControlBinder& binder, QWidget* parent);
QWidget* buildExtraPanel(Quillmark& q, ControlBinder& binder, QWidget* parent);
QWidget* buildBendPanel(Quillmark& q, ControlBinder& binder, QWidget* parent);
QWidget* buildSupersizePanel(Quillmark& q, ControlBinder& binder, QWidget* parent);
QWidget* buildPreferencesPanel(Quillmark& q, ControlBinder& binder, QWidget* parent);
QWidget* buildEduShapePanel(Quillmark& q, ControlBinder& binder, QWidget* parent);
QWidget* buildEduColourPanel(Quillmark& q, ControlBinder& binder, QWidget* parent);
QWidget* buildEduTextPanel(Quillmark& q, ControlBinder& binder, QWidget* parent);

} // namespace qm
