#pragma once

// Scaling of 32-bit pictures: plain nearest-pixel, bilinear, and the kernel
// resamplers of the smooth resize (draft, box, linear, Lanczos).

#include <QImage>

namespace qm {

// Scales to width × height by nearest-pixel sampling (each target pixel takes
// the source pixel under its centre), without any filter. The result is
// Format_ARGB32 and opaque (alpha 255 everywhere), as the program's 24-bit
// copies made it. A null source or a size below 1 gives a null image.
QImage resampleNearest(const QImage& source, int width, int height);

// Scales to width × height with bilinear filtering; alpha is kept. Format_ARGB32.
QImage scaleBilinear(const QImage& source, int width, int height);

enum class SmoothKernel {
    Draft = 1,   // a fast bilinear approximation
    Box = 2,     // area averaging
    Linear = 3,  // bilinear
    Lanczos = 4, // Lanczos, sharpest
};

// Replaces `bitmap` by itself scaled to width × height through the resampler
// chosen by `quality` (1 to 4, see SmoothKernel; other values are clamped).
// Alpha is filtered premultiplied, so transparent pixels do not bleed colour.
// The result is Format_ARGB32. Sizes below 1 leave the bitmap unchanged.
void ResizeBitmapSmooth(QImage& bitmap, int width, int height, int quality);

} // namespace qm
