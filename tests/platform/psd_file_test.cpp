/*
 * Builds small layered PSD files in memory, decodes them and compares the layers pixel by pixel
 * with pictures computed apart from the decoder. `gradient` supplies layer pictures,
 * `expectedOnCanvas` works out the canvas-sized result the reader owes for one of them, and
 * `samePixels` judges the two. Most tests pass the bytes of `writeTestPsd` straight to
 * `decodePsdLayers`; the ImageMagick test goes through real files and `readPsdLayers`, so that
 * writer and reader cannot agree on a shared mistake. Damaged or unsupported input must come back
 * as a `PsdProblem` with no layers.
 */
#include "platform/psd_file.h"
#include "support/psd_writer.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace qm::test {
namespace {

// A layer picture whose every pixel differs from its neighbours, so a wrong
// row, column or channel shows: red follows x, green y, blue both.
QImage gradient(QSize size, int seed, bool transparentCorner = false)
{
    QImage image(size, QImage::Format_ARGB32);
    for (int y = 0; y < size.height(); ++y)
        for (int x = 0; x < size.width(); ++x) {
            // The transparent corner is the top left third each way, rounded down: a 20 × 9
            // picture gets 6 × 3 clear pixels.
            const int alpha = transparentCorner && x < size.width() / 3 && y < size.height() / 3 ? 0 : 255;
            // The masks wrap values past 255: with seed 5, red at x = 36 is 257 and becomes 1.
            // Steps of 7 and 11 still keep neighbours apart.
            image.setPixel(x, y,
                           qRgba((x * 7 + seed) & 0xFF, (y * 11 + seed * 3) & 0xFF, (x * y + seed) & 0xFF, alpha));
        }
    return image;
}

// The canvas-sized picture the reader must give for `layer` at `offset`.
QImage expectedOnCanvas(QSize canvas, const QImage& layer, QPoint offset, bool grey = false)
{
    QImage out(canvas, QImage::Format_ARGB32);
    // A new QImage holds undefined pixels, so the parts of the canvas the layer does not cover
    // need this explicit transparent black.
    out.fill(0u);
    for (int y = 0; y < layer.height(); ++y)
        for (int x = 0; x < layer.width(); ++x) {
            const QPoint at = offset + QPoint(x, y);
            // Drops the part of a layer that hangs over the canvas edge, which the reader must cut
            // off as well.
            if (!out.rect().contains(at))
                continue;
            const QRgb p = layer.pixel(x, y);
            // For grey files the red channel is expected in all three colours, so the green and
            // blue of `layer` play no part; alpha is kept.
            out.setPixel(at, grey ? qRgba(qRed(p), qRed(p), qRed(p), qAlpha(p)) : p);
        }
    return out;
}

// The first differing pixel, for a readable failure. Fully transparent pixels
// match whatever colour they carry.
::testing::AssertionResult samePixels(const QImage& actual, const QImage& expected)
{
    // Must come first: the loop below walks the expected size and would read outside a smaller
    // actual picture.
    if (actual.size() != expected.size())
        return ::testing::AssertionFailure() << "size " << actual.width() << "x" << actual.height() << " instead of "
                                             << expected.width() << "x" << expected.height();
    // The two alphas are joined with a bitwise or, which is zero only if both pixels are fully
    // transparent. A clear pixel against a visible one therefore still counts as different.
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            if (actual.pixel(x, y) != expected.pixel(x, y) &&
                (qAlpha(actual.pixel(x, y)) | qAlpha(expected.pixel(x, y))))
                return ::testing::AssertionFailure() << "pixel " << x << "," << y << " is " << std::hex
                                                     << actual.pixel(x, y) << " instead of " << expected.pixel(x, y);
    return ::testing::AssertionSuccess();
}

// Runs 4 packings × 2 depths × 2 modes, 16 files in all, with the same two layers, so a failure
// points at the one combination named in the trace.
TEST(PsdFile, ReadsEveryPackingDepthAndMode)
{
    const QSize canvas(37, 23);
    const QImage lower = gradient(canvas, 5);
    const QImage upper = gradient(QSize(20, 9), 90, true);
    // The upper layer spans columns 11 to 30 and rows 7 to 15, well inside the canvas, so no
    // clipping is involved here.
    const QPoint upperAt(11, 7);
    for (const TestPsdPacking packing :
         {TestPsdPacking::Raw, TestPsdPacking::Rle, TestPsdPacking::Zip, TestPsdPacking::ZipPredicted})
        for (const int depth : {8, 16})
            for (const int mode : {3, 1}) {
                SCOPED_TRACE(testing::Message()
                             << "packing " << int(packing) << ", " << depth << " bits, mode " << mode);
                TestPsdOptions options;
                options.packing = packing;
                options.depth = depth;
                options.mode = mode;
                const QByteArray file = writeTestPsd(canvas, {{lower, {}, false}, {upper, upperAt, true}}, options);
                const PsdLayers read = decodePsdLayers(file, QStringLiteral("t.psd"), 2);
                ASSERT_TRUE(read.ok()) << read.error.toStdString();
                EXPECT_EQ(read.canvas, canvas);
                EXPECT_EQ(read.layerCount, 2);
                // ASSERT rather than EXPECT, because the lines below index the vector and must not
                // run with fewer layers.
                ASSERT_EQ(read.layers.size(), 2u);
                // Results come bottom first, in the order the layers were written.
                EXPECT_TRUE(samePixels(read.layers[0], expectedOnCanvas(canvas, lower, {}, mode == 1)));
                EXPECT_TRUE(samePixels(read.layers[1], expectedOnCanvas(canvas, upper, upperAt, mode == 1)));
            }
}

TEST(PsdFile, KeepsTheTopLayersAndPlacesThemAtTheirOffsets)
{
    const QSize canvas(30, 20);
    std::vector<TestPsdLayer> layers;
    for (int k = 0; k < 4; ++k)
        layers.push_back({gradient(QSize(12, 8), 40 * k), QPoint(3 * k, 2 * k), k % 2 == 0});
    // This fifth record is in the file, yet `layerCount` must stay 4 and the top two layers must
    // still be those at index 2 and 3.
    layers.push_back({QImage(), {}, false, 255, true}); // a group's end marker is no layer
    // With a 12 × 8 picture on a 30 × 20 canvas, columns 0 to 7 and rows 15 to 19 stay visible.
    layers[3].offset = QPoint(-4, 15);                  // hangs over the left and bottom edges
    // Asking for two of four layers gives the topmost two, so result 0 is `layers[2]` and result 1
    // is `layers[3]`.
    const PsdLayers read = decodePsdLayers(writeTestPsd(canvas, layers), QStringLiteral("four.psd"), 2);
    ASSERT_TRUE(read.ok()) << read.error.toStdString();
    EXPECT_EQ(read.layerCount, 4);
    ASSERT_EQ(read.layers.size(), 2u);
    EXPECT_TRUE(samePixels(read.layers[0], expectedOnCanvas(canvas, layers[2].image, layers[2].offset)));
    EXPECT_TRUE(samePixels(read.layers[1], expectedOnCanvas(canvas, layers[3].image, layers[3].offset)));
    // Stricter than `samePixels`, which accepts any colour under zero alpha: uncovered pixels must
    // be exactly 0.
    EXPECT_EQ(read.layers[1].pixel(0, 0), 0u) << "transparent where the layer has no pixels";
}

TEST(PsdFile, AppliesTheLayerOpacityToItsTransparency)
{
    QImage white(4, 4, QImage::Format_ARGB32);
    white.fill(0xFFFFFFFFu);
    const PsdLayers read =
        decodePsdLayers(writeTestPsd(QSize(4, 4), {{white, {}, true, 128}}), QStringLiteral("half.psd"), 1);
    ASSERT_TRUE(read.ok()) << read.error.toStdString();
    // Opacity 128 on an opaque pixel gives alpha 255 × 128 / 255 = 128. The colour stays at 255,
    // so it is not multiplied by the alpha.
    EXPECT_EQ(read.layers.at(0).pixel(2, 2), qRgba(255, 255, 255, 128));
}

TEST(PsdFile, FindsTheLayersOfSixteenBitFilesInTheirBlock)
{
    const QImage picture = gradient(QSize(9, 6), 7);
    TestPsdOptions options;
    options.depth = 16;
    options.inLr16Block = true;
    const PsdLayers read =
        decodePsdLayers(writeTestPsd(QSize(9, 6), {{picture, {}, false}, {picture, {}, false}}, options),
                        QStringLiteral("deep.psd"), 2);
    ASSERT_TRUE(read.ok()) << read.error.toStdString();
    // The layer fills the canvas at offset zero, so the source picture itself is the expected
    // result, with its 8-bit values restored exactly from 16 bits.
    EXPECT_TRUE(samePixels(read.layers.at(1), picture));
}

TEST(PsdFile, RefusesWhatItCannotReadWithTheReason)
{
    const QImage picture = gradient(QSize(6, 6), 1);
    const std::vector<TestPsdLayer> two{{picture, {}, false}, {picture, {}, false}};
    // Starts from default options and changes a single one, so each file built this way has just
    // one reason to be refused.
    auto with = [&](auto change) {
        TestPsdOptions o;
        change(o);
        return writeTestPsd(QSize(6, 6), two, o);
    };
    // `what` only labels the trace. The last row cuts a good file after 120 bytes, past the start
    // that identifies it, and so expects `Damaged` rather than `NotPsd`.
    const struct {
        const char* what;
        QByteArray bytes;
        PsdProblem problem;
    } kCases[] = {
        {"a PNG", QByteArray("\x89PNG\r\n\x1a\n0000000000000000", 24), PsdProblem::NotPsd},
        {"nothing", QByteArray(), PsdProblem::NotPsd},
        {"a PSB", with([](TestPsdOptions& o) { o.version = 2; }), PsdProblem::LargeDocument},
        {"CMYK", with([](TestPsdOptions& o) { o.mode = 4; }), PsdProblem::ColourMode},
        {"indexed", with([](TestPsdOptions& o) { o.mode = 2; }), PsdProblem::ColourMode},
        {"bitmap", with([](TestPsdOptions& o) { o.mode = 0; }), PsdProblem::ColourMode},
        {"32 bits", with([](TestPsdOptions& o) { o.depth = 32; }), PsdProblem::Depth},
        {"1 bit", with([](TestPsdOptions& o) { o.depth = 1; }), PsdProblem::Depth},
        {"no layers", writeTestPsd(QSize(6, 6), {}), PsdProblem::NoLayers},
        {"cut short", writeTestPsd(QSize(6, 6), two).left(120), PsdProblem::Damaged},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        const PsdLayers read = decodePsdLayers(c.bytes, QStringLiteral("/some/where/odd.psd"), 2);
        EXPECT_EQ(read.problem, c.problem) << read.error.toStdString();
        // The opening quote stands directly before the name, so a message quoting the whole path
        // would fail: only the file name may appear between the quotes.
        EXPECT_TRUE(read.error.contains(QStringLiteral("\"odd.psd\""))) << read.error.toStdString();
        EXPECT_TRUE(read.layers.empty());
    }
    // The last argument caps the size: 6 × 6 is 36 pixels, one more than the 35 allowed.
    const PsdLayers large = decodePsdLayers(writeTestPsd(QSize(6, 6), two), QStringLiteral("big.psd"), 2, 35);
    EXPECT_EQ(large.problem, PsdProblem::TooLarge);
    EXPECT_EQ(readPsdLayers(QStringLiteral("/no/such/file.psd"), 2).problem, PsdProblem::Unreadable);
}

TEST(PsdFile, AnyCutOfAFileIsRefusedNotRead)
{
    const QImage picture = gradient(QSize(16, 8), 3);
    for (const TestPsdPacking packing : {TestPsdPacking::Raw, TestPsdPacking::Rle, TestPsdPacking::ZipPredicted}) {
        TestPsdOptions o;
        o.packing = packing;
        // The merged picture takes 16 × 8 × 3 = 384 bytes plus 2 before them, so the last 386
        // bytes are left out of the cuts. This relies on the writer storing that picture unpacked,
        // whatever `packing` says.
        const QByteArray whole = writeTestPsd(QSize(16, 8), {{picture, {}, true}, {picture, {2, 2}, false}}, o);
        // The merged picture at the end is not needed; every cut before it must fail cleanly.
        const qsizetype layersEnd = whole.size() - 2 - 16 * 8 * 3;
        // Steps of one byte put a cut inside each field of the layer data as well as between
        // fields; cut 0 is the empty input.
        for (qsizetype cut = 0; cut < layersEnd; ++cut) {
            const PsdLayers read = decodePsdLayers(whole.left(cut), QStringLiteral("cut.psd"), 2);
            // Only refusal is checked, since the kind of problem depends on where the cut falls.
            EXPECT_FALSE(read.ok()) << "cut at " << cut << " of " << whole.size();
        }
    }
}

// --- Files made by another program -------------------------------------------------------

// ImageMagick's command-line program (the setup script installs it). A stand-in
// earlier in PATH may shadow "convert", so its versioned names come first.
QString imageMagick()
{
    for (const char* name : {"magick", "convert-im6.q16", "convert-im6"}) {
        const QString found = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!found.isEmpty())
            return found;
    }
    // The fixed path avoids the PATH search for plain "convert". An empty result means nothing was
    // found, which the test reports as a failure, not a skip.
    return QFile::exists(QStringLiteral("/usr/bin/convert")) ? QStringLiteral("/usr/bin/convert") : QString();
}

