#pragma once

#include <QImage>

namespace qm {

// Blurs a Format_ARGB32 image in place with a stack blur of the given radius
// (a triangle-weighted average over 2 * radius + 1 pixels, rows then columns,
// edges repeated). All four channels are blurred; radius 0 or less does nothing.
void StackBlur(QImage& image, int radius);

} // namespace qm
