#include "platform/jpeg_file.h"

#include <QtEndian>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>

#include <jerror.h>
#include <jpeglib.h>

namespace qm {

namespace {

// Format_ARGB32 keeps each pixel as one 32-bit word 0xAARRGGBB, so its bytes in
// memory are B, G, R, A on a little-endian machine.
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
constexpr J_COLOR_SPACE kArgb32Space = JCS_EXT_BGRA;
constexpr J_COLOR_SPACE kArgb32InputSpace = JCS_EXT_BGRX;
#else
constexpr J_COLOR_SPACE kArgb32Space = JCS_EXT_ARGB;
constexpr J_COLOR_SPACE kArgb32InputSpace = JCS_EXT_XRGB;
#endif

// libjpeg reports fatal errors through error_exit, which must not return: we
// jump back to the setjmp of the function that drives the library, keeping the
// message. Warnings are collected instead of printed.
struct JpegErrors {
    jpeg_error_mgr manager{};
    std::jmp_buf jump{};
    char message[JMSG_LENGTH_MAX] = {};
    char firstWarning[JMSG_LENGTH_MAX] = {};
    bool endOfFile = false;
};

[[noreturn]] void onJpegError(j_common_ptr info)
{
    auto* errors = reinterpret_cast<JpegErrors*>(info->err);
    (*info->err->format_message)(info, errors->message);
    std::longjmp(errors->jump, 1);
}

void onJpegMessage(j_common_ptr info, int level)
{
    if (level >= 0)
        return; // trace messages
    auto* errors = reinterpret_cast<JpegErrors*>(info->err);
    if (info->err->msg_code == JWRN_JPEG_EOF)
        errors->endOfFile = true;
    else if (errors->firstWarning[0] == '\0')
        (*info->err->format_message)(info, errors->firstWarning);
    info->err->num_warnings++;
}

void installErrors(JpegErrors& errors)
{
    jpeg_std_error(&errors.manager);
    errors.manager.error_exit = onJpegError;
    errors.manager.emit_message = onJpegMessage;
}

// The compressor and its output buffer, destroyed on every path.
struct JpegEncoder {
    jpeg_compress_struct info{};
    JpegErrors errors;
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    bool created = false;

