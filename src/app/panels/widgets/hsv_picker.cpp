/*
 * Draws a saturation and value square with a hue strip below it, and turns mouse positions in
 * either into HSV values for the model. A press fixes which of the two parts is dragged, and pick
 * keeps to that part until the release. Positions are computed from squareRect and hueRect in both
 * painting and picking, so the marks and the mouse agree. The picker stores no colour: pick sets
 * the model, and the change callback repaints.
 */
#include "app/panels/widgets/hsv_picker.h"

#include "app/binding/control_binder.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace qm {

namespace {

constexpr int kHueStripHeight = 14;
constexpr int kGap = 4;
constexpr int kMaxSaturation = 99; // the model's saturation and value run 0..99
constexpr int kMaxHue = 359;

// Maps a pixel offset to 0..maximum so that the first pixel gives 0 and the last gives the
// maximum: in a width of 150, offset 75 becomes 75 * 99 / 149 = 49. The clamp holds drags outside
// the widget at the ends, and a length of 1 or less returns early to avoid dividing by zero.
int scaled(int offset, int length, int maximum)
{
    if (length <= 1)
        return 0;
    return std::clamp(offset * maximum / (length - 1), 0, maximum);
}

} // namespace

HsvPicker::HsvPicker(HsvBox& model, ControlBinder& binder, QWidget* parent) : QWidget(parent), m_model(model)
{
    setObjectName(model.name());
    setCursor(Qt::CrossCursor);
    binder.bindLook(this, model);
    binder.onChange(model, this, [this] { update(); });
}

QRect HsvPicker::squareRect() const
{
    // At least one row is kept, so a very low widget still has a square, which may then overlap
    // the strip.
    return QRect(0, 0, width(), std::max(1, height() - kHueStripHeight - kGap));
}

QRect HsvPicker::hueRect() const
{
    return QRect(0, height() - kHueStripHeight, width(), kHueStripHeight);
}

void HsvPicker::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect sq = squareRect();
    QImage square(sq.size(), QImage::Format_RGB32);
    for (int y = 0; y < sq.height(); ++y) {
        // Rows count downwards but value grows upwards, so the top row is 99 and the bottom row 0.
        const int value = kMaxSaturation - scaled(y, sq.height(), kMaxSaturation);
        auto* line = reinterpret_cast<QRgb*>(square.scanLine(y));
        for (int x = 0; x < sq.width(); ++x)
            line[x] = QColor::fromHsv(m_model.hue(), scaled(x, sq.width(), kMaxSaturation) * 255 / kMaxSaturation,
                                      value * 255 / kMaxSaturation)
                          .rgb();
    }
    p.drawImage(sq.topLeft(), square);

    const QRect hr = hueRect();
    for (int x = 0; x < hr.width(); ++x) {
        p.setPen(QColor::fromHsv(scaled(x, hr.width(), kMaxHue), 255, 255));
        p.drawLine(hr.left() + x, hr.top(), hr.left() + x, hr.bottom());
    }

    // Marks: a ring at the saturation and value, a bar at the hue.
    const int mx = m_model.saturation() * (sq.width() - 1) / kMaxSaturation;
    // The reverse of scaled(), flipped like the rows. Both directions round down, so a mark can
    // sit a little before the clicked pixel: offset 75 of 150 gives saturation 49, drawn at 49 *
    // 149 / 99 = 73.
    const int my = (kMaxSaturation - m_model.value()) * (sq.height() - 1) / kMaxSaturation;
    p.setRenderHint(QPainter::Antialiasing);
    // Black on bright colours and white on dark ones keeps the ring visible. No brush is set yet,
    // so the colour shows through it.
    p.setPen(QPen(m_model.value() > 50 ? Qt::black : Qt::white, 1.5));
    p.drawEllipse(QPointF(mx, my), 4, 4);
    const int hx = hr.left() + m_model.hue() * (hr.width() - 1) / kMaxHue;
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(hx - 2, hr.top(), 4, hr.height() - 1));
}

void HsvPicker::pick(const QPoint& at)
{
    if (m_drag == Drag::Hue) {
        const QRect hr = hueRect();
        m_model.setHsv(scaled(at.x() - hr.left(), hr.width(), kMaxHue), m_model.saturation(), m_model.value());
    } else if (m_drag == Drag::Square) {
        const QRect sq = squareRect();
        m_model.setHsv(m_model.hue(), scaled(at.x() - sq.left(), sq.width(), kMaxSaturation),
                       kMaxSaturation - scaled(at.y() - sq.top(), sq.height(), kMaxSaturation));
    }
}

void HsvPicker::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !isEnabled())
        return;
    const QPoint at = event->position().toPoint();
    // The strip is tested first and wins where the two overlap; a press in the gap between them
    // picks nothing.
    m_drag = hueRect().contains(at) ? Drag::Hue : squareRect().contains(at) ? Drag::Square : Drag::None;
    pick(at);
}

void HsvPicker::mouseMoveEvent(QMouseEvent* event)
{
    // The position is not tested against the part again, so a drag may leave it and goes on with
    // clamped values.
    if (m_drag != Drag::None)
        pick(event->position().toPoint());
}

void HsvPicker::mouseReleaseEvent(QMouseEvent*)
{
    m_drag = Drag::None;
}

} // namespace qm
