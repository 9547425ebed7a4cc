// libFuzzer target for reading pictures by content (JPEG and PNG through their
// libraries, BMP, GIF and ICO): any bytes give a picture or an error naming the
// file, never a crash.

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
    return 0;
}
