#include "platform/modules/video/ffmpeg_video.h"

#include <algorithm>
#include <memory>

extern "C" {
#include <libavutil/mem.h>
#include <libavutil/pixfmt.h>
#include <libswscale/swscale.h>
}

namespace qm {

namespace {

// The pixel layout of Format_ARGB32(_Premultiplied) for libswscale: one 32-bit
// word 0xAARRGGBB, so B, G, R, A in memory on a little-endian machine.
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
constexpr AVPixelFormat kArgb32Format = AV_PIX_FMT_BGRA;
#else
constexpr AVPixelFormat kArgb32Format = AV_PIX_FMT_ARGB;
#endif

// libswscale works fastest (and stays quiet) on rows aligned to 64 bytes.
constexpr int kRowAlignment = 64;

struct SwsContextDeleter {
    void operator()(SwsContext* context) const { sws_freeContext(context); }
};
using SwsContextPtr = std::unique_ptr<SwsContext, SwsContextDeleter>;

void freeAligned(void* data)
{
    av_free(data);
}

// A premultiplied picture whose rows start on kRowAlignment bytes.
QImage alignedImage(int width, int height)
{
    const qsizetype bytesPerLine = (qsizetype(width) * 4 + kRowAlignment - 1) / kRowAlignment * kRowAlignment;
    // One spare row of slack: vector code may read a little past the last pixel.
    auto* data = static_cast<uchar*>(av_malloc(static_cast<size_t>(bytesPerLine * (height + 1))));
    if (!data)
        return {};
    return QImage(data, width, height, bytesPerLine, QImage::Format_ARGB32_Premultiplied, freeAligned, data);
}

int swsFlags(int quality)
{
    switch (std::clamp(quality, 1, 4)) {
    case 1:
        return SWS_FAST_BILINEAR;
    case 2:
        return SWS_AREA;
    case 3:
        return SWS_BILINEAR;
    default:
        return SWS_LANCZOS;
    }
}

} // namespace

QImage SwscaleSmooth(const QImage& premultiplied, int width, int height, int quality)
{
    const int flags = swsFlags(quality) | SWS_ACCURATE_RND;
    SwsContextPtr context(sws_getContext(premultiplied.width(), premultiplied.height(), kArgb32Format, width, height,
                                         kArgb32Format, flags, nullptr, nullptr, nullptr));
    if (!context)
        return {};
    QImage source = alignedImage(premultiplied.width(), premultiplied.height());
    QImage target = alignedImage(width, height);
    if (source.isNull() || target.isNull())
        return {};
    for (int y = 0; y < premultiplied.height(); ++y)
        std::copy_n(premultiplied.constScanLine(y), premultiplied.width() * 4, source.scanLine(y));
    const uint8_t* sourcePlanes[1] = {source.constBits()};
    const int sourceStrides[1] = {static_cast<int>(source.bytesPerLine())};
    uint8_t* targetPlanes[1] = {target.bits()};
    const int targetStrides[1] = {static_cast<int>(target.bytesPerLine())};
    if (sws_scale(context.get(), sourcePlanes, sourceStrides, 0, premultiplied.height(), targetPlanes, targetStrides) !=
        height)
        return {};
    return target.convertToFormat(QImage::Format_ARGB32);
}

} // namespace qm
