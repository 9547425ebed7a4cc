/*
 * Shows the core's strip picture and turns a mouse position on it into a colour for the picked
 * word. The label is redrawn from EditImg on change, while the mouse handler reads the pixel from
 * EditImg itself.
 */
#include "app/viewer/edit_strip.h"

#include "app/binding/control_binder.h"
#include "core/engine/word_inspection.h"
#include "core/state/quillmark.h"

#include <QGuiApplication>
#include <QMouseEvent>
#include <QPixmap>

namespace qm {

EditStrip::EditStrip(Quillmark& q, ControlBinder& binder, QWidget* parent) : QLabel(parent), m_q(q)
{
    setObjectName(QStringLiteral("EditImg"));
    setMouseTracking(true);
    setCursor(Qt::CrossCursor);
    setFixedHeight(18);
    binder.onChange(q.EditImg, this, [this] {
        const QImage& strip = m_q.EditImg.image();
        setPixmap(QPixmap::fromImage(strip));
        // A strip narrower than 40 pixels leaves a blank rest in the label; positions there fail
        // the valid() test in mouseMoveEvent and are ignored.
        setFixedWidth(std::max(40, strip.width()));
    });
}

void EditStrip::mouseMoveEvent(QMouseEvent* event)
{
    QLabel::mouseMoveEvent(event);
    // Ctrl alone, as for the selection on the viewer.
    if (event->modifiers() != Qt::ControlModifier)
        return;
    const QImage& strip = m_q.EditImg.image();
    const QPoint at = event->position().toPoint();
    if (!strip.valid(at))
        return;
    const QRgb c = strip.pixel(at);
    // Colour values keep red in the low byte.
    RecolourPickedWord(m_q, static_cast<std::uint32_t>(qRed(c) | (qGreen(c) << 8) | (qBlue(c) << 16)));
}

} // namespace qm
