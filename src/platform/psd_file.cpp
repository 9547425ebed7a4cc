#include "platform/psd_file.h"

#include "platform/picture_data.h"

#include <QFile>
#include <QFileInfo>

#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>

namespace qm {

namespace {

// The layout follows the published Photoshop file format: a header, the colour
// mode data, the image resources, the layer and mask information (layer
// records, then every layer's channel data in record order) and the merged
// picture, which a layered mask does not need. Numbers are big-endian.

constexpr std::int64_t kMaxPsdFileBytes = std::int64_t(1) << 30;
constexpr int kMaxPsdSide = 30000; // the format's own limit for PSD (not PSB)
constexpr int kRgbMode = 3;
constexpr int kGreyMode = 1;
constexpr int kTransparencyChannel = -1;

enum class Compression { Raw = 0, Rle = 1, Zip = 2, ZipPredicted = 3 };

// A bounded reader: every read past the end marks the cursor failed and gives zeros.
class Cursor {
public:
    Cursor(const uchar* data, std::int64_t size) : m_data(data), m_size(size) {}

    bool failed() const { return m_failed; }
    std::int64_t pos() const { return m_pos; }
    std::int64_t left() const { return m_size - m_pos; }

    bool need(std::int64_t n)
    {
        if (m_failed || n < 0 || left() < n)
            m_failed = true;
        return !m_failed;
    }
    const uchar* take(std::int64_t n)
    {
        if (!need(n))
            return nullptr;
        const uchar* at = m_data + m_pos;
        m_pos += n;
        return at;
    }
    void skip(std::int64_t n) { take(n); }
    std::uint32_t u8()
    {
        const uchar* p = take(1);
        return p ? p[0] : 0;
    }
    std::uint32_t u16()
    {
        const uchar* p = take(2);
        return p ? (std::uint32_t(p[0]) << 8) | p[1] : 0;
    }
    std::uint32_t u32()
    {
        const uchar* p = take(4);
        return p ? (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3] : 0;
    }
    std::int32_t i16() { return std::int16_t(std::uint16_t(u16())); }
    std::int32_t i32() { return std::int32_t(u32()); }
    // A sub-cursor over the next `n` bytes, which this cursor skips.
    Cursor sub(std::int64_t n)
    {
        const uchar* at = take(n);
        Cursor inner(at, at ? n : 0);
        inner.m_failed = at == nullptr;
        return inner;
    }

private:
    const uchar* m_data;
    std::int64_t m_size;
    std::int64_t m_pos = 0;
    bool m_failed = false;
};

struct ChannelInfo {
    int id = 0;
    std::int64_t length = 0; // bytes of its data, the compression field included
};

struct LayerRecord {
    int top = 0, left = 0, bottom = 0, right = 0;
    std::vector<ChannelInfo> channels;
    int opacity = 255;
    bool groupMarker = false;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
};

struct Header {
    int channels = 0;
    int width = 0;
    int height = 0;
    int depth = 0;
    int mode = 0;
};

class Failure {
public:
    Failure(PsdProblem p, QString why) : problem(p), reason(std::move(why)) {}
    PsdProblem problem;
    QString reason;
};

using Plane = std::vector<std::uint8_t>;

std::uint8_t to8Bits(std::uint32_t sample16)
{
    return std::uint8_t((sample16 * 255 + 32767) / 65535);
}

// Unpacks PackBits rows: a count byte n below 128 copies the next n + 1 bytes,
// one above 128 repeats the next byte 257 - n times, 128 does nothing.
bool unpackBits(Cursor& in, std::uint8_t* out, std::int64_t outSize)
{
    std::int64_t at = 0;
    while (at < outSize) {
        if (in.left() <= 0)
            return false;
        const int n = int(in.u8());
        if (n < 128) {
            const uchar* literal = in.take(n + 1);
            if (!literal || at + n + 1 > outSize)
                return false;
            std::memcpy(out + at, literal, std::size_t(n + 1));
            at += n + 1;
        } else if (n > 128) {
            const int count = 257 - n;
            const std::uint32_t value = in.u8();
            if (in.failed() || at + count > outSize)
                return false;
            std::memset(out + at, int(value), std::size_t(count));
            at += count;
        }
    }
    return true;
}

bool inflateAll(const uchar* data, std::int64_t size, std::uint8_t* out, std::int64_t outSize)
{
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK)
        return false;
    stream.next_in = const_cast<Bytef*>(data);
    stream.avail_in = uInt(std::min<std::int64_t>(size, std::numeric_limits<uInt>::max()));
    stream.next_out = out;
    stream.avail_out = uInt(std::min<std::int64_t>(outSize, std::numeric_limits<uInt>::max()));
    const int status = inflate(&stream, Z_FINISH);
    const bool complete = (status == Z_STREAM_END || status == Z_OK || status == Z_BUF_ERROR) &&
                          std::int64_t(stream.total_out) == outSize;
    inflateEnd(&stream);
    return complete;
}

// Undoes the zip predictor: every sample of a row holds the difference to the one before.
void undoPrediction(std::vector<std::uint8_t>& bytes, int width, int height, int bytesPerSample)
{
    for (int y = 0; y < height; ++y) {
        std::uint8_t* row = bytes.data() + std::int64_t(y) * width * bytesPerSample;
        if (bytesPerSample == 1) {
            for (int x = 1; x < width; ++x)
                row[x] = std::uint8_t(row[x] + row[x - 1]);
        } else {
            std::uint32_t previous = (std::uint32_t(row[0]) << 8) | row[1];
            for (int x = 1; x < width; ++x) {
                const std::uint32_t value = (((std::uint32_t(row[2 * x]) << 8) | row[2 * x + 1]) + previous) & 0xFFFF;
                row[2 * x] = std::uint8_t(value >> 8);
                row[2 * x + 1] = std::uint8_t(value);
                previous = value;
            }
        }
    }
}

// Decodes one channel of a layer of width × height into 8-bit samples.
std::optional<Plane> decodeChannel(Cursor in, int width, int height, int depth)
{
    const int bytesPerSample = depth / 8;
    const std::int64_t rowBytes = std::int64_t(width) * bytesPerSample;
    const std::int64_t total = rowBytes * height;
    const auto compression = Compression(in.u16());
    if (in.failed())
        return std::nullopt;
    std::vector<std::uint8_t> samples;
    switch (compression) {
    case Compression::Raw: {
        const uchar* data = in.take(total);
        if (!data)
            return std::nullopt;
        samples.assign(data, data + total);
        break;
    }
    case Compression::Rle: {
        // A table of each row's packed length comes first.
        Cursor counts = in.sub(std::int64_t(height) * 2);
        if (counts.failed())
            return std::nullopt;
        // A packed row is at least 2 bytes per 128 samples: refuse tables that cannot fit before allocating.
        if (in.left() < std::int64_t(height) * 2 * ((rowBytes + 127) / 128))
            return std::nullopt;
        samples.resize(std::size_t(total));
        for (int y = 0; y < height; ++y) {
            Cursor row = in.sub(counts.u16());
            if (row.failed() || !unpackBits(row, samples.data() + y * rowBytes, rowBytes))
                return std::nullopt;
        }
        break;
    }
    case Compression::Zip:
    case Compression::ZipPredicted: {
        // Deflate packs at most about 1032 : 1; a smaller stream cannot hold the channel.
        const std::int64_t size = in.left();
        if (size * 1032 + 1024 < total)
            return std::nullopt;
        samples.resize(std::size_t(total));
        if (!inflateAll(in.take(size), size, samples.data(), total))
            return std::nullopt;
        if (compression == Compression::ZipPredicted)
            undoPrediction(samples, width, height, bytesPerSample);
        break;
    }
    default:
        return std::nullopt;
    }
    if (bytesPerSample == 1)
        return samples;
    Plane plane(std::size_t(std::int64_t(width) * height));
    for (std::size_t i = 0; i < plane.size(); ++i)
        plane[i] = to8Bits((std::uint32_t(samples[2 * i]) << 8) | samples[2 * i + 1]);
    return plane;
}

Header readHeader(Cursor& in)
{
    const uchar* signature = in.take(4);
    if (!signature || std::memcmp(signature, "8BPS", 4) != 0)
        throw Failure(PsdProblem::NotPsd, QStringLiteral("not a Photoshop file"));
    const std::uint32_t version = in.u16();
    if (version == 2)
        throw Failure(PsdProblem::LargeDocument, QStringLiteral("a large document (PSB) is not supported"));
    if (version != 1)
        throw Failure(PsdProblem::NotPsd, QStringLiteral("unknown Photoshop file version %1").arg(version));
    in.skip(6);
    Header h;
    h.channels = int(in.u16());
    h.height = int(in.u32());
    h.width = int(in.u32());
    h.depth = int(in.u16());
    h.mode = int(in.u16());
    if (in.failed())
        throw Failure(PsdProblem::Damaged, QStringLiteral("the header is cut short"));
    if (h.mode != kRgbMode && h.mode != kGreyMode)
        throw Failure(PsdProblem::ColourMode,
                      QStringLiteral("colour mode %1 is not supported (only RGB and greyscale)").arg(h.mode));
    if (h.depth != 8 && h.depth != 16)
        throw Failure(PsdProblem::Depth,
                      QStringLiteral("%1 bits per channel are not supported (only 8 and 16)").arg(h.depth));
    if (h.channels < 1 || h.channels > 56 || h.width < 1 || h.height < 1 || h.width > kMaxPsdSide ||
        h.height > kMaxPsdSide)
        throw Failure(PsdProblem::Damaged, QStringLiteral("the header is inconsistent"));
    return h;
}

// One block of additional layer information: a key and its data.
struct InfoBlock {
    const uchar* key;
    Cursor data;
    std::uint32_t length;
};

// The next block of `blocks`; nothing at their end or at a damaged block.
std::optional<InfoBlock> nextInfoBlock(Cursor& blocks)
{
    if (blocks.left() < 12)
        return std::nullopt;
    const uchar* signature = blocks.take(4);
    const uchar* key = blocks.take(4);
    const std::uint32_t length = blocks.u32();
    Cursor data = blocks.sub(length);
    if (blocks.failed() || (std::memcmp(signature, "8BIM", 4) != 0 && std::memcmp(signature, "8B64", 4) != 0))
        return std::nullopt;
    return InfoBlock{key, data, length};
}

// Skips the additional layer information of a record, noting group markers
// ("lsct"/"lsdk" of an open or closed folder or of a folder's end).
bool isGroupMarker(Cursor blocks)
{
    while (std::optional<InfoBlock> block = nextInfoBlock(blocks)) {
        if ((std::memcmp(block->key, "lsct", 4) == 0 || std::memcmp(block->key, "lsdk", 4) == 0) &&
            block->length >= 4) {
            const std::uint32_t type = block->data.u32();
            return type >= 1 && type <= 3;
        }
    }
    return false;
}

LayerRecord readRecord(Cursor& in, std::int64_t maxPixels)
{
    LayerRecord r;
    r.top = in.i32();
    r.left = in.i32();
    r.bottom = in.i32();
    r.right = in.i32();
    const int channelCount = int(in.u16());
    // The sides in 64 bits: any 32-bit bounds may stand in a damaged file.
    const std::int64_t width = std::int64_t(r.right) - r.left;
    const std::int64_t height = std::int64_t(r.bottom) - r.top;
    if (in.failed() || channelCount > 56 || width < 0 || height < 0 || width > kMaxPsdSide || height > kMaxPsdSide)
        throw Failure(PsdProblem::Damaged, QStringLiteral("a layer record is inconsistent"));
    if (std::int64_t(r.width()) * r.height() > maxPixels)
        throw Failure(PsdProblem::TooLarge,
                      QStringLiteral("a layer of %1 x %2 pixels is too large").arg(r.width()).arg(r.height()));
    for (int c = 0; c < channelCount; ++c) {
        ChannelInfo info;
        info.id = in.i16();
        info.length = in.u32();
        r.channels.push_back(info);
    }
    const uchar* blendSignature = in.take(4);
    in.skip(4); // blend mode
    r.opacity = int(in.u8());
    in.skip(1); // clipping
    in.u8();    // flags: a hidden layer is still a layer of the file
    in.skip(1);
    Cursor extra = in.sub(in.u32());
    if (in.failed() || std::memcmp(blendSignature, "8BIM", 4) != 0)
        throw Failure(PsdProblem::Damaged, QStringLiteral("a layer record is cut short"));
    extra.skip(extra.u32()); // layer mask data
    extra.skip(extra.u32()); // blending ranges
    const std::uint32_t nameLength = extra.u8();
    extra.skip(((nameLength + 1 + 3) & ~3u) - 1); // the name, padded to 4 bytes with its length byte
    if (!extra.failed())
        r.groupMarker = isGroupMarker(extra.sub(extra.left()));
    return r;
}

// Draws a layer's channels onto a transparent canvas-sized image.
QImage composeLayer(const LayerRecord& r, const std::array<std::optional<Plane>, 4>& planes, const Header& h)
{
    QImage image(h.width, h.height, QImage::Format_ARGB32);
    if (image.isNull())
        throw Failure(PsdProblem::TooLarge, QStringLiteral("not enough memory for a layer"));
    image.fill(0u);
    const int x0 = std::max(0, r.left), x1 = std::min(h.width, r.right);
    const int y0 = std::max(0, r.top), y1 = std::min(h.height, r.bottom);
    const bool grey = h.mode == kGreyMode;
    auto sample = [&](int channel, std::int64_t at, std::uint32_t missing) -> std::uint32_t {
        const std::optional<Plane>& p = planes[std::size_t(channel)];
        return p ? (*p)[std::size_t(at)] : missing;
    };
    for (int y = y0; y < y1; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = x0; x < x1; ++x) {
            const std::int64_t at = std::int64_t(y - r.top) * r.width() + (x - r.left);
            const std::uint32_t red = sample(0, at, 0);
            const std::uint32_t green = grey ? red : sample(1, at, 0);
            const std::uint32_t blue = grey ? red : sample(2, at, 0);
            const std::uint32_t alpha = (sample(3, at, 255) * std::uint32_t(r.opacity) + 127) / 255;
            line[x] = qRgba(int(red), int(green), int(blue), int(alpha));
        }
    }
    return image;
}

