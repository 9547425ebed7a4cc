/*
 * Turns the raw bytes of a BMP into a layout checked against the file's size, and then into
 * pixels. Parsing runs in a fixed order: sizes and depth, then the pixel format with its masks,
 * then the palette, and last the position and length of the rows. The first fault ends it and is
 * returned as text. The decoding half makes no bounds checks of its own, so it depends on a layout
 * that passed parsing for the same bytes. Rows take one of three paths by depth: palette indexes,
 * plain 24-bit colour or channel masks.
 */
#include "platform/bmp_layout.h"

#include "platform/picture_data.h"

#include <QtEndian>

#include <bit>
#include <limits>

namespace qm {

namespace {

constexpr qint64 kFileHeaderSize = 14;
constexpr qint64 kCoreHeaderSize = 12; // OS/2 1.x: 16-bit sizes, 3-byte palette entries
constexpr qint64 kInfoHeaderSize = 40;

enum Compression : std::uint32_t {
    kRgb = 0,
    kRle8 = 1,
    kRle4 = 2,
    kBitFields = 3,
    kJpeg = 4,
    kPng = 5,
    kAlphaBitFields = 6,
};

// Little-endian reads at offsets the caller has checked against the size.
struct Bytes {
    // A reference, not a copy: the byte array must outlive this reader.
    const QByteArray& data;
    std::uint16_t u16(qint64 at) const { return qFromLittleEndian<quint16>(data.constData() + at); }
    std::uint32_t u32(qint64 at) const { return qFromLittleEndian<quint32>(data.constData() + at); }
    std::int32_t i32(qint64 at) const { return qFromLittleEndian<qint32>(data.constData() + at); }
    qint64 size() const { return data.size(); }
};

bool isSupportedHeaderSize(std::uint32_t size)
{
    return size == 12 || size == 40 || size == 52 || size == 56 || size == 64 || size == 108 || size == 124;
}

// A channel mask must be one run of set bits (or empty).
bool isContiguous(std::uint32_t mask)
{
    // Must come first: countr_zero(0) is 32, and shifting a 32-bit value by 32 is undefined.
    if (mask == 0)
        return true;
    // With the low zeros gone, a single run has the form 2^n - 1, which shares no bit with its
    // successor. 0x7C00 becomes 0x1F, and 0x1F & 0x20 is 0. 0x0500 becomes 5, and 5 & 6 is 4, so
    // it is refused. A full 32-bit mask wraps to 0 and passes.
    const std::uint32_t shifted = mask >> std::countr_zero(mask);
    return (shifted & (shifted + 1)) == 0;
}

QString readMasks(const Bytes& in, std::uint32_t headerSize, std::uint32_t compression, BmpLayout& layout,
                  qint64& afterHeaders)
{
    // A 40-byte header keeps the masks after it; longer headers hold them.
    const bool trailing = headerSize == kInfoHeaderSize;
    // The same offset, 54, serves both cases: the longer headers begin with the same 40 bytes and
    // hold their masks right behind them.
    const qint64 at = kFileHeaderSize + kInfoHeaderSize;
    // A 52-byte header has room for three masks only, so alpha is read from 56 bytes up or when
    // the compression asks for it.
    const int count = compression == kAlphaBitFields || (!trailing && headerSize >= 56) ? 4 : 3;
    if (at + 4 * count > in.size())
        return QStringLiteral("the file is truncated in its colour masks");
    layout.redMask = in.u32(at);
    layout.greenMask = in.u32(at + 4);
    layout.blueMask = in.u32(at + 8);
    layout.alphaMask = count == 4 ? in.u32(at + 12) : 0;
    // Masks behind the header push back the earliest place where pixel data may start. Masks
    // inside a longer header are already counted in its size.
    if (trailing)
        afterHeaders += 4 * count;
    // A 16-bit pixel has no bits above 0xFFFF, so a mask reaching higher is refused along with one
    // that has gaps.
    for (std::uint32_t mask : {layout.redMask, layout.greenMask, layout.blueMask, layout.alphaMask})
        if (!isContiguous(mask) || (layout.bitsPerPixel == 16 && mask > 0xFFFF))
            return QStringLiteral("invalid colour mask 0x%1").arg(mask, 8, 16, QLatin1Char('0'));
    if ((layout.redMask | layout.greenMask | layout.blueMask) == 0)
        return QStringLiteral("the colour masks are empty");
    return {};
}

QString checkFormat(const Bytes& in, std::uint32_t headerSize, std::uint32_t compression, BmpLayout& layout,
                    qint64& afterHeaders)
{
    const int bits = layout.bitsPerPixel;
    switch (compression) {
    case kRgb:
        if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32)
            return QStringLiteral("unsupported depth of %1 bits per pixel").arg(bits);
        // Without masks in the file, 16-bit pixels are five bits per channel with the top bit
        // unused. The fixed masks let the same row decoder serve both kinds. 24-bit pixels need
        // none, and alphaMask stays 0, which decodes as opaque.
        if (bits == 16) {
            layout.redMask = 0x7C00;
            layout.greenMask = 0x03E0;
            layout.blueMask = 0x001F;
        } else if (bits == 32) {
            // The fourth byte of an uncompressed 32-bit BMP is unused.
            layout.redMask = 0x00FF0000;
            layout.greenMask = 0x0000FF00;
            layout.blueMask = 0x000000FF;
        }
        return {};
    case kBitFields:
    case kAlphaBitFields:
        if (headerSize == 64)
            return QStringLiteral("unsupported OS/2 compression %1").arg(compression);
        if (bits != 16 && bits != 32)
            return QStringLiteral("colour masks with %1 bits per pixel").arg(bits);
        return readMasks(in, headerSize, compression, layout, afterHeaders);
    case kRle8:
    case kRle4:
        return QStringLiteral("run-length compressed BMP pictures are not supported");
    case kJpeg:
    case kPng:
        return QStringLiteral("BMP pictures holding JPEG or PNG data are not supported");
    default:
        return QStringLiteral("unknown compression %1").arg(compression);
    }
}

QString readPalette(const Bytes& in, std::uint32_t headerSize, std::uint32_t coloursUsed, qint64 at, BmpLayout& layout)
{
    const qint64 entrySize = headerSize == kCoreHeaderSize ? 3 : 4;
    const qint64 full = qint64(1) << layout.bitsPerPixel;
    // A count of 0 means a full palette, and a larger count than the depth can address is cut to
    // it. For 4 bits per pixel, 0 and 300 both give 16, while 10 stays 10.
    const qint64 count = coloursUsed == 0 || coloursUsed > full ? full : coloursUsed;
    if (at + count * entrySize > in.size())
        return QStringLiteral("the file is truncated in its palette");
    // Sized for every index the depth can express, with black in the entries the file leaves out.
    // The pixel decoder can therefore look up an index without checking it.
    layout.palette.resize(static_cast<std::size_t>(full), qRgb(0, 0, 0));
    for (qint64 i = 0; i < count; ++i) {
        const auto* entry = reinterpret_cast<const uchar*>(in.data.constData() + at + i * entrySize);
        // Entries are stored blue, green, red; the fourth byte of the longer entries is ignored.
        layout.palette[static_cast<std::size_t>(i)] = qRgb(entry[2], entry[1], entry[0]);
    }
    return {};
}

QString readSizes(const Bytes& in, std::uint32_t headerSize, BmpLayout& layout, std::uint32_t& compression,
                  std::uint32_t& coloursUsed)
{
    // 64-bit, so that negating the lowest 32-bit height, -2147483648, cannot overflow.
    qint64 width = 0, height = 0;
    int planes = 0;
    // The short header has no compression, resolution or colour count; those keep the values the
    // caller set beforehand.
    if (headerSize == kCoreHeaderSize) {
        width = in.u16(18);
        height = in.u16(20);
        planes = in.u16(22);
        layout.bitsPerPixel = in.u16(24);
    } else {
        width = in.i32(18);
        height = in.i32(22);
        planes = in.u16(26);
        layout.bitsPerPixel = in.u16(28);
        compression = in.u32(30);
        layout.pixelsPerMetreX = in.i32(38);
        layout.pixelsPerMetreY = in.i32(42);
        coloursUsed = in.u32(46);
    }
    if (planes != 1)
        return QStringLiteral("invalid number of planes %1").arg(planes);
    layout.topDown = height < 0;
    height = height < 0 ? -height : height;
    // Checked before the narrowing to int and before the stride is computed from the width.
    const QString sizeFault = checkPictureSize(width, height);
    if (!sizeFault.isEmpty())
        return sizeFault;
    layout.width = static_cast<int>(width);
    layout.height = static_cast<int>(height);
    return {};
}

} // namespace