    ~JpegEncoder()
    {
        if (created)
            jpeg_destroy_compress(&info);
        std::free(buffer);
    }
};

// Drives the compressor; only trivially destructible locals live here, so a
// longjmp out of the library skips nothing.
bool runEncoder(JpegEncoder& encoder, const QImage& image, const JpegOptions& options)
{
    jpeg_compress_struct& info = encoder.info;
    installErrors(encoder.errors);
    info.err = &encoder.errors.manager;
    if (setjmp(encoder.errors.jump))
        return false;
    jpeg_create_compress(&info);
    encoder.created = true;
    jpeg_mem_dest(&info, &encoder.buffer, &encoder.size);
    info.image_width = static_cast<JDIMENSION>(image.width());
    info.image_height = static_cast<JDIMENSION>(image.height());
    info.input_components = 4;
    info.in_color_space = kArgb32InputSpace;
    jpeg_set_defaults(&info);
    if (options.quality >= 0)
        jpeg_set_quality(&info, options.quality, TRUE);
    info.write_JFIF_header = TRUE;
    if (options.dpi > 0) {
        info.density_unit = 1; // dots per inch
        info.X_density = static_cast<UINT16>(options.dpi);
        info.Y_density = static_cast<UINT16>(options.dpi);
    }
    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        auto* row = const_cast<JSAMPLE*>(image.constScanLine(static_cast<int>(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    return true;
}

struct JpegDecoder {
    jpeg_decompress_struct info{};
    JpegErrors errors;
    bool created = false;

    ~JpegDecoder()
    {
        if (created)
            jpeg_destroy_decompress(&info);
    }
};

enum class DecodeStep { Failed, Refused, Done };

QImage allocatePicture(int width, int height)
{
    return QImage(width, height, QImage::Format_ARGB32);
}

void cmykRowToArgb(const JSAMPLE* cmyk, QRgb* out, int width, bool inverted)
{
    for (int x = 0; x < width; ++x, cmyk += 4) {
        int c = cmyk[0], m = cmyk[1], y = cmyk[2], k = cmyk[3];
        if (!inverted) {
            c = 255 - c;
            m = 255 - m;
            y = 255 - y;
            k = 255 - k;
        }
        // Inverted (Adobe) CMYK stores 255 - ink, so c * k / 255 is the remaining light.
        out[x] = qRgb(c * k / 255, m * k / 255, y * k / 255);
    }
}

// Huffman coding spends at least one bit on every 8 × 8 block of the first
// component even in the most compact progressive file, so a file of fewer than
// one byte per 1024 pixels cannot hold the picture its header declares: we
// refuse it before allocating the picture.
bool tooLittleData(qsizetype fileBytes, JDIMENSION width, JDIMENSION height)
{
    constexpr qint64 kMaxPixelsPerByte = 1024;
    return qint64(fileBytes) * kMaxPixelsPerByte < qint64(width) * height;
}

DecodeStep runDecoder(JpegDecoder& decoder, const QByteArray& bytes, QImage& picture, QString& refusal)
{
    jpeg_decompress_struct& info = decoder.info;
    installErrors(decoder.errors);
    info.err = &decoder.errors.manager;
    if (setjmp(decoder.errors.jump))
        return DecodeStep::Failed;
    jpeg_create_decompress(&info);
    decoder.created = true;
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(bytes.constData()),
                 static_cast<unsigned long>(bytes.size()));
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK) {
        refusal = QStringLiteral("the file holds no picture");
        return DecodeStep::Refused;
    }
    refusal = checkPictureSize(info.image_width, info.image_height);
    if (refusal.isEmpty() && !info.arith_code && tooLittleData(bytes.size(), info.image_width, info.image_height))
        refusal = QStringLiteral("the file is truncated (too little data for %1 × %2 pixels)")
                      .arg(info.image_width)
                      .arg(info.image_height);
    if (!refusal.isEmpty())
        return DecodeStep::Refused;
    const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    info.out_color_space = cmyk ? JCS_CMYK : kArgb32Space;
    jpeg_start_decompress(&info);
    picture = allocatePicture(static_cast<int>(info.output_width), static_cast<int>(info.output_height));
    if (picture.isNull()) {
        refusal = QStringLiteral("not enough memory");
        return DecodeStep::Refused;
    }
    JSAMPARRAY cmykRow =
        cmyk ? (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE, info.output_width * 4, 1)
             : nullptr;
    while (info.output_scanline < info.output_height && !decoder.errors.endOfFile) {
        const int y = static_cast<int>(info.output_scanline);
        JSAMPROW row = cmyk ? cmykRow[0] : picture.scanLine(y);
        if (jpeg_read_scanlines(&info, &row, 1) != 1)
            break;
        if (cmyk)
            cmykRowToArgb(row, reinterpret_cast<QRgb*>(picture.scanLine(y)), picture.width(), info.saw_Adobe_marker);
    }
    if (!decoder.errors.endOfFile && info.output_scanline == info.output_height)
        jpeg_finish_decompress(&info);
    // libjpeg pads missing data with grey and warns; we refuse the picture
    // instead (the decoder reads ahead, so a file cut even just before its end
    // marker cannot be told apart from one cut inside the last rows).
    if (decoder.errors.endOfFile || info.output_scanline < info.output_height) {
        refusal = QStringLiteral("the file is truncated (it ends before its end marker)");
        return DecodeStep::Refused;
    }
    return DecodeStep::Done;
}

int densityToDpi(const jpeg_decompress_struct& info, UINT16 density)
{
    if (info.density_unit == 1)
        return density;
    if (info.density_unit == 2) // dots per centimetre
        return dpiFromPixelsPerMetre(density * 100.0);
    return 0;
}

} // namespace

EncodedPicture encodeJpeg(const QImage& image, const JpegOptions& options)
{
    EncodedPicture result;
    if (image.isNull() || options.quality > 100 || options.dpi > 65535) {
        result.error = QStringLiteral("invalid picture or options");
        return result;
    }
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    JpegEncoder encoder;
    if (!runEncoder(encoder, argb, options)) {
        result.error = QString::fromLocal8Bit(encoder.errors.message);
        return result;
    }
    result.bytes = QByteArray(reinterpret_cast<const char*>(encoder.buffer), static_cast<qsizetype>(encoder.size));
    return result;
}

PictureData decodeJpeg(const QByteArray& bytes, const QString& name)
{
    PictureData result;
    JpegDecoder decoder;
    QImage picture;
    QString refusal;
    switch (runDecoder(decoder, bytes, picture, refusal)) {
    case DecodeStep::Failed:
        result.error = readError(name, QString::fromLocal8Bit(decoder.errors.message));
        return result;
    case DecodeStep::Refused:
        result.error = readError(name, refusal);
        return result;
    case DecodeStep::Done:
        break;
    }
    result.image = picture;
    result.dpiX = densityToDpi(decoder.info, decoder.info.X_density);
    result.dpiY = densityToDpi(decoder.info, decoder.info.Y_density);
    if (decoder.errors.firstWarning[0] != '\0')
        result.warning = QString::fromLocal8Bit(decoder.errors.firstWarning);
    return result;
}

bool jpegHasExif(const QByteArray& bytes)
{
    const auto byteAt = [&](qsizetype i) { return static_cast<unsigned char>(bytes[i]); };
    // The segments after the start-of-image marker, up to the picture data:
    // each is 0xFF, a marker and a big-endian length that counts itself.
    qsizetype at = 2;
    while (at + 4 <= bytes.size() && byteAt(at) == 0xFF) {
        const unsigned marker = byteAt(at + 1);
        if (marker == 0xFF) { // a fill byte
            ++at;
            continue;
        }
        if (marker == 0xDA || marker == 0xD9) // start of scan, end of image
            return false;
        const int length = byteAt(at + 2) << 8 | byteAt(at + 3);
        if (marker == 0xE1 && bytes.mid(at + 4, 6) == QByteArray("Exif\0\0", 6))
            return true;
        at += 2 + length;
    }
    return false;
}

} // namespace qm
