/*
 * Checks the nearest, smooth and bilinear scalers on small synthetic pictures whose results can be
 * worked out by hand. `resampleNearest` and `scaleBilinear` return a new picture, while
 * `ResizeBitmapSmooth` changes its argument in place, so loops over its qualities 1 to 4 start
 * each round from a fresh copy. Nearest results must match exactly; the blending kernels are held
 * to tolerances.
 */
#include "platform/resampling.h"

#include <gtest/gtest.h>

#include <set>

namespace qm {
namespace {

// Squares of `cell` pixels, black and white.
QImage checkerboard(int width, int height, int cell)
{
    QImage image(width, height, QImage::Format_ARGB32);
    // The top left square is black: with cells of 4, pixel (5, 0) has the sum 1 + 0 and is white.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, ((x / cell + y / cell) % 2) ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
    return image;
}

double meanRed(const QImage& image)
{
    // Red alone is enough because the pictures measured are grey. The result runs from 0 for black
    // to 1 for white.
    double sum = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            sum += qRed(image.pixel(x, y));
    return sum / (255.0 * image.width() * image.height());
}

TEST(Resampling, NearestKeepsExactColoursAndMakesThemOpaque)
{
    QImage source(4, 3, QImage::Format_ARGB32);
    std::set<QRgb> colours;
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 4; ++x) {
            // Alpha runs 0, 80, 160, 240, so no source pixel is opaque and the forced 255 in the
            // result is really tested.
            const QRgb c = qRgba(x * 60 + 7, y * 90 + 3, (x * 31 + y * 17) % 256, x * 80);
            source.setPixel(x, y, c);
            colours.insert(c | 0xFF000000u);
        }
    for (const QSize size : {QSize(8, 6), QSize(2, 2), QSize(13, 7), QSize(1, 1)}) {
        SCOPED_TRACE(size.width());
        const QImage out = resampleNearest(source, size.width(), size.height());
        ASSERT_EQ(out.size(), size);
        ASSERT_EQ(out.format(), QImage::Format_ARGB32);
        for (int y = 0; y < out.height(); ++y)
            for (int x = 0; x < out.width(); ++x)
                EXPECT_TRUE(colours.count(out.pixel(x, y))) << x << "," << y;
    }
    // Doubling repeats each pixel as a 2 × 2 block.
    const QImage doubled = resampleNearest(source, 8, 6);
    // Pixel (5, 3) of the doubled picture, for example, comes from source pixel (2, 1).
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_EQ(doubled.pixel(x, y), source.pixel(x / 2, y / 2) | 0xFF000000u);
    EXPECT_TRUE(resampleNearest(source, 0, 5).isNull());
}

TEST(Resampling, SmoothKernelsGiveTheSizeAndKeepTheMeanGrey)
{
    // 24 × 16 squares, an even number each way, make the mean exactly one half.
    const QImage board = checkerboard(96, 64, 4);
    for (int quality = 1; quality <= 4; ++quality) {
        for (const QSize size : {QSize(37, 23), QSize(200, 130)}) {
            SCOPED_TRACE(testing::Message() << "quality " << quality << ", " << size.width() << " wide");
            QImage picture = board;
            ResizeBitmapSmooth(picture, size.width(), size.height(), quality);
            ASSERT_EQ(picture.size(), size);
            EXPECT_EQ(picture.format(), QImage::Format_ARGB32);
            EXPECT_NEAR(meanRed(picture), 0.5, 0.06);
            EXPECT_EQ(qAlpha(picture.pixel(5, 5)), 255);
        }
    }
}

TEST(Resampling, BoxKernelAveragesWhenReducing)
{
    // Every 8 × 8 block holds four 4-pixel squares, so a reduction by eight is an even grey.
    QImage picture = checkerboard(64, 64, 4);
    ResizeBitmapSmooth(picture, 8, 8, static_cast<int>(SmoothKernel::Box));
    // Two black and two white squares average to 127.5; the margin of 3 leaves room for rounding.
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            EXPECT_NEAR(qRed(picture.pixel(x, y)), 128, 3) << x << "," << y;
}

TEST(Resampling, TransparentPixelsDoNotBleedColour)
{
    // Opaque red beside fully transparent green: no green may appear.
    QImage picture(16, 16, QImage::Format_ARGB32);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            picture.setPixel(x, y, x < 8 ? qRgba(255, 0, 0, 255) : qRgba(0, 255, 0, 0));
    for (int quality = 1; quality <= 4; ++quality) {
        SCOPED_TRACE(quality);
        QImage scaled = picture;
        ResizeBitmapSmooth(scaled, 11, 11, quality);
        // Nearly transparent pixels are skipped, as their colour hardly shows. Column 10 covers
        // source columns from about 14.5 on, far from the red half, so its alpha must be exactly
        // 0.
        for (int y = 0; y < 11; ++y)
            for (int x = 0; x < 11; ++x)
                if (qAlpha(scaled.pixel(x, y)) > 32) {
                    EXPECT_LT(qGreen(scaled.pixel(x, y)), 40) << x << "," << y;
                }
        EXPECT_EQ(qAlpha(scaled.pixel(10, 5)), 0);
    }
}

TEST(Resampling, BilinearKeepsAlphaAndSize)
{
    QImage picture(10, 10, QImage::Format_ARGB32);
    picture.fill(qRgba(10, 20, 30, 100));
    const QImage out = scaleBilinear(picture, 25, 4);
    ASSERT_EQ(out.size(), QSize(25, 4));
    EXPECT_EQ(out.format(), QImage::Format_ARGB32);
    // In a flat picture any weighting gives the same value back, so only a rounding step of 1 is
    // allowed.
    EXPECT_NEAR(qAlpha(out.pixel(12, 2)), 100, 1);
}

} // namespace
} // namespace qm

namespace qm {
namespace {

TEST(Resampling, ColoursSurviveTheSmoothKernels)
{
    // Flat areas keep their colour exactly enough, and a sharp colour edge does
    // not smear wider than the kernel (no chroma subsampling on the way).
    QImage picture(40, 20, QImage::Format_ARGB32);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 40; ++x)
            picture.setPixel(x, y, x < 20 ? qRgb(200, 30, 90) : qRgb(20, 140, 250));
    for (int quality = 1; quality <= 4; ++quality) {
        SCOPED_TRACE(quality);
        QImage scaled = picture;
        ResizeBitmapSmooth(scaled, 80, 40, quality);
        // After doubling, the edge lies at x = 40. Samples 34 and 46 fall in source columns 17 and
        // 23, about three source pixels from it, while 10 and 70 lie deep in the flat areas.
        for (const auto& [x, colour] : {std::pair{10, qRgb(200, 30, 90)}, std::pair{34, qRgb(200, 30, 90)},
                                        std::pair{46, qRgb(20, 140, 250)}, std::pair{70, qRgb(20, 140, 250)}}) {
            const QRgb pixel = scaled.pixel(x, 20);
            EXPECT_NEAR(qRed(pixel), qRed(colour), 2) << x;
            EXPECT_NEAR(qGreen(pixel), qGreen(colour), 2) << x;
            EXPECT_NEAR(qBlue(pixel), qBlue(colour), 2) << x;
        }
    }
}

} // namespace
} // namespace qm
