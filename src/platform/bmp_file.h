#pragma once

// BMP pictures, read and written by our own code (no library is needed for
// this simple format, and our reader treats every field as untrusted).

#include "platform/picture_data.h"

namespace qm {

struct BmpOptions {
    // Dots per inch written as pixels per metre into the header; 0 writes none.
    int dpi = 0;
};

// Encodes `image` (any format; alpha is dropped) as a 24-bit uncompressed
// bottom-up BMP with a 40-byte header.
EncodedPicture encodeBmp(const QImage& image, const BmpOptions& options);

// The same file written to `path` a band of rows at a time, without the whole
// file in memory, as a scratch file of this run (AtomicFile::Lifetime::ThisRun).
WriteResult writeScratchBmp(const QString& path, const QImage& image);

// Decodes an uncompressed or bit-field BMP (1, 4, 8, 16, 24 or 32 bits, top-down
// or bottom-up; 12, 40, 52, 56, 64, 108 and 124-byte headers) into
// Format_ARGB32. Every header field and the data size are checked against the
// file before anything is allocated, so a damaged or hostile file gives an
// error naming the fault. Run-length compressed BMPs are refused. Alpha is kept
// only where a bit-field alpha mask declares it.
PictureData decodeBmp(const QByteArray& bytes, const QString& name);

} // namespace qm