// The slot of a channel id among red, green, blue (or grey) and transparency; -1 for others.
int planeSlot(int id, const Header& h)
{
    if (id == kTransparencyChannel)
        return 3;
    const int colourChannels = h.mode == kGreyMode ? 1 : 3;
    return id >= 0 && id < colourChannels ? id : -1;
}

// The layer info: the layer count, the records, then each record's channel data.
void readLayerInfo(Cursor in, const Header& h, int keepTop, std::int64_t maxPixels, PsdLayers& out)
{
    const int count = std::abs(in.i16()); // negative: the first alpha channel is the merged transparency
    std::vector<LayerRecord> records;
    for (int k = 0; k < count; ++k)
        records.push_back(readRecord(in, maxPixels));
    int pictureLayers = 0;
    for (const LayerRecord& r : records)
        pictureLayers += r.groupMarker ? 0 : 1;
    out.layerCount = pictureLayers;
    int seen = 0;
    for (const LayerRecord& r : records) {
        const bool keep = !r.groupMarker && ++seen > pictureLayers - keepTop;
        std::array<std::optional<Plane>, 4> planes;
        for (const ChannelInfo& c : r.channels) {
            Cursor data = in.sub(c.length);
            if (in.failed())
                throw Failure(PsdProblem::Damaged, QStringLiteral("the channel data is cut short"));
            const int slot = planeSlot(c.id, h);
            if (!keep || slot < 0)
                continue; // user masks and extra channels are not part of the picture
            planes[std::size_t(slot)] = decodeChannel(data, r.width(), r.height(), h.depth);
            if (!planes[std::size_t(slot)])
                throw Failure(PsdProblem::Damaged, QStringLiteral("the data of a channel is damaged"));
        }
        if (keep)
            out.layers.push_back(composeLayer(r, planes, h));
    }
}

