/*
 * Shows the picture of an ImageView model, fitted to the label. The pixmap is made for the current
 * size, so refresh runs after each resize as well as on each model change, and starts from the
 * model's full image each time to avoid scaling an already scaled copy.
 */
#include "app/panels/widgets/image_label.h"

#include "app/binding/control_binder.h"

#include <QPixmap>

namespace qm {

ImageLabel::ImageLabel(ImageView& model, ControlBinder& binder, QWidget* parent, ImageFit fit)
    : QLabel(parent), m_model(model), m_fit(fit)
{
    setObjectName(model.name());
    setAlignment(Qt::AlignCenter);
    // A QLabel otherwise takes its pixmap's size as its minimum, and a layout could not shrink it
    // below the picture.
    setMinimumSize(16, 8);
    // Colour strips keep their design height: squeezed, they would show nothing.
    if (fit == ImageFit::Stretch && model.designHeight() > 0)
        setFixedHeight(model.designHeight());
    binder.bindLook(this, model);
    binder.onChange(model, this, [this] { refresh(); });
}

QSize ImageLabel::sizeHint() const
{
    if (m_model.designWidth() > 0 && m_model.designHeight() > 0)
        return {m_model.designWidth(), m_model.designHeight()};
    if (m_model.designHeight() > 0)
        return {100, m_model.designHeight()};
    return QLabel::sizeHint();
}

void ImageLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    refresh();
}

void ImageLabel::refresh()
{
    const QImage& image = m_model.image();
    if (image.isNull()) {
        setPixmap({});
        return;
    }
    const QSize room = contentsRect().size();
    if (m_fit == ImageFit::Stretch) {
        setPixmap(QPixmap::fromImage(image.scaled(room, Qt::IgnoreAspectRatio, Qt::FastTransformation)));
        return;
    }
    // Smaller pictures are not enlarged; they stay centred at their own size. A larger one keeps
    // its shape: 400 x 200 in a room of 100 x 100 becomes 100 x 50.
    if (image.width() <= room.width() && image.height() <= room.height()) {
        setPixmap(QPixmap::fromImage(image));
        return;
    }
    setPixmap(QPixmap::fromImage(image.scaled(room, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
}

} // namespace qm