TEST(PsdFile, ReadsTheLayersImageMagickWrites)
{
    const QString convert = imageMagick();
    ASSERT_FALSE(convert.isEmpty()) << "ImageMagick is missing: run scripts/setup";
    // The folder and all files in it are deleted when `dir` goes out of scope.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QSize canvas(48, 32);
    // Four layers: the lower two opaque, the third a picture with a transparent
    // corner, the fourth smaller than the canvas at an offset.
    const QImage layers[] = {gradient(canvas, 1), gradient(canvas, 60), gradient(canvas, 120, true),
                             gradient(QSize(20, 12), 200)};
    // Must agree with the "+17+9" page argument below.
    const QPoint fourthAt(17, 9);
    QStringList files;
    for (int k = 0; k < 4; ++k) {
        files.append(dir.filePath(QStringLiteral("layer%1.png").arg(k)));
        // PNG is lossless, so the pixels ImageMagick reads are exactly those compared at the end.
        ASSERT_TRUE(layers[k].save(files.last()));
    }
    const struct {
        const char* what;
        QStringList options;
    } kCases[] = {
        {"8 bits, RLE",
         {QStringLiteral("-depth"), QStringLiteral("8"), QStringLiteral("-compress"), QStringLiteral("RLE")}},
        {"16 bits, raw",
         {QStringLiteral("-depth"), QStringLiteral("16"), QStringLiteral("-compress"), QStringLiteral("None")}}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.what);
        // Both cases write to this same path. The checks on the process before reading keep a
        // failed second run from being judged by the first run's file.
        const QString psd = dir.filePath(QStringLiteral("four.psd"));
        // The first picture of the list is the merged one; the others are the layers, bottom first.
        QStringList args{files[0],
                         files[0],
                         files[1],
                         files[2],
                         QStringLiteral("("),
                         files[3],
                         QStringLiteral("-set"),
                         QStringLiteral("page"),
                         QStringLiteral("+17+9"),
                         QStringLiteral(")")};
        // The parentheses above limit the page setting to the fourth picture. No shell is
        // involved, so they need no escaping.
        args += c.options;
        args.append(psd);
        QProcess run;
        run.start(convert, args);
        // False after 60 seconds, and also if the program could not be started.
        ASSERT_TRUE(run.waitForFinished(60000));
        ASSERT_EQ(run.exitCode(), 0) << run.readAllStandardError().toStdString();
        const PsdLayers read = readPsdLayers(psd, 2);
        ASSERT_TRUE(read.ok()) << read.error.toStdString();
        EXPECT_EQ(read.canvas, canvas);
        // Five pictures went in, but the first is the merged one and must not be counted.
        EXPECT_EQ(read.layerCount, 4);
        ASSERT_EQ(read.layers.size(), 2u);
        EXPECT_TRUE(samePixels(read.layers[0], expectedOnCanvas(canvas, layers[2], {})));
        EXPECT_TRUE(samePixels(read.layers[1], expectedOnCanvas(canvas, layers[3], fourthAt)));
    }
}

} // namespace
} // namespace qm::test
