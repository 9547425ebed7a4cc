#pragma once

#include <QWidget>

namespace qm {

class ControlBinder;
class HsvBox;

// A hue, saturation and value picker over an HsvBox model: a square of
// saturation (left to right) and value (bottom to top) for the current hue, and
// a hue strip below it. Pressing or dragging in either sets the model, whose
// handler runs on every change; the marks follow the model.
class HsvPicker : public QWidget {
    Q_OBJECT
public:
    HsvPicker(HsvBox& model, ControlBinder& binder, QWidget* parent);
    QSize sizeHint() const override { return {150, 110}; }
    QSize minimumSizeHint() const override { return {90, 70}; }

    // The square and the strip in widget pixels.
    QRect squareRect() const;
    QRect hueRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    enum class Drag { None, Square, Hue };
    void pick(const QPoint& at);
    HsvBox& m_model;
    Drag m_drag = Drag::None;
};

} // namespace qm
