/*
 * Scales pictures in three ways: by picking single pixels, by Qt's smooth scaling, or by the video
 * module's kernels. The last falls back to Qt's scaling when the module is not loaded or returns a
 * null image.
 */
#include "platform/resampling.h"

#include "platform/modules/video/video_module.h"

namespace qm {

QImage resampleNearest(const QImage& source, int width, int height)
{
    if (source.isNull() || width < 1 || height < 1)
        return {};
    const QImage in = source.convertToFormat(QImage::Format_ARGB32);
    QImage out(width, height, QImage::Format_ARGB32);
    const qint64 sw = in.width(), sh = in.height();
    for (int y = 0; y < height; ++y) {
        // The centre of a target row is y + 1/2, doubled here to stay in whole numbers. From 4
        // rows to 2, y = 0 reads row 1 and y = 1 reads row 3; the index stays below the source
        // height.
        const auto* row =
            reinterpret_cast<const QRgb*>(in.constScanLine(static_cast<int>((2 * y + 1) * sh / (2 * height))));
        auto* target = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < width; ++x)
            target[x] = row[(2 * x + 1) * sw / (2 * width)] | 0xFF000000u;
    }
    return out;
}

QImage scaleBilinear(const QImage& source, int width, int height)
{
    if (source.isNull() || width < 1 || height < 1)
        return {};
    return source.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_ARGB32);
}

void ResizeBitmapSmooth(QImage& bitmap, int width, int height, int quality)
{
    if (bitmap.isNull() || width < 1 || height < 1)
        return;
    const QImage premultiplied = bitmap.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    // The kernels are libswscale's, in the video module; without it, bilinear.
    const VideoModule* video = LoadedModule<VideoModule>(nullptr);
    const QImage scaled = video ? video->scaleSmooth(premultiplied, width, height, quality) : QImage();
    bitmap = scaled.isNull() ? scaleBilinear(bitmap, width, height) : scaled;
}

} // namespace qm