// Without a layer info in its own place, 16-bit files keep it in an "Lr16" block.
std::optional<Cursor> findLayerInfoBlock(Cursor blocks)
{
    while (std::optional<InfoBlock> block = nextInfoBlock(blocks)) {
        if (std::memcmp(block->key, "Lr16", 4) == 0 || std::memcmp(block->key, "Layr", 4) == 0)
            return block->data;
        blocks.skip(block->length & 1u); // blocks start on even offsets
    }
    return std::nullopt;
}

void decode(Cursor& in, int keepTop, std::int64_t maxPixels, PsdLayers& out)
{
    const Header h = readHeader(in);
    if (std::int64_t(h.width) * h.height > maxPixels)
        throw Failure(PsdProblem::TooLarge,
                      QStringLiteral("a picture of %1 x %2 pixels is too large").arg(h.width).arg(h.height));
    out.canvas = QSize(h.width, h.height);
    in.skip(in.u32()); // colour mode data
    in.skip(in.u32()); // image resources
    Cursor layerAndMask = in.sub(in.u32());
    if (in.failed())
        throw Failure(PsdProblem::Damaged, QStringLiteral("the file is cut short"));
    const std::uint32_t infoLength = layerAndMask.u32();
    if (infoLength > 0)
        readLayerInfo(layerAndMask.sub(infoLength), h, keepTop, maxPixels, out);
    if (out.layerCount == 0) {
        layerAndMask.skip(layerAndMask.u32()); // global layer mask info
        if (const std::optional<Cursor> block = findLayerInfoBlock(layerAndMask.sub(layerAndMask.left())))
            readLayerInfo(*block, h, keepTop, maxPixels, out);
    }
    if (out.layerCount == 0)
        throw Failure(PsdProblem::NoLayers, QStringLiteral("the file has no layers"));
}

} // namespace

