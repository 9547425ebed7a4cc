#include "platform/bmp_file.h"

#include "platform/atomic_save.h"
#include "platform/bmp_layout.h"

#include <QtEndian>

#include <algorithm>
#include <bit>
#include <limits>

namespace qm {

namespace {

constexpr int kFileHeaderSize = 14;
constexpr int kInfoHeaderSize = 40;

void putU16(QByteArray& out, int at, quint16 value)
{
    qToLittleEndian(value, out.data() + at);
}

void putU32(QByteArray& out, int at, quint32 value)
{
    qToLittleEndian(value, out.data() + at);
}

// Rows converted at a time by the streamed writer.
constexpr int kBandRows = 64;

qint64 rowBytes(int width)
{
    return (static_cast<qint64>(width) * 3 + 3) & ~qint64(3);
}

// The headers of a BMP of width x height; empty when the file would be too large.
QByteArray bmpHeaders(int width, int height, const BmpOptions& options)
{
    const qint64 dataSize = rowBytes(width) * height;
    const qint64 fileSize = kFileHeaderSize + kInfoHeaderSize + dataSize;
    if (fileSize > std::numeric_limits<qint32>::max())
        return {};
    QByteArray out(kFileHeaderSize + kInfoHeaderSize, '\0');
    out[0] = 'B';
    out[1] = 'M';
    putU32(out, 2, static_cast<quint32>(fileSize));
    putU32(out, 10, kFileHeaderSize + kInfoHeaderSize);
    putU32(out, 14, kInfoHeaderSize);
    putU32(out, 18, static_cast<quint32>(width));
    putU32(out, 22, static_cast<quint32>(height)); // positive: bottom-up rows
    putU16(out, 26, 1);                            // planes
    putU16(out, 28, 24);                           // bits per pixel
    putU32(out, 30, 0);                            // BI_RGB
    putU32(out, 34, static_cast<quint32>(dataSize));
    putU32(out, 38, pixelsPerMetreFromDpi(options.dpi));
    putU32(out, 42, pixelsPerMetreFromDpi(options.dpi));
    return out;
}

// One row of the file's data from a row of a Format_RGB32 picture; the
// padding at its end stays as it is (zero).
void putRow(const QRgb* in, int width, char* row)
{
    for (int x = 0; x < width; ++x) {
        row[3 * x] = static_cast<char>(qBlue(in[x]));
        row[3 * x + 1] = static_cast<char>(qGreen(in[x]));
        row[3 * x + 2] = static_cast<char>(qRed(in[x]));
    }
}

const QString kTooLarge = QStringLiteral("the picture is too large for a BMP file");

} // namespace

EncodedPicture encodeBmp(const QImage& image, const BmpOptions& options)
{
    EncodedPicture result;
    if (image.isNull()) {
        result.error = QStringLiteral("invalid picture");
        return result;
    }
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    QByteArray out = bmpHeaders(rgb.width(), rgb.height(), options);
    if (out.isEmpty()) {
        result.error = kTooLarge;
        return result;
    }
    const qint64 stride = rowBytes(rgb.width());
    const qsizetype headers = out.size();
    out.resize(headers + static_cast<qsizetype>(stride * rgb.height()), '\0');
    char* data = out.data() + headers;
    for (int y = 0; y < rgb.height(); ++y)
        putRow(reinterpret_cast<const QRgb*>(rgb.constScanLine(rgb.height() - 1 - y)), rgb.width(), data + stride * y);
    result.bytes = std::move(out);
    return result;
}

WriteResult writeScratchBmp(const QString& path, const QImage& image)
{
    if (image.isNull())
        return WriteResult{writeError(path, QStringLiteral("invalid picture"))};
    const QByteArray headers = bmpHeaders(image.width(), image.height(), BmpOptions{});
    if (headers.isEmpty())
        return WriteResult{writeError(path, kTooLarge)};
    AtomicFile file(path);
    bool ok = file.open() && file.write(headers);
    QByteArray row(static_cast<qsizetype>(rowBytes(image.width())), '\0');
    // The rows of a picture whose pixels are already red, green and blue as
    // the file takes them (the canvas) are read as they are: the file keeps
    // no alpha. Other formats are converted a band of rows at a time.
    const bool asTheyAre = image.format() == QImage::Format_RGB32 || image.format() == QImage::Format_ARGB32;
    // Bottom-up: the bands from the last rows of the picture to its first.
    for (int end = image.height(); ok && end > 0; end -= kBandRows) {
        const int top = std::max(0, end - kBandRows);
        const QImage band =
            asTheyAre ? image : image.copy(0, top, image.width(), end - top).convertToFormat(QImage::Format_RGB32);
        const int bandTop = asTheyAre ? 0 : top; // the picture's row that is the band's first
        for (int y = end - 1; ok && y >= top; --y) {
            putRow(reinterpret_cast<const QRgb*>(band.constScanLine(y - bandTop)), band.width(), row.data());
            ok = file.write(row);
        }
    }
    if (ok && file.commit(AtomicFile::Existing::Replace, AtomicFile::Lifetime::ThisRun))
        return {};
    return WriteResult{writeError(path, file.reason())};
}

PictureData decodeBmp(const QByteArray& bytes, const QString& name)
{
    PictureData result;
    BmpLayout layout;
    const QString fault = parseBmpLayout(bytes, layout);
    if (!fault.isEmpty()) {
        result.error = readError(name, fault);
        return result;
    }
    QImage picture(layout.width, layout.height, QImage::Format_ARGB32);
    if (picture.isNull()) {
        result.error = readError(name, QStringLiteral("not enough memory"));
        return result;
    }
    decodeBmpPixels(bytes, layout, picture);
    result.image = picture;
    result.hasAlpha = layout.alphaMask != 0;
    result.dpiX = dpiFromPixelsPerMetre(layout.pixelsPerMetreX);
    result.dpiY = dpiFromPixelsPerMetre(layout.pixelsPerMetreY);
    return result;
}

} // namespace qm
