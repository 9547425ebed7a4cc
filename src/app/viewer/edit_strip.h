#pragma once

// The colour strip of the viewer's edit panel: shows the strip picture of the
// core (EditImg) and, while Ctrl is held, recolours the word last picked with
// the word inspection in the colour under the mouse.

#include <QLabel>

namespace qm {

class ControlBinder;
class Quillmark;

class EditStrip : public QLabel {
    Q_OBJECT
public:
    EditStrip(Quillmark& q, ControlBinder& binder, QWidget* parent = nullptr);

protected:
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    Quillmark& m_q;
};

} // namespace qm
