#pragma once

// PNG pictures through libpng, in memory. File handling (a temporary file
// renamed when complete) is in picture_files.h.

#include "platform/picture_data.h"

namespace qm {

enum class PngAlpha {
    Opaque, // 8-bit RGB; the alpha channel of the picture is dropped
    Keep,   // 8-bit RGBA with the picture's (straight, not premultiplied) alpha
};

struct PngOptions {
    PngAlpha alpha = PngAlpha::Opaque;
    // Dots per inch written into the pHYs chunk as pixels per metre; 0 writes none.
    int dpi = 0;
};

// Encodes `image` (any format). Fails only for a null image or a library error.
EncodedPicture encodePng(const QImage& image, const PngOptions& options);

// Decodes a PNG file of any colour type and depth into Format_ARGB32; a file
// with an alpha channel or a transparent colour keeps its alpha (hasAlpha).
// A damaged critical chunk (bad CRC, truncated data, bad header) is an error.
PictureData decodePng(const QByteArray& bytes, const QString& name);

} // namespace qm
