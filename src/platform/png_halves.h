#pragma once

// PNG files of unfiltered rows, with their image data deflated in two halves
// at once. zlib takes most of the time of writing a picture; its stream can
// be cut at a flush point and the second half deflated on its own, primed
// with the window of the first, as parallel gzip tools do. The chunks are
// few and simple: they are written here, the rest of PNG stays with libpng.

#include <QByteArray>
#include <QImage>

#include <optional>

namespace qm {

// The PNG file of `rows` (Format_RGB888 or Format_RGBA8888: colour types 2
// and 6, 8 bits a channel), every row stored with filter "none" and deflated
// at `level`, with a pHYs chunk for `dpi` unless it is 0. Nothing when zlib
// cannot start (no memory).
std::optional<QByteArray> encodeUnfilteredPng(const QImage& rows, int dpi, int level);

} // namespace qm
