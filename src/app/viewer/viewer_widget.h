#pragma once

// The picture viewer: shows the Tagloom at a zoom in percent, pans with the
// mouse, and in Ctrl mode lets the mouse draw a selection rectangle instead.

#include <QGraphicsView>
#include <QImage>

class QGraphicsPixmapItem;

namespace qm {

class ViewerWidget : public QGraphicsView {
    Q_OBJECT
public:
    explicit ViewerWidget(QWidget* parent = nullptr);

    // Shows `picture` (a null image clears the view).
    void setPicture(const QImage& picture);
    const QImage& picture() const { return m_picture; }
    // Zoom in percent: 100 shows one picture pixel per logical pixel.
    void setZoomPercent(int percent);
    int zoomPercent() const { return m_zoom; }
    // The area the picture is shown in, in logical pixels.
    QSize clientSize() const;

    // Ctrl mode: mouse drags draw a selection (cross cursor); otherwise they pan (hand).
    void setCtrlMode(bool on);
    bool ctrlMode() const { return m_ctrlMode; }
    // Ends any drag or selection in progress.
    void endMouseMode();

signals:
    // The mouse moved over the viewer; `picturePoint` in picture pixels.
    void mouseMoved(QPoint picturePoint, QPoint viewportPoint);
    // A selection was drawn in Ctrl mode and the mouse released; picture pixels.
    void selectionDrawn(QRect area);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void applyCursor();

    QImage m_picture;
    QGraphicsPixmapItem* m_item;
    int m_zoom = 100;
    bool m_ctrlMode = false;
    QRect m_selection; // the last rubber band, in viewport pixels
};

} // namespace qm
