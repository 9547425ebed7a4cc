#pragma once

// The checked layout of a BMP file: what the reader learns from the headers
// before it touches a pixel. Used by bmp_file.cpp only.

#include <QByteArray>
#include <QImage>
#include <QRgb>
#include <QString>

#include <cstdint>
#include <vector>

namespace qm {

struct BmpLayout {
    int width = 0;
    int height = 0; // always positive
    bool topDown = false;
    int bitsPerPixel = 0;
    qint64 pixelOffset = 0;    // first byte of the first stored row
    qint64 stride = 0;         // bytes per stored row, padded to 4
    std::vector<QRgb> palette; // 1, 4 and 8 bits per pixel
    // Channel masks of 16 and 32-bit pixels; alphaMask 0 means opaque.
    std::uint32_t redMask = 0, greenMask = 0, blueMask = 0, alphaMask = 0;
    std::int32_t pixelsPerMetreX = 0;
    std::int32_t pixelsPerMetreY = 0;
};

// Reads and checks the headers; returns the fault ("the file is truncated",
// "unsupported compression 1 (run-length)"...) or an empty string. On success
// every pixel row lies inside `bytes` and the size is within the picture limits.
QString parseBmpLayout(const QByteArray& bytes, BmpLayout& layout);

// Fills `picture` (Format_ARGB32, layout.width × layout.height) from the rows.
// Palette indexes beyond the palette read as black.
void decodeBmpPixels(const QByteArray& bytes, const BmpLayout& layout, QImage& picture);

} // namespace qm
