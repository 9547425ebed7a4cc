#pragma once

// The drawing surface of the "Mask" tab (MaskImgView): shows the editor's
// picture fitted to the view, or at a zoom chosen with Ctrl and the mouse
// wheel, and turns mouse presses, moves and releases into strokes of the
// core's mask editor. The cursor is the pencil while drawing and the eraser
// while erasing (also while Shift is held).

#include <QAbstractScrollArea>
#include <QImage>

namespace qm {

class ControlBinder;
class Quillmark;

class MaskCanvas : public QAbstractScrollArea {
    Q_OBJECT
public:
    MaskCanvas(Quillmark& q, ControlBinder& binder, QWidget* parent = nullptr);

    // The zoom in percent at which the picture is shown.
    double zoomPercent() const;
    // True while the picture is fitted to the view (the default).
    bool fitting() const { return m_fit; }
    // Shows the picture at `percent` (5 to 800); 0 fits it to the view again.
    void setZoomPercent(double percent);
    // Where the picture's top left pixel lies in the viewport, in logical pixels.
    QPointF pictureOffset() const;
    // The picture pixel under a viewport point.
    QPoint picturePoint(QPointF viewportPoint) const;
    // True while the eraser cursor is shown.
    bool showsEraser() const { return m_eraser; }

signals:
    void zoomChanged(int percent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    QSize pictureSize() const;
    void updateScrollBars();
    void applyCursor();

    Quillmark& m_q;
    double m_zoom = 100.0; // percent, when not fitting
    bool m_fit = true;
    bool m_eraser = false;
};

} // namespace qm
