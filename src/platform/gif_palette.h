#pragma once

// GIF palettes through giflib: reading a file's colour map, and writing a small
// indexed picture with its own colour map.

#include <QByteArray>
#include <QImage>
#include <QString>

#include <optional>
#include <vector>

namespace qm {

// The colours of a GIF's colour map in their stored order, as 0xFFRRGGBB: the
// global map, or the first picture's local map when there is no global one.
// nullopt with a message naming the file when it is not a readable GIF.
std::optional<std::vector<QRgb>> readGifColourMap(const QString& path, QString* error);
std::optional<std::vector<QRgb>> readGifColourMap(const QByteArray& bytes, const QString& name, QString* error);

// Encodes one picture of palette indices (Format_Indexed8; every index below
// colours.size(), at most 256 colours) as a GIF whose global colour map holds
// `colours` in order (padded with black to a power of two). Empty on failure.
QByteArray encodeGif(const QImage& indices, const std::vector<QRgb>& colours, QString* error);

// encodeGif written to `path` through a temporary file renamed when complete.
bool writeGif(const QString& path, const QImage& indices, const std::vector<QRgb>& colours, QString* error);

} // namespace qm
