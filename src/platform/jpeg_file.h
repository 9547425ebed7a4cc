#pragma once

// JPEG pictures through libjpeg, in memory. File handling (a temporary file
// renamed when complete) is in picture_files.h.

#include "platform/picture_data.h"

namespace qm {

struct JpegOptions {
    // 1 to 100; -1 keeps the library's default quality (75).
    int quality = -1;
    // Dots per inch written into the JFIF header; 0 writes none (aspect 1:1).
    int dpi = 0;
};

// Encodes the colour channels of `image` (any format; alpha is ignored) as a
// baseline JFIF file. Fails only for a null image or a library error.
EncodedPicture encodeJpeg(const QImage& image, const JpegOptions& options);

// Decodes a JPEG file (grey, YCbCr, RGB, CMYK and YCCK) into an opaque
// Format_ARGB32 picture. `name` only names the file in messages. A file that
// ends before its end marker is refused as truncated rather than read with grey
// in place of the missing rows. Damaged data that the library can pass over is
// read with a warning.
PictureData decodeJpeg(const QByteArray& bytes, const QString& name);

// True when the JPEG file carries Exif data before its picture data: its
// orientation tag may ask for the picture to be turned, which decodeJpeg does
// not do.
bool jpegHasExif(const QByteArray& bytes);

} // namespace qm
