#include "app/mask/mask_cursors.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace qm {

namespace {

constexpr int kSize = 32;

// Draws a tool lying at 45 degrees, its working end at the lower left corner:
// `body` and `end` are the colours of its shaft and of that end.
QPixmap toolPixmap(const QColor& body, const QColor& end, bool pointed)
{
    QPixmap pixmap(kSize, kSize);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(2, kSize - 2);
    p.rotate(-45);
    const QPen outline(Qt::black, 1.5);
    const double length = 36;
    const double width = pointed ? 8 : 12;
    const double tip = pointed ? 9 : 11;
    // The end that touches the picture.
    QPainterPath front;
    if (pointed) {
        front.moveTo(0, 0);
        front.lineTo(tip, -width / 2);
        front.lineTo(tip, width / 2);
        front.closeSubpath();
    } else {
        front.addRect(0, -width / 2, tip, width);
    }
    p.setPen(outline);
    p.setBrush(end);
    p.drawPath(front);
    p.setBrush(body);
    p.drawRect(QRectF(tip, -width / 2, length - tip, width));
    if (pointed) {
        p.setBrush(Qt::black);
        p.drawEllipse(QPointF(1.5, 0), 1.5, 1.5);
    }
    return pixmap;
}

} // namespace

QCursor PencilCursor()
{
    const QPixmap pixmap = toolPixmap(QColor(250, 200, 40), QColor(235, 205, 160), true);
    return QCursor(pixmap, 1, kSize - 2);
}

QCursor EraserCursor()
{
    const QPixmap pixmap = toolPixmap(QColor(70, 110, 200), QColor(245, 150, 170), false);
    return QCursor(pixmap, 3, kSize - 4);
}

} // namespace qm
