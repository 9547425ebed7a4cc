/*
 * Paints a button in the colour held by a ColourSwatch model and lets a click change it. The click
 * handler writes only to the model; the repaint comes back through the binder's change callback,
 * so a colour set elsewhere shows in the same way.
 */
#include "app/panels/widgets/colour_swatch_button.h"

#include "app/binding/control_binder.h"
#include "core/host.h"

#include <QPainter>

namespace qm {

QColor swatchColour(quint32 value, const QColor& buttonFace)
{
    if ((value >> 24) == 0xFFu)
        return buttonFace;
    // Unpacks red from the lowest byte: 0x00FF8040 gives red 64, green 128, blue 255.
    return QColor(int(value & 0xFFu), int((value >> 8) & 0xFFu), int((value >> 16) & 0xFFu));
}

ColourSwatchButton::ColourSwatchButton(ColourSwatch& model, ControlBinder& binder, UiHost& host, QWidget* parent,
                                       std::function<void()> choose)
    : QPushButton(parent), m_model(model)
{
    setObjectName(model.name());
    setCursor(Qt::PointingHandCursor);
    binder.bindLook(this, model);
    binder.onChange(model, this, [this] { update(); });
    // The host is captured by reference and must outlive the button; `choose` is copied into the
    // handler.
    connect(this, &QPushButton::clicked, this, [this, &host, choose] {
        if (choose) {
            choose();
            return;
        }
        if (const auto picked = host.colourDialog(m_model.colour()))
            m_model.setColour(*picked);
    });
}

void ColourSwatchButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // Leaves a free pixel on each side: a 40 x 22 button is filled with 37 x 19 at (1, 1), and
    // drawRect reaches one pixel further right and down.
    const QRect box = rect().adjusted(1, 1, -2, -2);
    p.fillRect(box, swatchColour(m_model.colour(), palette().color(QPalette::Button)));
    p.setPen(isEnabled() ? palette().color(QPalette::Dark) : palette().color(QPalette::Mid));
    p.drawRect(box);
}

} // namespace qm
