// libFuzzer target for the BMP reader: any bytes must give a picture or an
// error, never a crash, an out-of-bounds read or a huge allocation; a picture
// that was read must survive our own writer unchanged.

#include "platform/bmp_file.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const qm::PictureData read = qm::decodeBmp(bytes, QStringLiteral("fuzz.bmp"));
    if (!read.ok()) {
        if (read.error.isEmpty() || !read.image.isNull())
            std::abort();
        return 0;
    }
    if (read.image.format() != QImage::Format_ARGB32 || read.image.width() < 1 || read.image.height() < 1)
        std::abort();
    QImage opaque = read.image.convertToFormat(QImage::Format_RGB32).convertToFormat(QImage::Format_ARGB32);
    const qm::PictureData again =
        qm::decodeBmp(qm::encodeBmp(opaque, qm::BmpOptions{150}).bytes, QStringLiteral("again.bmp"));
    if (!again.ok() || again.image != opaque || again.dpiX != 150)
        std::abort();
    return 0;
}
