// libFuzzer target for reading pictures by content (JPEG and PNG through their
// libraries, BMP, GIF and ICO): any bytes give a picture or an error naming the
// file, never a crash. A picture that was read goes through every writer and
// is read back.

#include "platform/picture_files.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const qm::PictureData read = qm::decodePicture(bytes, QStringLiteral("fuzz.pic"));
    if (read.ok() == read.error.contains(QStringLiteral("\"fuzz.pic\"")))
        std::abort();
    if (read.ok() && (read.image.format() != QImage::Format_ARGB32 || read.image.isNull()))
        std::abort();
    if (!read.ok() || read.image.width() * qint64(read.image.height()) > 1 << 20)
        return 0;
    const qm::EncodedPicture encoded[] = {
        qm::encodeJpeg(read.image, qm::JpegOptions{80, 150}),
        qm::encodePng(read.image, qm::PngOptions{qm::PngAlpha::Keep, 150}),
        qm::encodeBmp(read.image, qm::BmpOptions{150}),
    };
    for (const qm::EncodedPicture& picture : encoded) {
        const qm::PictureData again = qm::decodePicture(picture.bytes, QStringLiteral("again"));
        if (!picture.ok() || !again.ok() || again.image.size() != read.image.size() || again.dpiX != 150)
            std::abort();
    }
    return 0;
}
