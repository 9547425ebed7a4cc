#include "platform/jpeg_file.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <jpeglib.h>

namespace qm {
namespace {

// A CMYK JPEG as print software writes it: libjpeg with the Adobe marker, the
// values inverted (255 means no ink). Each pixel of the row is one `inverted` colour.
QByteArray cmykJpeg(const std::vector<std::array<JSAMPLE, 4>>& inverted)
{
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(inverted.size());
    info.image_height = 8;
    info.input_components = 4;
    info.in_color_space = JCS_CMYK;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 100, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<JSAMPLE> row;
    for (const auto& pixel : inverted)
        row.insert(row.end(), pixel.begin(), pixel.end());
    while (info.next_scanline < info.image_height) {
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    QByteArray bytes(reinterpret_cast<const char*>(buffer), static_cast<qsizetype>(size));
    std::free(buffer);
    return bytes;
}

TEST(JpegFile, CmykPicturesBecomeRgb)
{
    // Eight pixels of each colour, so that every 8 × 8 block is flat.
    std::vector<std::array<JSAMPLE, 4>> pixels;
    const std::array<JSAMPLE, 4> colours[] = {
        {255, 255, 255, 255}, // no ink: white
        {255, 0, 255, 255},   // magenta ink
        {255, 255, 255, 0},   // black ink
        {0, 255, 0, 255},     // cyan and yellow: green
    };
    for (const auto& colour : colours)
        pixels.insert(pixels.end(), 8, colour);
    const PictureData read = decodeJpeg(cmykJpeg(pixels), "print.jpg");
    ASSERT_TRUE(read.ok()) << read.error.toStdString();
    const QRgb expected[] = {qRgb(255, 255, 255), qRgb(255, 0, 255), qRgb(0, 0, 0), qRgb(0, 255, 0)};
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const QRgb pixel = read.image.pixel(8 * i + 4, 4);
        EXPECT_NEAR(qRed(pixel), qRed(expected[i]), 4);
        EXPECT_NEAR(qGreen(pixel), qGreen(expected[i]), 4);
        EXPECT_NEAR(qBlue(pixel), qBlue(expected[i]), 4);
        EXPECT_EQ(qAlpha(pixel), 255);
    }
}

} // namespace
} // namespace qm
