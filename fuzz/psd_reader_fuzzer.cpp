// libFuzzer target for the layered Photoshop file reader: any bytes must give
// layers or a refusal with its reason, never a crash, an out-of-bounds read or
// a huge allocation. Layers that were read have the canvas size and format.

#include "platform/psd_file.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QByteArray bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    // A small pixel limit keeps every run quick; the limit itself is what is tested for larger files.
    const int keep = size > 0 ? data[size - 1] % 4 : 2;
    const qm::PsdLayers read = qm::decodePsdLayers(bytes, QStringLiteral("fuzz.psd"), keep, 1 << 18);
    if (read.ok() != read.error.isEmpty() || read.ok() == read.error.contains(QStringLiteral("\"fuzz.psd\"")))
        std::abort();
    if (!read.ok())
        return read.layers.empty() ? 0 : (std::abort(), 0);
    if (read.layerCount < 1 || int(read.layers.size()) != std::min(keep, read.layerCount))
        std::abort();
    for (const QImage& layer : read.layers)
        if (layer.size() != read.canvas || layer.format() != QImage::Format_ARGB32)
            std::abort();
    return 0;
}