PsdLayers decodePsdLayers(const QByteArray& bytes, const QString& name, int keepTop, std::int64_t maxPixels)
{
    PsdLayers out;
    Cursor in(reinterpret_cast<const uchar*>(bytes.constData()), bytes.size());
    try {
        decode(in, std::max(0, keepTop), maxPixels, out);
    } catch (const Failure& f) {
        PsdLayers failed;
        failed.problem = f.problem;
        failed.error = readError(QFileInfo(name).fileName(), f.reason);
        return failed;
    } catch (const std::bad_alloc&) {
        PsdLayers failed;
        failed.problem = PsdProblem::TooLarge;
        failed.error = readError(QFileInfo(name).fileName(), QStringLiteral("not enough memory"));
        return failed;
    }
    return out;
}

PsdLayers readPsdLayers(const QString& path, int keepTop)
{
    QFile file(path);
    PsdLayers failed;
    if (!file.open(QIODevice::ReadOnly)) {
        failed.problem = PsdProblem::Unreadable;
        failed.error = readError(QFileInfo(path).fileName(), file.errorString());
        return failed;
    }
    if (file.size() > kMaxPsdFileBytes) {
        failed.problem = PsdProblem::TooLarge;
        failed.error = readError(QFileInfo(path).fileName(), QStringLiteral("the file is larger than 1 GiB"));
        return failed;
    }
    const QByteArray bytes = file.readAll();
    if (bytes.size() != file.size()) {
        failed.problem = PsdProblem::Unreadable;
        failed.error = readError(QFileInfo(path).fileName(), file.errorString());
        return failed;
    }
    return decodePsdLayers(bytes, path, keepTop);
}

} // namespace qm
