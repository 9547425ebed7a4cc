#pragma once

// The "Mask" tab: the mask editor's drawing surface over its tools - "Draw"
// and "Erase", the band selector MaskDuoPanel ("Mask 1", "Mask 2"), the pen
// thickness with its label, "Reset mask" and the zoom shown.

#include <QWidget>

class QLabel;

namespace qm {

class ControlBinder;
class MaskCanvas;
class Quillmark;

class MaskEditorPage : public QWidget {
    Q_OBJECT
public:
    MaskEditorPage(Quillmark& q, ControlBinder& binder, QWidget* parent = nullptr);

    MaskCanvas* canvas() const { return m_canvas; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* buildTools(ControlBinder& binder);

    Quillmark& m_q;
    MaskCanvas* m_canvas;
    QLabel* m_penLabel = nullptr;
    QLabel* m_zoomLabel = nullptr;
};

} // namespace qm
