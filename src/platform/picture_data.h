#pragma once

// The shared result types of the picture readers and writers. Readers and
// writers never throw: they return the picture or the reason, and the reason
// names the file ("cannot read picture \"heart.bmp\": ...").

#include <QByteArray>
#include <QImage>
#include <QString>

#include <cstdint>

namespace qm {

// Pictures larger than this are refused before anything is allocated: a
// 30000-pixel side covers a poster at 150 dots per inch, and 100 million pixels
// (400 MB as ARGB32) is as much as the program can work with.
inline constexpr std::int64_t kMaxPictureSide = 30000;
inline constexpr std::int64_t kMaxPicturePixels = 100'000'000;

// A decoded picture: Format_ARGB32, opaque unless the file carries alpha.
struct PictureData {
    QImage image;
    QString error;   // empty on success
    QString warning; // a note on a picture that was read in spite of a fault
    int dpiX = 0;    // resolution stored in the file, 0 when none
    int dpiY = 0;
    bool hasAlpha = false;

    bool ok() const { return error.isEmpty() && !image.isNull(); }
};

// A PictureData carrying only an error.
inline PictureData pictureError(const QString& error)
{
    PictureData result;
    result.error = error;
    return result;
}

// Encoded bytes of a picture, or the reason the encoder failed.
struct EncodedPicture {
    QByteArray bytes;
    QString error;

    bool ok() const { return error.isEmpty(); }
};

// The outcome of writing a file: empty error on success.
struct WriteResult {
    QString error;

    bool ok() const { return error.isEmpty(); }
};

// Empty when a picture of width × height pixels may be decoded; otherwise the
// reason (zero size, or above the limits above).
QString checkPictureSize(std::int64_t width, std::int64_t height);

// Dots per inch from pixels per metre and back, rounded to the nearest whole
// number (150 dpi = 5906 pixels per metre).
int dpiFromPixelsPerMetre(double pixelsPerMetre);
std::uint32_t pixelsPerMetreFromDpi(int dpi);

// "cannot read picture \"<file name>\": <reason>"
QString readError(const QString& name, const QString& reason);
// "cannot write picture \"<file name>\": <reason>"
QString writeError(const QString& name, const QString& reason);

} // namespace qm
