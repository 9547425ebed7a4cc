#include "platform/png_halves.h"

#include "platform/picture_data.h"
#include "platform/two_threads.h"

#include <QtEndian>

#include <zlib.h>

#include <algorithm>
#include <array>

namespace qm {

namespace {

// Below this many bytes of rows one stream is quicker than two threads.
constexpr qsizetype kSplitFromBytes = 256 * 1024;
// The deflate window: the second half is primed with this much of the first.
constexpr qsizetype kWindowBytes = 32 * 1024;

void appendU32(QByteArray& out, quint32 value)
{
    std::array<char, 4> bytes{};
    qToBigEndian(value, bytes.data());
    out.append(bytes.data(), 4);
}

void appendChunk(QByteArray& out, const char* type, const QByteArray& data)
{
    appendU32(out, static_cast<quint32>(data.size()));
    const qsizetype start = out.size();
    out.append(type, 4);
    out.append(data);
    const auto* bytes = reinterpret_cast<const Bytef*>(out.constData() + start);
    appendU32(out,
              static_cast<quint32>(crc32_z(crc32_z(0, nullptr, 0), bytes, static_cast<z_size_t>(data.size() + 4))));
}

// Rows [from, to) of the image data as PNG stores them: a filter byte (0,
// none) before each row's pixels.
struct RowStream {
    const QImage& rows;
    qsizetype rowBytes;

    qsizetype bytes(int from, int to) const { return (to - from) * (rowBytes + 1); }
    // The last `count` bytes of rows [0, end).
    QByteArray tail(int end, qsizetype count) const
    {
        QByteArray out;
        out.reserve(count);
        const int first = std::max(0, end - static_cast<int>((count + rowBytes) / (rowBytes + 1)));
        for (int y = first; y < end; ++y) {
            out.append('\0');
            out.append(reinterpret_cast<const char*>(rows.constScanLine(y)), rowBytes);
        }
        return out.right(count);
    }
};

// Raw deflate (no zlib header) of rows [from, to), primed with `window` and
// ending at a flush point (Z_SYNC_FLUSH) or as the stream's end (Z_FINISH).
struct Deflated {
    QByteArray bytes;
    uLong adler = 0; // Adler-32 of the rows' bytes
    bool ok = false;
};
Deflated deflateRows(const RowStream& stream, int from, int to, int level, const QByteArray& window, int end)
{
    Deflated d;
    d.adler = adler32(0, nullptr, 0);
    z_stream z{};
    if (deflateInit2(&z, level, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY) != Z_OK)
        return d;
    if (!window.isEmpty() && deflateSetDictionary(&z, reinterpret_cast<const Bytef*>(window.constData()),
                                                  static_cast<uInt>(window.size())) != Z_OK) {
        deflateEnd(&z);
        return d;
    }
    d.bytes.resize(static_cast<qsizetype>(deflateBound(&z, static_cast<uLong>(stream.bytes(from, to)))) + 64);
    z.next_out = reinterpret_cast<Bytef*>(d.bytes.data());
    z.avail_out = static_cast<uInt>(d.bytes.size());
    // Feeds bytes, giving the deflater more room whenever it runs short. A
    // flush is complete when it returns with room left; it is always given
    // more than six bytes, or it would repeat its flush marker.
    auto feed = [&](const Bytef* in, uInt length, int flush) {
        z.next_in = const_cast<Bytef*>(in);
        z.avail_in = length;
        for (;;) {
            if (z.avail_out < 16) {
                const qsizetype used = d.bytes.size() - z.avail_out;
                d.bytes.resize(d.bytes.size() * 2);
                z.next_out = reinterpret_cast<Bytef*>(d.bytes.data() + used);
                z.avail_out = static_cast<uInt>(d.bytes.size() - used);
            }
            const int status = deflate(&z, flush);
            if (status == Z_STREAM_ERROR)
                return false;
            if (flush == Z_FINISH ? status == Z_STREAM_END : z.avail_in == 0 && z.avail_out > 0)
                return true;
        }
    };
    const Bytef none = 0;
    bool ok = true;
    for (int y = from; y < to && ok; ++y) {
        const auto* row = reinterpret_cast<const Bytef*>(stream.rows.constScanLine(y));
        d.adler = adler32(adler32(d.adler, &none, 1), row, static_cast<uInt>(stream.rowBytes));
        ok = feed(&none, 1, Z_NO_FLUSH) && feed(row, static_cast<uInt>(stream.rowBytes), Z_NO_FLUSH);
    }
    ok = ok && feed(nullptr, 0, end);
    d.bytes.truncate(d.bytes.size() - z.avail_out);
    deflateEnd(&z);
    d.ok = ok;
    return d;
}

} // namespace

std::optional<QByteArray> encodeUnfilteredPng(const QImage& rows, int dpi, int level)
{
    const bool alpha = rows.format() == QImage::Format_RGBA8888;
    const RowStream stream{rows, static_cast<qsizetype>(rows.width()) * (alpha ? 4 : 3)};
    const int height = rows.height();
    // The first half ends at a flush point; the second, deflated at the same
    // time, starts from the first's last window of bytes.
    const int middle = stream.bytes(0, height) >= kSplitFromBytes ? height / 2 : height;
    Deflated first;
    Deflated second;
    if (middle == height) {
        first = deflateRows(stream, 0, height, level, {}, Z_FINISH);
        second.ok = true;
        second.adler = adler32(0, nullptr, 0);
    } else {
        RunInTwo(
            [&] { second = deflateRows(stream, middle, height, level, stream.tail(middle, kWindowBytes), Z_FINISH); },
            [&] { first = deflateRows(stream, 0, middle, level, {}, Z_SYNC_FLUSH); });
    }
    if (!first.ok || !second.ok)
        return std::nullopt;

    QByteArray image;
    image.reserve(2 + first.bytes.size() + second.bytes.size() + 4);
    image.append('\x78'); // deflate, 32 KB window
    image.append('\x5E'); // a lower compression level, no dictionary; checks 0x785E
    image.append(first.bytes);
    image.append(second.bytes);
    appendU32(image, static_cast<quint32>(adler32_combine(first.adler, second.adler,
                                                          static_cast<z_off_t>(stream.bytes(middle, height)))));

    QByteArray out("\x89PNG\r\n\x1A\n", 8);
    QByteArray header;
    appendU32(header, static_cast<quint32>(rows.width()));
    appendU32(header, static_cast<quint32>(height));
    header.append('\x08');                  // bits a channel
    header.append(alpha ? '\x06' : '\x02'); // RGBA or RGB
    header.append(3, '\0');                 // deflate, adaptive filtering, no interlace
    appendChunk(out, "IHDR", header);
    if (dpi > 0) {
        QByteArray physical;
        appendU32(physical, pixelsPerMetreFromDpi(dpi));
        appendU32(physical, pixelsPerMetreFromDpi(dpi));
        physical.append('\x01'); // the metre
        appendChunk(out, "pHYs", physical);
    }
    appendChunk(out, "IDAT", image);
    appendChunk(out, "IEND", {});
    return out;
}

} // namespace qm
