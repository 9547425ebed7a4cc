/*
 * Reads the colour map of a GIF and writes an indexed picture as a single-image GIF, using giflib
 * on memory buffers. Two callbacks connect giflib to the buffers: reading advances a cursor over
 * the input, writing appends to the output. Reading from a path loads the file and continues with
 * the in-memory version. Writing to a path encodes everything first and only then saves it
 * atomically, so an encoding failure never reaches the target.
 */
#include "platform/gif_palette.h"

#include "platform/atomic_save.h"

#include <QFile>

#include <gif_lib.h>

#include <cstring>
#include <memory>

namespace qm {

namespace {

struct ReadCursor {
    const QByteArray* bytes;
    qsizetype offset;
};

int readFromBuffer(GifFileType* gif, GifByteType* out, int length)
{
    auto* cursor = static_cast<ReadCursor*>(gif->UserData);
    // Near the end of the input this gives fewer bytes than asked for, which giflib takes as a
    // read error.
    const qsizetype n = std::min<qsizetype>(length, cursor->bytes->size() - cursor->offset);
    if (n <= 0)
        return 0;
    std::memcpy(out, cursor->bytes->constData() + cursor->offset, std::size_t(n));
    cursor->offset += n;
    return int(n);
}

int writeToBuffer(GifFileType* gif, const GifByteType* data, int length)
{
    static_cast<QByteArray*>(gif->UserData)->append(reinterpret_cast<const char*>(data), length);
    return length;
}

struct DecoderCloser {
    void operator()(GifFileType* gif) const
    {
        int error = 0;
        DGifCloseFile(gif, &error);
    }
};

struct MapDeleter {
    void operator()(ColorMapObject* map) const { GifFreeMapObject(map); }
};

void setError(QString* error, const QString& text)
{
    if (error)
        *error = text;
}

} // namespace

std::optional<std::vector<QRgb>> readGifColourMap(const QByteArray& bytes, const QString& name, QString* error)
{
    ReadCursor cursor{&bytes, 0};
    int code = 0;
    std::unique_ptr<GifFileType, DecoderCloser> gif(DGifOpen(&cursor, readFromBuffer, &code));
    if (!gif) {
        setError(error,
                 QStringLiteral("cannot read palette \"%1\": %2").arg(name, QString::fromUtf8(GifErrorString(code))));
        return std::nullopt;
    }
    // A failure while reading the images is tolerated once the global colour map is there: a file
    // cut off in its pixel data still yields its palette.
    if (DGifSlurp(gif.get()) != GIF_OK && !gif->SColorMap) {
        setError(
            error,
            QStringLiteral("cannot read palette \"%1\": %2").arg(name, QString::fromUtf8(GifErrorString(gif->Error))));
        return std::nullopt;
    }
    const ColorMapObject* map = gif->SColorMap;
    // Without a global map, the first image's own map is used, if it has one.
    if (!map && gif->ImageCount > 0)
        map = gif->SavedImages[0].ImageDesc.ColorMap;
    if (!map) {
        setError(error, QStringLiteral("cannot read palette \"%1\": the file has no colour map").arg(name));
        return std::nullopt;
    }
    std::vector<QRgb> colours;
    // Copied out because closing the decoder on return frees the map.
    for (int i = 0; i < map->ColorCount; ++i)
        colours.push_back(qRgb(map->Colors[i].Red, map->Colors[i].Green, map->Colors[i].Blue));
    return colours;
}

std::optional<std::vector<QRgb>> readGifColourMap(const QString& path, QString* error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        setError(error, QStringLiteral("cannot read palette \"%1\": %2").arg(path, file.errorString()));
        return std::nullopt;
    }
    return readGifColourMap(file.readAll(), path, error);
}

QByteArray encodeGif(const QImage& indices, const std::vector<QRgb>& colours, QString* error)
{
    // The row copy below relies on one byte per pixel. A null picture fails here too, as its
    // format is not Indexed8.
    if (indices.format() != QImage::Format_Indexed8 || colours.empty() || colours.size() > 256) {
        setError(error, QStringLiteral("cannot write GIF: needs an indexed picture and 1 to 256 colours"));
        return {};
    }
    // giflib accepts only powers of two as map sizes, so 5 colours get a map of 8 and a single
    // colour a map of 2. The spare entries are filled with black.
    int mapSize = 2;
    while (mapSize < int(colours.size()))
        mapSize *= 2;
    std::unique_ptr<ColorMapObject, MapDeleter> map(GifMakeMapObject(mapSize, nullptr));
    if (!map) {
        setError(error, QStringLiteral("cannot write GIF: out of memory"));
        return {};
    }
    for (int i = 0; i < mapSize; ++i) {
        const QRgb c = i < int(colours.size()) ? colours[std::size_t(i)] : qRgb(0, 0, 0);
        map->Colors[i] = GifColorType{GifByteType(qRed(c)), GifByteType(qGreen(c)), GifByteType(qBlue(c))};
    }
    QByteArray out;
    int code = 0;
    // Held as a plain pointer because closing is a step of the encoding whose result counts. Every
    // path from here on must reach EGifCloseFile().
    GifFileType* gif = EGifOpen(&out, writeToBuffer, &code);
    if (!gif) {
        setError(error, QStringLiteral("cannot write GIF: %1").arg(QString::fromUtf8(GifErrorString(code))));
        return {};
    }
    const int w = indices.width();
    const int h = indices.height();
    bool ok = EGifPutScreenDesc(gif, w, h, 8, 0, map.get()) == GIF_OK &&
              EGifPutImageDesc(gif, 0, 0, w, h, false, nullptr) == GIF_OK;
    for (int y = 0; ok && y < h; ++y) {
        // EGifPutLine() takes a writable line, so it gets a copy and the picture stays untouched.
        std::vector<GifPixelType> line(indices.constScanLine(y), indices.constScanLine(y) + w);
        ok = EGifPutLine(gif, line.data(), w) == GIF_OK;
    }
    // Must be read before the close, which frees the encoder.
    if (!ok)
        code = gif->Error;
    int closeCode = 0;
    // Runs after a failure as well, to free the encoder. Its own error is reported only when all
    // earlier steps succeeded, so the first cause is kept.
    if (EGifCloseFile(gif, &closeCode) != GIF_OK && ok) {
        ok = false;
        code = closeCode;
    }
    if (!ok) {
        setError(error, QStringLiteral("cannot write GIF: %1").arg(QString::fromUtf8(GifErrorString(code))));
        return {};
    }
    return out;
}

bool writeGif(const QString& path, const QImage& indices, const std::vector<QRgb>& colours, QString* error)
{
    const QByteArray bytes = encodeGif(indices, colours, error);
    // Empty output means encoding failed, and the reason is already in the error text.
    if (bytes.isEmpty())
        return false;
    return writeFileAtomically(path, bytes, error);
}

} // namespace qm
