/*
 * Shows the picture as one pixmap in a graphics scene whose coordinates are picture pixels, so
 * mapToScene() alone undoes both zoom and scrolling. Ctrl mode selects between Qt's rubber band
 * and its hand drag. During a band drag the last band is kept in m_selection, and the release
 * turns it into a picture area for selectionDrawn.
 */
#include "app/viewer/viewer_widget.h"

#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QMouseEvent>

namespace qm {

ViewerWidget::ViewerWidget(QWidget* parent) : QGraphicsView(parent), m_item(new QGraphicsPixmapItem)
{
    setObjectName(QStringLiteral("Viewer"));
    // The view does not take ownership of a scene set on it, so the scene gets the view as its
    // parent; the scene in turn owns the item.
    setScene(new QGraphicsScene(this));
    scene()->addItem(m_item);
    setFrameShape(QFrame::StyledPanel);
    setAlignment(Qt::AlignCenter);
    setTransformationAnchor(QGraphicsView::AnchorViewCenter);
    setResizeAnchor(QGraphicsView::AnchorViewCenter);
    // Moves must arrive without a pressed button too, or mouseMoved would be silent while the user
    // only points.
    setMouseTracking(true);
    setBackgroundRole(QPalette::Button);
    setBackgroundBrush(palette().button());
    connect(this, &QGraphicsView::rubberBandChanged, this, [this](QRect band, QPointF, QPointF) {
        // Qt reports a null band when the drag ends; skipping it keeps the last real one for the
        // release.
        if (!band.isNull())
            m_selection = band;
    });
    applyCursor();
}

void ViewerWidget::setPicture(const QImage& picture)
{
    m_picture = picture;
    m_item->setPixmap(QPixmap::fromImage(picture));
    // Pictures are shown pixel for pixel: smooth scaling only when zoomed out.
    m_item->setTransformationMode(m_zoom < 100 ? Qt::SmoothTransformation : Qt::FastTransformation);
    scene()->setSceneRect(QRectF(QPointF(0, 0), QSizeF(picture.size())));
}

void ViewerWidget::setZoomPercent(int percent)
{
    // The picture point in the middle of the view stays there: a zoom keeps the
    // centre, not the top left corner.
    const QPointF centre = mapToScene(viewport()->rect().center());
    m_zoom = percent;
    const double scale = percent / 100.0;
    setTransform(QTransform::fromScale(scale, scale));
    centerOn(centre);
    m_item->setTransformationMode(percent < 100 ? Qt::SmoothTransformation : Qt::FastTransformation);
}

QSize ViewerWidget::clientSize() const
{
    return viewport()->size();
}

void ViewerWidget::setCtrlMode(bool on)
{
    if (m_ctrlMode == on)
        return;
    m_ctrlMode = on;
    applyCursor();
}

void ViewerWidget::endMouseMode()
{
    // Going through NoDrag drops a rubber band in progress; applyCursor() then restores the drag
    // mode that fits m_ctrlMode.
    setDragMode(QGraphicsView::NoDrag);
    applyCursor();
}

void ViewerWidget::applyCursor()
{
    setDragMode(m_ctrlMode ? QGraphicsView::RubberBandDrag : QGraphicsView::ScrollHandDrag);
    // Set after the drag mode, because changing that mode also changes the viewport's cursor.
    viewport()->setCursor(m_ctrlMode ? Qt::CrossCursor : Qt::OpenHandCursor);
}

void ViewerWidget::mousePressEvent(QMouseEvent* event)
{
    // A click without a drag thus leaves no band, and the release emits nothing.
    m_selection = QRect();
    QGraphicsView::mousePressEvent(event);
}

void ViewerWidget::mouseMoveEvent(QMouseEvent* event)
{
    emit mouseMoved(mapToScene(event->position().toPoint()).toPoint(), event->position().toPoint());
    QGraphicsView::mouseMoveEvent(event);
}

void ViewerWidget::mouseReleaseEvent(QMouseEvent* event)
{
    const QRect band = m_selection;
    QGraphicsView::mouseReleaseEvent(event);
    if (m_ctrlMode && !band.isNull()) {
        // Example: at 200 percent a band of 100 x 60 viewport pixels covers 50 x 30 picture
        // pixels. Parts beyond the picture are cut off, and a band wholly outside it is dropped.
        const QRect area = mapToScene(band).boundingRect().toRect().intersected(m_picture.rect());
        if (!area.isEmpty())
            emit selectionDrawn(area);
    }
    m_selection = QRect();
    applyCursor();
}

void ViewerWidget::changeEvent(QEvent* event)
{
    // The brush is a copy of the palette's colour, so it has to be fetched again when the palette
    // changes.
    if (event->type() == QEvent::PaletteChange)
        setBackgroundBrush(palette().button());
    QGraphicsView::changeEvent(event);
}

} // namespace qm
