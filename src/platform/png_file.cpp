#include "platform/png_file.h"

#include "platform/png_halves.h"

#include <csetjmp>
#include <cstring>

#include <png.h>

#include <QtEndian>

#include <algorithm>
#include <optional>

namespace qm {

namespace {

// libpng reports errors through a callback that must not return: it keeps the
// message and jumps back to the setjmp of the driving function (png_jmpbuf).
struct PngMessages {
    char error[256] = {};
    char firstWarning[256] = {};
};

[[noreturn]] void onPngError(png_structp png, png_const_charp message)
{
    auto* messages = static_cast<PngMessages*>(png_get_error_ptr(png));
    std::strncpy(messages->error, message, sizeof messages->error - 1);
    png_longjmp(png, 1);
}

void onPngWarning(png_structp png, png_const_charp message)
{
    auto* messages = static_cast<PngMessages*>(png_get_error_ptr(png));
    if (messages->firstWarning[0] == '\0')
        std::strncpy(messages->firstWarning, message, sizeof messages->firstWarning - 1);
}

// --- writing ----------------------------------------------------------------------------------

struct PngWriter {
    png_structp png = nullptr;
    png_infop info = nullptr;
    PngMessages messages;
    QByteArray out;

    ~PngWriter() { png_destroy_write_struct(&png, &info); }
};

void appendBytes(png_structp png, png_bytep data, png_size_t length)
{
    auto* out = static_cast<QByteArray*>(png_get_io_ptr(png));
    out->append(reinterpret_cast<const char*>(data), static_cast<qsizetype>(length));
}

void flushNothing(png_structp) {}

// How many pixels of row `row` (`width` pixels of Bytes bytes) repeat the pixel on their left.
template <int Bytes> long long repeatsInRow(const uchar* row, int width)
{
    long long repeats = 0;
    for (int x = 1; x < width; ++x)
        repeats += std::memcmp(row + x * Bytes, row + (x - 1) * Bytes, Bytes) == 0 ? 1 : 0;
    return repeats;
}

// Whether at least half the pixels repeat the pixel on their left, as in a
// picture of words on a plain ground. `rows` is RGB or RGBA, 8 bits a channel.
// The rows are read until the answer is certain.
bool mostlyFlat(const QImage& rows)
{
    const long long pixels = static_cast<long long>(rows.width()) * rows.height();
    long long repeats = 0;
    long long others = 0;
    for (int y = 0; y < rows.height(); ++y) {
        const uchar* row = rows.constScanLine(y);
        const long long r =
            rows.depth() == 32 ? repeatsInRow<4>(row, rows.width()) : repeatsInRow<3>(row, rows.width());
        repeats += r;
        others += rows.width() - r;
        if (2 * repeats >= pixels)
            return true;
        if (2 * others > pixels)
            return false;
    }
    return 2 * repeats >= pixels;
}

// Level of the deflate compression of mostly flat pictures.
constexpr int kFlatCompressionLevel = 3;

// `rows` holds the picture in the byte order libpng writes: RGB or RGBA.
bool runWriter(PngWriter& writer, const QImage& rows, const PngOptions& options)
{
    writer.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &writer.messages, onPngError, onPngWarning);
    if (!writer.png)
        return false;
    writer.info = png_create_info_struct(writer.png);
    if (!writer.info)
        return false;
    if (setjmp(png_jmpbuf(writer.png)))
        return false;
    png_set_write_fn(writer.png, &writer.out, appendBytes, flushNothing);
    const int colourType = options.alpha == PngAlpha::Keep ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB;
    png_set_IHDR(writer.png, writer.info, static_cast<png_uint_32>(rows.width()),
                 static_cast<png_uint_32>(rows.height()), 8, colourType, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (options.dpi > 0) {
        const png_uint_32 ppm = pixelsPerMetreFromDpi(options.dpi);
        png_set_pHYs(writer.png, writer.info, ppm, ppm, PNG_RESOLUTION_METER);
    }
    png_write_info(writer.png, writer.info);
    for (int y = 0; y < rows.height(); ++y)
        png_write_row(writer.png, const_cast<png_bytep>(rows.constScanLine(y)));
    png_write_end(writer.png, writer.info);
    return true;
}

// --- reading ----------------------------------------------------------------------------------

struct PngReader {
    png_structp png = nullptr;
    png_infop info = nullptr;
    PngMessages messages;
    const QByteArray* bytes = nullptr;
    qsizetype position = 0;

