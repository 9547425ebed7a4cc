/*
 * Brings pictures to a wanted shape in two ways: FitToMaskFrame scales the content to the fixed
 * mask frame, while ReframeToRatio keeps its scale and changes only the height around it.
 */
#include "core/mask/mask_frame.h"

#include "core/colour/word_colour.h"
#include "platform/rounding.h"

#include <QPainter>

#include <cmath>

namespace qm {

void FitToMaskFrame(QImage& image, std::uint32_t fillRgb)
{
    if (image.isNull())
        return;
    const double w = image.width();
    const double h = image.height();
    const double sqrt2 = std::sqrt(2.0);
    // This is 1 for a picture of exactly √2 : 1; a square gives 1.41 and takes the path with
    // borders.
    const double proportion = sqrt2 * h / w;
    if (proportion >= 0.98 && proportion <= 1.02) {
        image = image.convertToFormat(QImage::Format_ARGB32)
                    .scaled(kMaskFrameWidth, kMaskFrameHeight, Qt::IgnoreAspectRatio, Qt::FastTransformation);
        return;
    }
    QSize fitted;
    // A 1000 × 1000 picture is narrower than the frame, so it becomes 513 × 513 and starts at x =
    // (725 - 513) / 2 = 106.
    if (w >= h * sqrt2)
        fitted = QSize(kMaskFrameWidth, roundEven(h / w * kMaskFrameWidth));
    else
        fitted = QSize(roundEven(w / h * kMaskFrameHeight), kMaskFrameHeight);
    // A 5000 × 1 picture would round to height 0, which cannot be scaled to.
    fitted = fitted.expandedTo(QSize(1, 1));
    const QImage scaled =
        image.convertToFormat(QImage::Format_ARGB32).scaled(fitted, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QImage frame(kMaskFrameWidth, kMaskFrameHeight, QImage::Format_ARGB32);
    frame.fill(ToArgb(fillRgb));
    {
        QPainter painter(&frame);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.drawImage(roundEven((kMaskFrameWidth - fitted.width()) / 2.0),
                          roundEven((kMaskFrameHeight - fitted.height()) / 2.0), scaled);
    }
    image = frame;
}

QImage ReframeToRatio(const QImage& image, double heightPerWidth)
{
    const int w = image.width();
    const int newHeight = std::max(1, roundEven(w * heightPerWidth));
    QImage frame(w, newHeight, QImage::Format_ARGB32);
    frame.fill(0xFF000000u);
    QPainter painter(&frame);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    // The offset is negative when rows are cut: height 80 reframed to 60 starts at -10 and loses
    // ten rows at each end.
    painter.drawImage(0, (newHeight - image.height()) / 2, image);
    return frame;
}

} // namespace qm
