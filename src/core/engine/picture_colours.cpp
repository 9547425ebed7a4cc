/*
 * Recolours a finished drawing in place with the colours of a picture. The picture is first fitted
 * onto a frame of the bitmap's size; then the red channel of each bitmap pixel decides how far the
 * frame's pixel is darkened or lightened. A null bitmap or picture leaves everything as it was.
 */
#include "core/engine/picture_colours.h"

#include "core/state/quillmark.h"
#include "platform/rounding.h"

#include <QPainter>

#include <algorithm>

namespace qm {

namespace {

// The picture scaled to cover the bitmap with its own proportions, centred on
// a canvas of the bitmap's size filled with the background.
QImage fittedPicture(const QImage& picture, int w, int h, std::uint32_t background)
{
    QImage frame(w, h, QImage::Format_ARGB32);
    frame.fill(0xFF000000u | (background & 0xFFFFFFu));
    int sw = 0;
    int sh = 0;
    // The side that limits the size is filled and the other may leave background showing: a 100 x
    // 100 picture on a 400 x 200 bitmap becomes 200 x 200, placed at x = 100.
    if (static_cast<double>(w) / h >= static_cast<double>(picture.width()) / picture.height()) {
        sh = h;
        sw = roundEven(static_cast<double>(picture.width()) / picture.height() * h);
    } else {
        sw = w;
        sh = roundEven(static_cast<double>(picture.height()) / picture.width() * w);
    }
    // A very narrow picture can round to a side of 0, which would leave nothing to draw.
    sw = std::max(1, sw);
    sh = std::max(1, sh);
    const QImage scaled = picture.scaled(sw, sh, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QPainter p(&frame);
    p.drawImage(QPoint(roundEven((w - sw) / 2.0), roundEven((h - sh) / 2.0)), scaled);
    p.end();
    return frame;
}

// k = 0 keeps the colour and k = 255 gives white; alpha is kept.
std::uint32_t raiseByCoverage(std::uint32_t f, int k)
{
    const auto up = [k](std::uint32_t ch) { return std::min<std::uint32_t>(255u, ch + static_cast<std::uint32_t>(k)); };
    return (f & 0xFF000000u) | (up((f >> 16) & 0xFFu) << 16) | (up((f >> 8) & 0xFFu) << 8) | up(f & 0xFFu);
}

} // namespace

// The reverse: k = 255 keeps the colour and 0 gives black. With k = 155 each channel loses 100, so
// 180 becomes 80 and 60 stops at 0.
std::uint32_t ShadeByCoverage(std::uint32_t c, int k)
{
    if (k <= 0)
        return 0xFF000000u;
    const int loss = 255 - std::min(k, 255);
    const auto down = [loss](std::uint32_t ch) {
        return static_cast<std::uint32_t>(std::max(0, static_cast<int>(ch) - loss));
    };
    return 0xFF000000u | (down((c >> 16) & 0xFFu) << 16) | (down((c >> 8) & 0xFFu) << 8) | down(c & 0xFFu);
}

void FillWithPictureColours(const Quillmark& q, QImage& bitmap, const QImage& picture, std::uint32_t background)
{
    if (bitmap.isNull() || picture.isNull())
        return;
    // The loop below reads and writes whole 32-bit pixels, so the format must match.
    if (bitmap.format() != QImage::Format_ARGB32)
        bitmap = bitmap.convertToFormat(QImage::Format_ARGB32);
    const QImage frame = fittedPicture(picture, bitmap.width(), bitmap.height(), background);
    const bool black = q.RadioBlack.checked();
    for (int y = 0; y < bitmap.height(); ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(bitmap.scanLine(y));
        const auto* from = reinterpret_cast<const std::uint32_t*>(frame.constScanLine(y));
        for (int x = 0; x < bitmap.width(); ++x) {
            const int k = static_cast<int>((row[x] >> 16) & 0xFFu);
            row[x] = black ? ShadeByCoverage(from[x], k) : raiseByCoverage(from[x], k);
        }
    }
}

std::uint32_t PictureFillBackground(const Quillmark& q)
{
    return q.EducationalLayout ? static_cast<std::uint32_t>(q.BackEduPanel.colour()) : q.BackgroundColour;
}

} // namespace qm
