#pragma once

// Reading and writing picture files. Readers pick the decoder by the file's
// content, not its name; writers encode in memory and write a temporary file
// beside the target that replaces it only when complete, so a failed write
// never leaves half a file or damages the old one.

#include "platform/bmp_file.h"
#include "platform/jpeg_file.h"
#include "platform/picture_data.h"
#include "platform/png_file.h"

namespace qm {

enum class PictureKind { Unknown, Jpeg, Png, Bmp, Gif, Ico, Emf, Wmf };

// The kind of picture the bytes begin with (magic numbers only).
PictureKind sniffPicture(const QByteArray& head);

// Files larger than this are not read (no picture the program can use comes near).
inline constexpr qint64 kMaxPictureFileBytes = 512 * 1024 * 1024;

// Reads a JPEG, PNG, BMP, GIF (first frame) or ICO (largest entry) picture into
// Format_ARGB32. Metafiles and unknown content give an error naming the file.
PictureData readPicture(const QString& path);
// The same from bytes already in memory; `name` names them in messages.
PictureData decodePicture(const QByteArray& bytes, const QString& name);

// Writes `bytes` to `path` through a temporary file renamed over it when
// complete. On failure the old file is untouched and the error names the file.
WriteResult saveFileAtomically(const QString& path, const QByteArray& bytes);

WriteResult writeJpegFile(const QString& path, const QImage& image, const JpegOptions& options);
WriteResult writePngFile(const QString& path, const QImage& image, const PngOptions& options);
WriteResult writeBmpFile(const QString& path, const QImage& image, const BmpOptions& options);

} // namespace qm
