/*
 * Turns picture and viewer sizes into a zoom ratio, and a ratio into a bar percentage: 2000 x 1000
 * in 1000 x 800 gives min(0.5, 0.8) x 0.98 = 0.49, bar 49.
 */
#include "app/viewer/zoom_math.h"

#include "platform/rounding.h"

#include <algorithm>

namespace qm {

double FitZoomRatio(QSize picture, QSize client)
{
    // Keeps the divisions below from a zero width or height.
    if (picture.isEmpty() || client.isEmpty())
        return 0.0;
    const double byWidth = static_cast<double>(client.width()) / picture.width();
    const double byHeight = static_cast<double>(client.height()) / picture.height();
    return std::min(byWidth, byHeight) * 0.98;
}

int ZoomBarPosition(double ratio, int minimum, int maximum)
{
    // The ratio 0 of an empty picture becomes the minimum.
    return std::clamp(static_cast<int>(roundEven(ratio * 100.0)), minimum, maximum);
}

} // namespace qm
