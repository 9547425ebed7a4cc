/*
 * Shows the mask picture, fitted to the view or at a chosen zoom, and passes mouse events on to
 * the mask editor as picture pixels. Painting and the mouse conversion share pictureOffset and
 * zoomPercent, so that a stroke lands on the pixel seen under the cursor. The canvas keeps no copy
 * of the picture: it reads MaskImgView each time it needs it. A change of zoom or picture first
 * refreshes the scroll bars, whose values pictureOffset reads, and then repaints.
 */
#include "app/mask/mask_canvas.h"

#include "app/binding/control_binder.h"
#include "app/mask/mask_cursors.h"
#include "app/viewer/zoom_math.h"
#include "core/mask/mask_editor.h"
#include "core/mask/mask_frame.h"
#include "core/state/quillmark.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace qm {

namespace {

// Limits for a chosen zoom, in percent. A fitted picture may lie outside them, since zoomPercent
// returns the fit unclamped.
constexpr double kMinZoom = 5.0;
constexpr double kMaxZoom = 800.0;
constexpr double kWheelStep = 1.25; // one notch of the wheel with Ctrl

} // namespace

MaskCanvas::MaskCanvas(Quillmark& q, ControlBinder& binder, QWidget* parent) : QAbstractScrollArea(parent), m_q(q)
{
    setObjectName(QStringLiteral("MaskImgView"));
    setFrameShape(QFrame::StyledPanel);
    viewport()->setBackgroundRole(QPalette::Dark);
    viewport()->setAutoFillBackground(true);
    viewport()->setMouseTracking(false);
    // The tooltip and enabled state follow the model; a new picture repaints.
    binder.bindLook(this, q.MaskImgView);
    binder.onChange(q.MaskImgView, this, [this] {
        updateScrollBars();
        viewport()->update();
        // A picture of another size (a layered mask) changes the fitting zoom.
        if (m_fit)
            emit zoomChanged(int(std::lround(zoomPercent())));
    });
    for (Control* pen : {static_cast<Control*>(&q.CBPen), static_cast<Control*>(&q.CBErase)})
        binder.onChange(*pen, this, [this] { applyCursor(); });
    applyCursor();
}

QSize MaskCanvas::pictureSize() const
{
    const QImage& picture = m_q.MaskImgView.image();
    // Before anything was drawn the editor holds the black frame.
    return picture.isNull() ? QSize(kMaskFrameWidth, kMaskFrameHeight) : picture.size();
}

double MaskCanvas::zoomPercent() const
{
    if (!m_fit)
        return m_zoom;
    // Worked out anew on each call, so the fit follows the viewport and the picture without a
    // stored value. A ratio of 0 is answered with 100, which keeps a zero zoom from the callers.
    const double ratio = FitZoomRatio(pictureSize(), viewport()->size());
    return ratio > 0 ? ratio * 100.0 : 100.0;
}

void MaskCanvas::setZoomPercent(double percent)
{
    // With a fit of 40, asking for 30 or 0 turns fitting on, and asking for 50 turns it off.
    // m_zoom is set in both cases but read only when not fitting.
    const double fit = FitZoomRatio(pictureSize(), viewport()->size()) * 100.0;
    // Zooming out below the fit goes back to fitting, which follows the window.
    m_fit = percent <= 0 || percent <= fit;
    m_zoom = std::clamp(percent, kMinZoom, kMaxZoom);
    updateScrollBars();
    viewport()->update();
    emit zoomChanged(int(std::lround(zoomPercent())));
}

QPointF MaskCanvas::pictureOffset() const
{
    const double zoom = zoomPercent() / 100.0;
    const QSizeF shown(pictureSize().width() * zoom, pictureSize().height() * zoom);
    const QSize view = viewport()->size();
    // A picture smaller than the view stands in its middle; a larger one scrolls.
    const double x =
        shown.width() < view.width() ? (view.width() - shown.width()) / 2.0 : -double(horizontalScrollBar()->value());
    const double y =
        shown.height() < view.height() ? (view.height() - shown.height()) / 2.0 : -double(verticalScrollBar()->value());
    // Centring can give half pixels: 500 shown in a view of 801 gives 150.5, which becomes 150.
    return {std::floor(x), std::floor(y)};
}

QPoint MaskCanvas::picturePoint(QPointF viewportPoint) const
{
    return MaskViewToPicture(viewportPoint, pictureOffset(), zoomPercent());
}

void MaskCanvas::updateScrollBars()
{
    const double zoom = zoomPercent() / 100.0;
    // Rounded up so that a last, partly covered pixel can still be scrolled to. A picture 1000
    // wide at 125 percent takes 1250; in a view of 800 the bar runs from 0 to 450.
    const QSize shown(int(std::ceil(pictureSize().width() * zoom)), int(std::ceil(pictureSize().height() * zoom)));
    const QSize view = viewport()->size();
    horizontalScrollBar()->setRange(0, std::max(0, shown.width() - view.width()));
    verticalScrollBar()->setRange(0, std::max(0, shown.height() - view.height()));
    horizontalScrollBar()->setPageStep(view.width());
    verticalScrollBar()->setPageStep(view.height());
}

void MaskCanvas::applyCursor()
{
    m_eraser = m_q.CBErase.checked();
    viewport()->setCursor(m_eraser ? EraserCursor() : PencilCursor());
}

void MaskCanvas::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    const double zoom = zoomPercent() / 100.0;
    const QRectF target(pictureOffset(), QSizeF(pictureSize()) * zoom);
    const QImage& picture = m_q.MaskImgView.image();
    if (picture.isNull()) {
        painter.fillRect(target, Qt::black);
        return;
    }
    // Below full size the picture is smoothed; above it the pixels show.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, zoom < 1.0);
    painter.drawImage(target, picture);
}

void MaskCanvas::resizeEvent(QResizeEvent* event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollBars();
    // A chosen zoom does not depend on the viewport's size, so only the fitted one has a new value
    // to announce.
    if (m_fit)
        emit zoomChanged(int(std::lround(zoomPercent())));
}

void MaskCanvas::mousePressEvent(QMouseEvent* event)
{
    MaskViewMouseDown(m_q, picturePoint(event->position()));
    event->accept();
}

void MaskCanvas::mouseMoveEvent(QMouseEvent* event)
{
    MaskViewMouseMove(m_q, picturePoint(event->position()));
    event->accept();
}

void MaskCanvas::mouseReleaseEvent(QMouseEvent* event)
{
    MaskViewMouseUp(m_q);
    event->accept();
}

void MaskCanvas::wheelEvent(QWheelEvent* event)
{
    if (!(event->modifiers() & Qt::ControlModifier)) {
        QAbstractScrollArea::wheelEvent(event);
        return;
    }
    // Integer division drops part notches: a delta of 60 gives 0 and leaves the zoom alone. Two
    // notches up from 40 percent give 40 x 1.25 x 1.25 = 62.5.
    const int notches = event->angleDelta().y() / 120;
    if (notches != 0)
        setZoomPercent(zoomPercent() * std::pow(kWheelStep, notches));
    event->accept();
}

void MaskCanvas::scrollContentsBy(int, int)
{
    viewport()->update();
}

} // namespace qm
