/*
 * Shows picture, colour and HSV models and turns mouse presses into signals or callbacks. The
 * picture label and the swatch copy their model into a pixmap or palette on each change, while the
 * HSV box keeps no copy and paints straight from the model. Dragging in the HSV box therefore
 * changes nothing on screen by itself: pickAt() passes the colour to onPick, and the repaint comes
 * when the binder reports the changed model.
 */
#include "app/colour/colour_widgets.h"

#include "app/binding/control_binder.h"
#include "core/colour/word_colour.h"
#include "core/state/controls.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace qm {

namespace {

// Width of the hue bar and the gap before it, in pixels.
constexpr int kHueBarWidth = 16;
constexpr int kHueBarGap = 4;

} // namespace

ModelImageLabel::ModelImageLabel(ImageView& model, ControlBinder& binder, QWidget* parent)
    : QLabel(parent), m_model(model)
{
    setObjectName(model.name());
    // Top left alignment and a size fixed to the picture make widget coordinates equal picture
    // pixels, which is what pressed reports.
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Registered before refresh(): showing a caption on a QLabel clears its pixmap, and the later
    // listener puts the picture back.
    binder.bindLook(this, model);
    binder.onChange(model, this, [this] { refresh(); });
    refresh();
}

void ModelImageLabel::refresh()
{
    const QImage& image = m_model.image();
    if (image.isNull()) {
        setPixmap(QPixmap());
        setFixedSize(std::max(1, m_model.designWidth()), std::max(1, m_model.designHeight()));
        return;
    }
    setPixmap(QPixmap::fromImage(image));
    setFixedSize(image.size());
}

void ModelImageLabel::mousePressEvent(QMouseEvent* event)
{
    // Taken here, so the panel behind the picture does not see the press too.
    event->accept();
    emit pressed(event->position().toPoint());
}

SwatchWidget::SwatchWidget(ColourSwatch& model, ControlBinder& binder, QWidget* parent) : QFrame(parent), m_model(model)
{
    setObjectName(model.name());
    setAutoFillBackground(true);
    binder.bindLook(this, model);
    binder.onChange(model, this, [this] { refresh(); });
    refresh();
}

void SwatchWidget::refresh()
{
    QPalette p = palette();
    // Takes effect through setAutoFillBackground(), which fills the widget with the Window role.
    p.setColor(QPalette::Window, ToQColor(m_model.colour()));
    setPalette(p);
}

void SwatchWidget::mousePressEvent(QMouseEvent* event)
{
    // Accepted for any button, so a right click does not reach the panel behind either, though
    // only the left one is reported.
    event->accept();
    if (event->button() == Qt::LeftButton)
        emit pressed();
}

HsvBoxWidget::HsvBoxWidget(HsvBox& model, ControlBinder& binder, QWidget* parent) : QWidget(parent), m_model(model)
{
    setObjectName(model.name());
    // The default target. A panel that replaces onPick must set the model itself, or the markers
    // stay where they are.
    onPick = [this](int h, int s, int v) { m_model.setHsv(h, s, v); };
    binder.bindLook(this, model);
    binder.onChange(model, this, [this] { update(); });
    setMinimumSize(60, 40);
}

QRect HsvBoxWidget::squareRect() const
{
    // A widget 130 wide gives a square of 130 - 16 - 4 = 110. Below 21 pixels the width stays at
    // 1, so the image in paintEvent() still has a column.
    return QRect(0, 0, std::max(1, width() - kHueBarWidth - kHueBarGap), height());
}

QRect HsvBoxWidget::hueRect() const
{
    return QRect(width() - kHueBarWidth, 0, kHueBarWidth, height());
}

void HsvBoxWidget::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect square = squareRect();
    QImage sv(square.size(), QImage::Format_RGB32);
    for (int y = 0; y < sv.height(); ++y)
        for (int x = 0; x < sv.width(); ++x) {
            // Scales pixels to 0..99 including both ends: in a square 110 wide, x = 0 gives 0 and
            // x = 109 gives 99. Value runs the other way, 99 at the top. The max() avoids a
            // division by zero at one pixel.
            const int s = x * 99 / std::max(1, sv.width() - 1);
            const int v = 99 - y * 99 / std::max(1, sv.height() - 1);
            sv.setPixel(x, y, ToArgb(HsvToRgb(m_model.hue(), s, v)));
        }
    p.drawImage(square.topLeft(), sv);
    const QRect bar = hueRect();
    for (int y = 0; y < bar.height(); ++y) {
        p.setPen(ToQColor(HsvToRgb(y * 359 / std::max(1, bar.height() - 1), 99, 99)));
        p.drawLine(bar.left(), y, bar.right(), y);
    }
    // Markers: a ring at the saturation and value, a line at the hue.
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(m_model.value() > 50 ? Qt::black : Qt::white, 1.5));
    p.setBrush(Qt::NoBrush);
    // The reverse of the scaling in pickAt(), apart from rounding; change both together or the
    // ring leaves the mouse.
    const QPointF at(m_model.saturation() * (square.width() - 1) / 99.0,
                     (99 - m_model.value()) * (square.height() - 1) / 99.0);
    p.drawEllipse(at, 4, 4);
    const int hueY = m_model.hue() * (bar.height() - 1) / 359;
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(bar.left(), hueY, bar.right(), hueY);
}

void HsvBoxWidget::pickAt(QPoint p)
{
    // Starting from the model's values keeps the part not being picked: the bar changes only the
    // hue, the square only saturation and value.
    int h = m_model.hue();
    int s = m_model.saturation();
    int v = m_model.value();
    if (m_onHueBar) {
        // A held drag can leave the widget, giving coordinates below 0 or past the edge; clamping
        // holds the colour at the nearest end.
        h = std::clamp(p.y() * 359 / std::max(1, height() - 1), 0, 359);
    } else {
        const QRect square = squareRect();
        s = std::clamp(p.x() * 99 / std::max(1, square.width() - 1), 0, 99);
        v = std::clamp(99 - p.y() * 99 / std::max(1, square.height() - 1), 0, 99);
    }
    if (onPick)
        onPick(h, s, v);
}

void HsvBoxWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    // Decided at the press and kept for the whole drag, so sliding off the bar still changes the
    // hue. The gap counts as the square: at width 130, x = 112 gives 101, clamped to 99.
    m_onHueBar = event->position().x() >= hueRect().left();
    if (onPress)
        onPress();
    pickAt(event->position().toPoint());
}

void HsvBoxWidget::mouseMoveEvent(QMouseEvent* event)
{
    // A move event has no button() of its own, so the held buttons are checked.
    if (event->buttons() & Qt::LeftButton)
        pickAt(event->position().toPoint());
}

void HsvBoxWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton && onRelease)
        onRelease();
}

} // namespace qm
