// Speed of the picture writers, readers and resamplers on a picture of the
// default canvas size (877 × 618) and an A3 poster at 150 dpi (2480 × 1754).

#include "platform/picture_files.h"
#include "platform/resampling.h"

#include <benchmark/benchmark.h>

#include <functional>

namespace {

// The pattern depends on the coordinates alone, so every run works on the same opaque pixels: (40,
// 2) gets red 280 & 255 = 24, green 6 and blue (42 * 5) & 255 = 210.
QImage samplePicture(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            row[x] = qRgb((x * 7) & 255, (y * 3) & 255, ((x ^ y) * 5) & 255);
    }
    return image;
}

// Expects width and height as the first two benchmark arguments. The picture is built before the
// timed loop, so its cost stays out of the result.
void picture(benchmark::State& state, const std::function<void(const QImage&)>& work)
{
    const QImage image = samplePicture(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state)
        work(image);
    // Items are source pixels, also for the resamplers, whose output is smaller; the rate thus
    // compares across sizes.
    state.SetItemsProcessed(state.iterations() * state.range(0) * state.range(1));
}

void EncodeJpeg100(benchmark::State& state)
{
    picture(state, [](const QImage& i) { benchmark::DoNotOptimize(qm::encodeJpeg(i, qm::JpegOptions{100, 150})); });
}
void EncodePng(benchmark::State& state)
{
    picture(state, [](const QImage& i) { benchmark::DoNotOptimize(qm::encodePng(i, qm::PngOptions{})); });
}
void EncodeBmp(benchmark::State& state)
{
    picture(state, [](const QImage& i) { benchmark::DoNotOptimize(qm::encodeBmp(i, qm::BmpOptions{150})); });
}
// Encodes once outside the loop, so only the decoding of the finished bytes is timed.
void DecodeJpeg(benchmark::State& state)
{
    const QImage image = samplePicture(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    const QByteArray bytes = qm::encodeJpeg(image, qm::JpegOptions{100, 150}).bytes;
    for (auto _ : state)
        benchmark::DoNotOptimize(qm::decodeJpeg(bytes, "bench.jpg"));
}
void ResampleNearest(benchmark::State& state)
{
    // Integer division gives 2480 × 1754 a target of 826 × 584.
    picture(state,
            [](const QImage& i) { benchmark::DoNotOptimize(qm::resampleNearest(i, i.width() / 3, i.height() / 3)); });
}
void ResizeSmooth(benchmark::State& state)
{
    const int quality = static_cast<int>(state.range(2));
    // The resize replaces the picture it is given, so each pass needs its own copy; otherwise the
    // next would start from the shrunken one.
    picture(state, [quality](const QImage& i) {
        QImage copy = i;
        qm::ResizeBitmapSmooth(copy, i.width() / 3, i.height() / 3, quality);
        benchmark::DoNotOptimize(copy);
    });
}

} // namespace

BENCHMARK(EncodeJpeg100)->Args({877, 618})->Args({2480, 1754})->Unit(benchmark::kMillisecond);
BENCHMARK(EncodePng)->Args({877, 618})->Args({2480, 1754})->Unit(benchmark::kMillisecond);
BENCHMARK(EncodeBmp)->Args({877, 618})->Args({2480, 1754})->Unit(benchmark::kMillisecond);
BENCHMARK(DecodeJpeg)->Args({877, 618})->Args({2480, 1754})->Unit(benchmark::kMillisecond);
BENCHMARK(ResampleNearest)->Args({2480, 1754})->Unit(benchmark::kMillisecond);
// The product of the three lists is four runs, one for each quality, which arrives as range(2).
BENCHMARK(ResizeSmooth)->ArgsProduct({{2480}, {1754}, {1, 2, 3, 4}})->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
