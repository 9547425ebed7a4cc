/*
 * Holds the size limits, resolution conversions and message wording that picture readers and
 * writers share.
 */
#include "platform/picture_data.h"

#include <QFileInfo>

#include <cmath>

namespace qm {

namespace {
constexpr double kMetresPerInch = 0.0254;
}

QString checkPictureSize(std::int64_t width, std::int64_t height)
{
    if (width <= 0 || height <= 0)
        return QStringLiteral("the picture has no pixels (%1 × %2)").arg(width).arg(height);
    // The sides are tested first, which keeps the product small enough for 64 bits. 30000 × 30000
    // passes that test but fails on its 900 million pixels.
    if (width > kMaxPictureSide || height > kMaxPictureSide || width * height > kMaxPicturePixels)
        return QStringLiteral("the picture is too large (%1 × %2 pixels)").arg(width).arg(height);
    return {};
}

int dpiFromPixelsPerMetre(double pixelsPerMetre)
{
    return static_cast<int>(std::lround(pixelsPerMetre * kMetresPerInch));
}

std::uint32_t pixelsPerMetreFromDpi(int dpi)
{
    // 96 dpi gives 3779.53, stored as 3780, which converts back to 96.
    return dpi <= 0 ? 0u : static_cast<std::uint32_t>(std::lround(dpi / kMetresPerInch));
}

QString readError(const QString& name, const QString& reason)
{
    return QStringLiteral("cannot read picture \"%1\": %2").arg(QFileInfo(name).fileName(), reason);
}

QString writeError(const QString& name, const QString& reason)
{
    return QStringLiteral("cannot write picture \"%1\": %2").arg(name, reason);
}

} // namespace qm