// Expects a freshly constructed layout, since fields that a header lacks are not reset. After a
// fault the layout may be partly filled and must not be used for decoding.
QString parseBmpLayout(const QByteArray& bytes, BmpLayout& layout)
{
    const Bytes in{bytes};
    // The 4 extra bytes cover the header size field at offset 14, which is read next.
    if (in.size() < kFileHeaderSize + 4 || bytes[0] != 'B' || bytes[1] != 'M')
        return QStringLiteral("not a BMP file");
    const std::uint32_t headerSize = in.u32(14);
    if (!isSupportedHeaderSize(headerSize))
        return QStringLiteral("unsupported BMP header of %1 bytes").arg(headerSize);
    if (kFileHeaderSize + headerSize > in.size())
        return QStringLiteral("the file is truncated in its header");
    std::uint32_t compression = kRgb, coloursUsed = 0;
    QString fault = readSizes(in, headerSize, layout, compression, coloursUsed);
    qint64 afterHeaders = kFileHeaderSize + headerSize;
    if (fault.isEmpty())
        fault = checkFormat(in, headerSize, compression, layout, afterHeaders);
    // Runs after checkFormat(), which has by then limited small depths to 1, 4 and 8; the palette
    // size is a shift by this depth.
    if (fault.isEmpty() && layout.bitsPerPixel <= 8)
        fault = readPalette(in, headerSize, coloursUsed, afterHeaders, layout);
    if (!fault.isEmpty())
        return fault;
    layout.pixelOffset = in.u32(10);
    if (layout.pixelOffset < afterHeaders)
        return QStringLiteral("the pixel data overlaps the headers");
    // Rounds the row's bits up to whole 32-bit words. Three pixels of 24 bits are 72 bits: (72 +
    // 31) / 32 is 3 words, so 12 bytes.
    layout.stride = (static_cast<qint64>(layout.width) * layout.bitsPerPixel + 31) / 32 * 4;
    // The last row may lack its padding.
    const qint64 lastRow = (static_cast<qint64>(layout.width) * layout.bitsPerPixel + 7) / 8;
    // Three pixels by two rows of 24 bits at offset 54 need 54 + 12 + 9 = 75 bytes, not the 78 of
    // a fully padded file.
    const qint64 needed = layout.pixelOffset + layout.stride * (layout.height - 1) + lastRow;
    if (needed > in.size())
        return QStringLiteral("the file is truncated (%1 bytes of %2)").arg(in.size()).arg(needed);
    return {};
}