    ~PngReader() { png_destroy_read_struct(&png, &info, nullptr); }
};

void takeBytes(png_structp png, png_bytep data, png_size_t length)
{
    auto* reader = static_cast<PngReader*>(png_get_io_ptr(png));
    if (static_cast<png_size_t>(reader->bytes->size() - reader->position) < length)
        png_error(png, "the file is truncated");
    std::memcpy(data, reader->bytes->constData() + reader->position, length);
    reader->position += static_cast<qsizetype>(length);
}

enum class DecodeStep { Failed, Refused, Done };

// The bytes of all IDAT chunks, found by walking the chunk list (bounds only;
// libpng checks the rest).
qint64 compressedPictureBytes(const QByteArray& bytes)
{
    constexpr qint64 kSignatureSize = 8, kChunkOverhead = 12;
    qint64 total = 0;
    for (qint64 at = kSignatureSize; at + kChunkOverhead <= bytes.size();) {
        const qint64 length = qFromBigEndian<quint32>(bytes.constData() + at);
        if (bytes.mid(at + 4, 4) == "IDAT")
            total += std::min(length, bytes.size() - at - kChunkOverhead);
        at += kChunkOverhead + length;
    }
    return total;
}

// Deflate cannot shrink data by more than about 1032 to 1, so picture data
// smaller than that share of the declared rows cannot be complete: we refuse
// the file before allocating the picture.
bool tooLittleData(const PngReader& reader, png_uint_32 width, png_uint_32 height)
{
    constexpr qint64 kMaxDeflateRatio = 1032;
    const qint64 bitsPerPixel =
        qint64(png_get_bit_depth(reader.png, reader.info)) * png_get_channels(reader.png, reader.info);
    const qint64 rawBytes = qint64(height) * (1 + (qint64(width) * bitsPerPixel + 7) / 8);
    return compressedPictureBytes(*reader.bytes) * kMaxDeflateRatio < rawBytes;
}

QImage allocatePicture(png_uint_32 width, png_uint_32 height)
{
    return QImage(static_cast<int>(width), static_cast<int>(height), QImage::Format_ARGB32);
}

// Asks libpng for 8-bit B, G, R, A bytes (the memory order of Format_ARGB32 on a
// little-endian machine; A, R, G, B on a big-endian one) whatever the file holds.
// Returns the number of interlace passes.
int requestArgb32(png_structp png, png_infop info)
{
    const int colourType = png_get_color_type(png, info);
    png_set_expand(png); // palette and low-depth grey to 8 bits, transparent colour to alpha
    png_set_strip_16(png);
    if (colourType == PNG_COLOR_TYPE_GRAY || colourType == PNG_COLOR_TYPE_GRAY_ALPHA)
        png_set_gray_to_rgb(png);
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    png_set_bgr(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
#else
    png_set_swap_alpha(png);
    png_set_add_alpha(png, 0xFF, PNG_FILLER_BEFORE);
#endif
    const int passes = png_set_interlace_handling(png);
    png_read_update_info(png, info);
    return passes;
}

DecodeStep runReader(PngReader& reader, QImage& picture, bool& hasAlpha, QString& refusal)
{
    reader.png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &reader.messages, onPngError, onPngWarning);
    if (!reader.png)
        return DecodeStep::Failed;
    reader.info = png_create_info_struct(reader.png);
    if (!reader.info)
        return DecodeStep::Failed;
    if (setjmp(png_jmpbuf(reader.png)))
        return DecodeStep::Failed;
    png_set_read_fn(reader.png, &reader, takeBytes);
    png_set_user_limits(reader.png, static_cast<png_uint_32>(kMaxPictureSide),
                        static_cast<png_uint_32>(kMaxPictureSide));
    png_read_info(reader.png, reader.info);
    const png_uint_32 width = png_get_image_width(reader.png, reader.info);
    const png_uint_32 height = png_get_image_height(reader.png, reader.info);
    refusal = checkPictureSize(width, height);
    if (refusal.isEmpty() && tooLittleData(reader, width, height))
        refusal = QStringLiteral("the file is truncated (too little data for %1 × %2 pixels)").arg(width).arg(height);
    if (!refusal.isEmpty())
        return DecodeStep::Refused;
    hasAlpha = (png_get_color_type(reader.png, reader.info) & PNG_COLOR_MASK_ALPHA) != 0 ||
               png_get_valid(reader.png, reader.info, PNG_INFO_tRNS) != 0;
    const int passes = requestArgb32(reader.png, reader.info);
    if (png_get_rowbytes(reader.png, reader.info) != static_cast<png_size_t>(width) * 4)
        png_error(reader.png, "unexpected row layout");
    picture = allocatePicture(width, height);
    if (picture.isNull()) {
        refusal = QStringLiteral("not enough memory");
        return DecodeStep::Refused;
    }
    for (int pass = 0; pass < passes; ++pass)
        for (png_uint_32 y = 0; y < height; ++y)
            png_read_row(reader.png, picture.scanLine(static_cast<int>(y)), nullptr);
    png_read_end(reader.png, nullptr);
    return DecodeStep::Done;
}

QImage toWriterRows(const QImage& image, PngAlpha alpha)
{
    return image.convertToFormat(alpha == PngAlpha::Keep ? QImage::Format_RGBA8888 : QImage::Format_RGB888);
}

} // namespace

EncodedPicture encodePng(const QImage& image, const PngOptions& options)
{
    EncodedPicture result;
    if (image.isNull()) {
        result.error = QStringLiteral("invalid picture");
        return result;
    }
    const QImage rows = toWriterRows(image, options.alpha);
    // Words on a plain ground are written unfiltered at a lower level, in a
    // third of the time of libpng's default (every row filter tried, level
    // 6): smoothed letters give smaller files that way, plain ones about a
    // fifth larger. Photographs keep the default, which suits them.
    if (mostlyFlat(rows)) {
        if (std::optional<QByteArray> bytes = encodeUnfilteredPng(rows, options.dpi, kFlatCompressionLevel)) {
            result.bytes = std::move(*bytes);
            return result;
        }
    }
    PngWriter writer;
    if (!runWriter(writer, rows, options)) {
        result.error = writer.messages.error[0] ? QString::fromLatin1(writer.messages.error)
                                                : QStringLiteral("the PNG library cannot start");
        return result;
    }
    result.bytes = std::move(writer.out);
    return result;
}

PictureData decodePng(const QByteArray& bytes, const QString& name)
{
    PictureData result;
    PngReader reader;
    reader.bytes = &bytes;
    QImage picture;
    QString refusal;
    bool hasAlpha = false;
    switch (runReader(reader, picture, hasAlpha, refusal)) {
    case DecodeStep::Failed:
        result.error = readError(name, reader.messages.error[0] ? QString::fromLatin1(reader.messages.error)
                                                                : QStringLiteral("the PNG library cannot start"));
        return result;
    case DecodeStep::Refused:
        result.error = readError(name, refusal);
        return result;
    case DecodeStep::Done:
        break;
    }
    result.image = picture;
    result.hasAlpha = hasAlpha;
    png_uint_32 ppmX = 0, ppmY = 0;
    int unit = 0;
    if (png_get_pHYs(reader.png, reader.info, &ppmX, &ppmY, &unit) && unit == PNG_RESOLUTION_METER) {
        result.dpiX = dpiFromPixelsPerMetre(ppmX);
        result.dpiY = dpiFromPixelsPerMetre(ppmY);
    }
    if (reader.messages.firstWarning[0] != '\0')
        result.warning = QString::fromLatin1(reader.messages.firstWarning);
    return result;
}

} // namespace qm
