#pragma once

#include "platform/picture_data.h"

#include <QImage>
#include <QString>

namespace qm {

class Quillmark;
class Control;

// Resolution written into every saved picture, in dots per inch. The user
// cannot change it.
inline constexpr int kPictureResolution = 150;
// JPEG quality of a saved picture; a saved mask keeps the writer's default.
inline constexpr int kPictureJpegQuality = 100;
inline constexpr int kDefaultJpegQuality = -1;

enum class PictureFormat { Jpeg, Bmp, Png, TransparentPng };

// The five entries of the picture save dialog's filter, numbered from 1.
QString pictureSaveFilter();
// The single entry of the mask save dialog's filter.
QString maskSaveFilter();

// The format and extension (with its dot) of a picture filter entry (1 to 5);
// entry 5 ("All") and any unknown entry write JPEG.
PictureFormat pictureFormatOfEntry(int entry);
QString extensionOf(PictureFormat format);

// Replaces the extension of the file part of `path` (everything from its last
// dot) by `extension` ("photo.jpeg" → "photo.jpg"), or appends it.
QString changeFileExtension(const QString& path, const QString& extension);

// Writes `picture` to `path` as `format` with kPictureResolution: through a
// temporary file renamed when complete. TransparentPng keeps the picture's
// alpha; the other formats are opaque. `jpegQuality` -1 is the library default.
WriteResult writePicture(const QString& path, const QImage& picture, PictureFormat format,
                         int jpegQuality = kPictureJpegQuality);

// The format named "jpg" (or "jpeg"), "bmp", "png" or "tpng"; an empty name
// takes it from the path's extension (".jpg", ".jpeg", ".bmp", ".png"). False
// for an unknown name or extension.
bool pictureFormatNamed(const QString& name, const QString& path, PictureFormat& format);

// The command-line export: writes the viewer's picture (for "tpng", the placed
// words re-rendered on a transparent background) to `path` in the named format
// (see pictureFormatNamed), as "Save picture" would, without a dialog. The path
// is used as given.
WriteResult ExportPicture(Quillmark& q, const QString& path, const QString& formatName);

// "Save picture" (any sender but Savemask1) and "Save mask" (Savemask1): asks for
// a file, checks its folder, puts the extension of the chosen format on it and
// writes the viewer's picture or the mask editor's picture. After a mask save
// the mask list is read again and the saved mask selected when it is listed.
// A failed write shows the writer's message; nothing half-written is left.
void SavePicture(Quillmark& q, Control* sender);

} // namespace qm