namespace {

// Scales a masked channel value to 0..255.
struct Channel {
    std::uint32_t mask = 0;
    int shift = 0;
    std::uint64_t maximum = 0;

    explicit Channel(std::uint32_t m)
        : mask(m), shift(m ? std::countr_zero(m) : 0), maximum(m ? (std::uint64_t(m) >> shift) : 0)
    {
    }
    int operator()(std::uint32_t pixel) const
    {
        if (maximum == 0)
            return 0;
        // Adding half the maximum rounds to the nearest value. For a five-bit channel the maximum
        // is 31, so 16 gives (4080 + 15) / 31 = 132 and 31 gives 255. The product is 64-bit
        // because a wide mask times 255 would overflow 32 bits.
        return static_cast<int>((std::uint64_t((pixel & mask) >> shift) * 255 + maximum / 2) / maximum);
    }
};

void decodeMaskedRow(const uchar* row, const BmpLayout& layout, QRgb* out)
{
    const Channel red(layout.redMask), green(layout.greenMask), blue(layout.blueMask), alpha(layout.alphaMask);
    const bool wide = layout.bitsPerPixel == 32;
    for (int x = 0; x < layout.width; ++x) {
        const std::uint32_t pixel =
            wide ? qFromLittleEndian<quint32>(row + 4 * x) : qFromLittleEndian<quint16>(row + 2 * x);
        out[x] = qRgba(red(pixel), green(pixel), blue(pixel), layout.alphaMask ? alpha(pixel) : 255);
    }
}

void decodeIndexedRow(const uchar* row, const BmpLayout& layout, QRgb* out)
{
    const int bits = layout.bitsPerPixel;
    const int perByte = 8 / bits;
    const int valueMask = (1 << bits) - 1;
    for (int x = 0; x < layout.width; ++x) {
        const int byte = row[x / perByte];
        // The leftmost pixel sits in the highest bits. With 4 bits per pixel, x = 0 shifts by 4
        // and x = 1 by 0; with 1 bit, x = 0 shifts by 7.
        const int shift = 8 - bits * (x % perByte + 1);
        out[x] = layout.palette[static_cast<std::size_t>((byte >> shift) & valueMask)];
    }
}

} // namespace

void decodeBmpPixels(const QByteArray& bytes, const BmpLayout& layout, QImage& picture)
{
    const auto* base = reinterpret_cast<const uchar*>(bytes.constData()) + layout.pixelOffset;
    for (int y = 0; y < layout.height; ++y) {
        const uchar* row = base + layout.stride * y;
        // Stored rows of a bottom-up file are mirrored: with three rows, the first stored one
        // becomes row 2 of the picture.
        auto* out = reinterpret_cast<QRgb*>(picture.scanLine(layout.topDown ? y : layout.height - 1 - y));
        if (layout.bitsPerPixel <= 8) {
            decodeIndexedRow(row, layout, out);
        } else if (layout.bitsPerPixel == 24) {
            for (int x = 0; x < layout.width; ++x)
                out[x] = qRgb(row[3 * x + 2], row[3 * x + 1], row[3 * x]);
        } else {
            decodeMaskedRow(row, layout, out);
        }
    }
}

} // namespace qm
