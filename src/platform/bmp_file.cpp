#include "platform/bmp_file.h"

#include "platform/bmp_layout.h"

#include <QtEndian>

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

} // namespace

EncodedPicture encodeBmp(const QImage& image, const BmpOptions& options)
{
    EncodedPicture result;
    if (image.isNull()) {
        result.error = QStringLiteral("invalid picture");
        return result;
    }
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    const qint64 stride = (static_cast<qint64>(rgb.width()) * 3 + 3) & ~qint64(3);
    const qint64 dataSize = stride * rgb.height();
    const qint64 fileSize = kFileHeaderSize + kInfoHeaderSize + dataSize;
    if (fileSize > std::numeric_limits<qint32>::max()) {
        result.error = QStringLiteral("the picture is too large for a BMP file");
        return result;
    }
    QByteArray out(static_cast<qsizetype>(fileSize), '\0');
    out[0] = 'B';
    out[1] = 'M';
    putU32(out, 2, static_cast<quint32>(fileSize));
    putU32(out, 10, kFileHeaderSize + kInfoHeaderSize);
    putU32(out, 14, kInfoHeaderSize);
    putU32(out, 18, static_cast<quint32>(rgb.width()));
    putU32(out, 22, static_cast<quint32>(rgb.height())); // positive: bottom-up rows
    putU16(out, 26, 1);                                  // planes
    putU16(out, 28, 24);                                 // bits per pixel
    putU32(out, 30, 0);                                  // BI_RGB
    putU32(out, 34, static_cast<quint32>(dataSize));
    putU32(out, 38, pixelsPerMetreFromDpi(options.dpi));
    putU32(out, 42, pixelsPerMetreFromDpi(options.dpi));
    char* data = out.data() + kFileHeaderSize + kInfoHeaderSize;
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(rgb.constScanLine(rgb.height() - 1 - y));
        char* row = data + stride * y;
        for (int x = 0; x < rgb.width(); ++x) {
            row[3 * x] = static_cast<char>(qBlue(in[x]));
            row[3 * x + 1] = static_cast<char>(qGreen(in[x]));
            row[3 * x + 2] = static_cast<char>(qRed(in[x]));
        }
    }
    result.bytes = std::move(out);
    return result;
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
