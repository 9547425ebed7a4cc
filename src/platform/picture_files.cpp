/*
 * Reads picture files into PictureData and writes images to disk. Reading loads the whole file
 * within a size limit, recognises the format from its first bytes and passes the bytes to the
 * matching decoder. Writing encodes the whole picture in memory and then saves the bytes through
 * AtomicFile. Failures come back as text in the result, worded by readError and writeError.
 */
#include "platform/picture_files.h"

#include "platform/atomic_save.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace qm {

namespace {

// The length is passed separately because several signatures contain zero bytes, where a C string
// would end.
bool startsWith(const QByteArray& bytes, const char* magic, qsizetype length, qsizetype at = 0)
{
    return bytes.size() >= at + length && bytes.mid(at, length) == QByteArray(magic, length);
}

// GIF and ICO go through Qt's readers, which we hold to the same size limits.
PictureData decodeWithQt(const QByteArray& bytes, const QString& name, const char* format)
{
    PictureData result;
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, format);
    reader.setDecideFormatFromContent(false);
    QImage best;
    do {
        // The size is checked before read() so that an oversized picture is refused without being
        // decoded. A reader that cannot tell its size beforehand is covered by the check after the
        // loop.
        const QSize size = reader.size();
        const QString fault = size.isValid() ? checkPictureSize(size.width(), size.height()) : QString();
        if (!fault.isEmpty()) {
            result.error = readError(name, fault);
            return result;
        }
        QImage frame = reader.read();
        if (frame.isNull())
            break;
        // An icon file holds several pictures and the one with the most pixels wins: of 16, 32 and
        // 48 pixels square, the last. On a tie the earlier one stays.
        if (best.isNull() || frame.width() * qint64(frame.height()) > best.width() * qint64(best.height()))
            best = frame;
    } while (qstrcmp(format, "ico") == 0 && reader.jumpToNextImage());
    if (best.isNull()) {
        result.error = readError(name, reader.errorString());
        return result;
    }
    const QString fault = checkPictureSize(best.width(), best.height());
    if (!fault.isEmpty()) {
        result.error = readError(name, fault);
        return result;
    }
    // Must be asked before the conversion, since Format_ARGB32 has an alpha channel whatever the
    // source had.
    result.hasAlpha = best.hasAlphaChannel();
    result.image = best.convertToFormat(QImage::Format_ARGB32);
    return result;
}

// The encoder's reason lacks the file name and is wrapped here; saveFileAtomically words its own
// errors, so its result is passed on as it is.
WriteResult writeEncoded(const QString& path, const EncodedPicture& encoded)
{
    if (!encoded.ok())
        return WriteResult{writeError(path, encoded.error)};
    return saveFileAtomically(path, encoded.bytes);
}

} // namespace

// Needs at least 44 bytes to recognise an EMF, whose second mark stands at offset 40; the other
// formats show themselves within the first 8.
PictureKind sniffPicture(const QByteArray& head)
{
    if (startsWith(head, "\xFF\xD8\xFF", 3))
        return PictureKind::Jpeg;
    if (startsWith(head, "\x89PNG\r\n\x1A\n", 8))
        return PictureKind::Png;
    if (startsWith(head, "BM", 2))
        return PictureKind::Bmp;
    if (startsWith(head, "GIF87a", 6) || startsWith(head, "GIF89a", 6))
        return PictureKind::Gif;
    // Four such plain bytes prove little, so the picture count in the next two must also be other
    // than zero.
    if (startsWith(head, "\0\0\1\0", 4) && head.size() >= 6 && (head[4] != 0 || head[5] != 0))
        return PictureKind::Ico;
    if (startsWith(head, "\1\0\0\0", 4) && startsWith(head, " EMF", 4, 40))
        return PictureKind::Emf;
    if (startsWith(head, "\xD7\xCD\xC6\x9A", 4) || startsWith(head, "\1\0\x09\0", 4) ||
        startsWith(head, "\2\0\x09\0", 4))
        return PictureKind::Wmf;
    return PictureKind::Unknown;
}

PictureData decodePicture(const QByteArray& bytes, const QString& name)
{
    switch (sniffPicture(bytes)) {
    case PictureKind::Jpeg:
        return decodeJpeg(bytes, name);
    case PictureKind::Png:
        return decodePng(bytes, name);
    case PictureKind::Bmp:
        return decodeBmp(bytes, name);
    case PictureKind::Gif:
        return decodeWithQt(bytes, name, "gif");
    case PictureKind::Ico:
        return decodeWithQt(bytes, name, "ico");
    case PictureKind::Emf:
    case PictureKind::Wmf:
        return pictureError(readError(name, QStringLiteral("metafiles (EMF, WMF) are not supported")));
    case PictureKind::Unknown:
        break;
    }
    // Empty input matches no signature and arrives here as Unknown; it gets a clearer message of
    // its own.
    if (bytes.isEmpty())
        return pictureError(readError(name, QStringLiteral("the file is empty")));
    return pictureError(readError(name, QStringLiteral("not a JPEG, PNG, BMP, GIF or ICO picture")));
}

PictureData readPicture(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return pictureError(readError(path, file.errorString()));
    // Read in pieces up to one past the limit, so that a device without a size
    // (a pipe, /dev/zero) can neither make us read forever nor allocate the limit at once.
    constexpr qint64 kPiece = 1 << 20;
    if (!file.isSequential() && file.size() > kMaxPictureFileBytes)
        return pictureError(readError(path, QStringLiteral("the file is too large")));
    QByteArray bytes;
    // A file of exactly the limit gets one more read, which comes back empty, and is accepted; a
    // single byte more takes the size past the limit and is refused below.
    while (bytes.size() <= kMaxPictureFileBytes) {
        const QByteArray piece = file.read(kPiece);
        if (piece.isEmpty())
            break;
        bytes += piece;
    }
    if (bytes.size() > kMaxPictureFileBytes)
        return pictureError(readError(path, QStringLiteral("the file is too large")));
    // read() returns nothing at the end and on an error alike, so without this test a file cut
    // short by an error would be decoded.
    if (file.error() != QFileDevice::NoError)
        return pictureError(readError(path, file.errorString()));
    return decodePicture(bytes, path);
}

WriteResult saveFileAtomically(const QString& path, const QByteArray& bytes)
{
    AtomicFile file(path);
    // The chain stops at the first step that fails, so commit() is reached only after all bytes
    // were accepted.
    if (file.open() && file.write(bytes) && file.commit())
        return {};
    return WriteResult{writeError(path, file.reason())};
}

// Encoding comes before any file is opened, so a picture that cannot be encoded leaves the path
// untouched; the PNG and BMP writers below work the same way.
WriteResult writeJpegFile(const QString& path, const QImage& image, const JpegOptions& options)
{
    return writeEncoded(path, encodeJpeg(image, options));
}

WriteResult writePngFile(const QString& path, const QImage& image, const PngOptions& options)
{
    return writeEncoded(path, encodePng(image, options));
}

WriteResult writeBmpFile(const QString& path, const QImage& image, const BmpOptions& options)
{
    return writeEncoded(path, encodeBmp(image, options));
}

} // namespace qm
