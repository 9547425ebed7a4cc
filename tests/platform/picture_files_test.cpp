/*
 * Sends pictures through the PNG, JPEG and BMP writers and back through the readers, exactly for
 * the first and last and within a tolerance for JPEG. Helper functions paint the pictures; others
 * build or spoil files byte by byte for the cases that must be refused. Bytes go to a format's own
 * decoder or to decodePicture, which picks the reader from the content, and readPicture does the
 * same for a file on disk. The last tests cover the file writers, which must leave an existing
 * file as it was when a write fails.
 */
#include "platform/picture_files.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <cmath>
#include <unistd.h>

namespace qm {
namespace {

// A picture with gradients in every channel and a few hard edges.
QImage testPicture(int width = 37, int height = 23, bool withAlpha = false)
{
    // Width and height must be at least 2, because the gradients divide by width - 1 and height -
    // 1.
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            // Runs from 0 at the left edge to 255 at the right; in the default width of 37, column
            // 18 gets 18 * 255 / 36 = 127.
            const int alpha = withAlpha ? (x * 255 / (width - 1)) : 255;
            image.setPixel(x, y, qRgba(x * 255 / (width - 1), y * 255 / (height - 1), (x + y) % 2 ? 40 : 200, alpha));
        }
    return image;
}

// Smooth gradients only: what JPEG keeps well, so a large difference means a fault.
QImage smoothPicture(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    // Blue falls along the diagonal without reaching zero: at 64 × 48 the last pixel has 255 - 110
    // * 255 / 112 = 5.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y,
                           qRgb(x * 255 / (width - 1), y * 255 / (height - 1), 255 - (x + y) * 255 / (width + height)));
    return image;
}

// The average step per colour channel, with alpha left out. The second picture must be at least as
// large as the first, since it is read at the same places.
double meanAbsoluteDifference(const QImage& a, const QImage& b)
{
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * a.width() * a.height());
}

// Converts both sides first, so pictures in different formats are equal when their size, colours
// and alpha agree.
bool samePixels(const QImage& a, const QImage& b)
{
    return a.convertToFormat(QImage::Format_ARGB32) == b.convertToFormat(QImage::Format_ARGB32);
}

TEST(PictureFiles, PngRoundTripIsExactForRgbAndRgba)
{
    const QImage opaque = testPicture();
    const PictureData rgb = decodePng(encodePng(opaque, PngOptions{}).bytes, "rgb.png");
    ASSERT_TRUE(rgb.ok()) << rgb.error.toStdString();
    EXPECT_FALSE(rgb.hasAlpha);
    EXPECT_EQ(rgb.image.format(), QImage::Format_ARGB32);
    EXPECT_TRUE(samePixels(rgb.image, opaque));

    const QImage translucent = testPicture(37, 23, true);
    // Keeping alpha has to be asked for; the default options used above write an opaque file.
    const PictureData rgba = decodePng(encodePng(translucent, PngOptions{PngAlpha::Keep, 0}).bytes, "rgba.png");
    ASSERT_TRUE(rgba.ok()) << rgba.error.toStdString();
    EXPECT_TRUE(rgba.hasAlpha);
    EXPECT_TRUE(samePixels(rgba.image, translucent));
}

// Words on a plain ground: a dark sheet with solid blocks in a few colours,
// their edges softened as smoothed letters are.
QImage flatPicture(int width, int height, bool withAlpha)
{
    // Width must exceed 20 and height 10, or the remainders below have no valid divisor. The
    // caller checks this before it calls.
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(withAlpha ? qRgba(0, 0, 0, 0) : qRgb(0, 0, 0));
    const QRgb inks[] = {qRgb(200, 30, 60), qRgb(20, 180, 90), qRgb(250, 240, 10)};
    for (int block = 0; block < 12; ++block) {
        // Scatters the blocks while keeping them inside: the largest left is width - 21, and a
        // block 19 wide then ends at width - 3. Blocks may overlap, and the later one wins.
        const int left = (block * 37) % (width - 20);
        const int top = (block * 23) % (height - 10);
        for (int y = top; y < top + 9; ++y)
            for (int x = left; x < left + 19; ++x) {
                const QRgb ink = inks[block % 3];
                const int edge = x == left || y == top ? 2 : 1; // a softened first row and column
                // On the softened edge red, green and alpha are halved and blue is kept, so (200,
                // 30, 60) becomes (100, 15, 60) with alpha 127.
                image.setPixel(x, y,
                               qRgba(qRed(ink) / edge, qGreen(ink) / edge, qBlue(ink), withAlpha ? 255 / edge : 255));
            }
    }
    return image;
}

TEST(PictureFiles, PngRoundTripIsExactForPlainGroundPictures)
{
    // Such pictures take another way through the writer than photographs do:
    // a large one is deflated in two halves at once. Small and large, of odd
    // and even height, one row high or five pixels wide; read back by our
    // reader and by Qt's.
    for (const QSize size : {QSize(120, 80), QSize(400, 300), QSize(401, 301), QSize(640, 1), QSize(5, 20001)}) {
        for (const bool alpha : {false, true}) {
            // The sizes 640 × 1 and 5 × 20001 are too small one way for the blocks. They get an
            // unpainted picture, which the next branch must fill before use.
            QImage picture = size.width() > 20 && size.height() > 10 ? flatPicture(size.width(), size.height(), alpha)
                                                                     : QImage(size, QImage::Format_ARGB32);
            if (size.width() <= 20 || size.height() <= 10) {
                picture.fill(qRgb(10, 20, 30));
                picture.setPixel(0, 0, qRgba(200, 100, 50, alpha ? 128 : 255));
                // Marks the very last pixel, so a picture whose end is lost or misplaced does not
                // pass as plain ground.
                picture.setPixel(size.width() - 1, size.height() - 1, qRgb(1, 2, 3));
            }
            const std::string name =
                std::to_string(size.width()) + "x" + std::to_string(size.height()) + (alpha ? " with alpha" : "");
            for (const int dpi : {0, 150}) {
                const PngOptions options{alpha ? PngAlpha::Keep : PngAlpha::Opaque, dpi};
                const QByteArray png = encodePng(picture, options).bytes;
                const PictureData back = decodePng(png, "flat.png");
                ASSERT_TRUE(back.ok()) << name << ": " << back.error.toStdString();
                EXPECT_TRUE(back.warning.isEmpty()) << name << ": " << back.warning.toStdString();
                EXPECT_EQ(back.hasAlpha, alpha) << name;
                EXPECT_TRUE(samePixels(back.image, picture)) << name;
                // A dpi of 0 reads back as 0, and 150 survives being stored in whole pixels per
                // metre.
                EXPECT_EQ(back.dpiX, dpi) << name;
                QImage byQt;
                ASSERT_TRUE(byQt.loadFromData(png, "PNG")) << name;
                // Qt's result for an opaque file goes through RGB32, which has no alpha, so that
                // just the colours are compared.
                EXPECT_TRUE(samePixels(alpha ? byQt : byQt.convertToFormat(QImage::Format_RGB32), picture)) << name;
            }
        }
    }
}

TEST(PictureFiles, OpaquePngDropsAlpha)
{
    const PictureData back = decodePng(encodePng(testPicture(10, 10, true), PngOptions{}).bytes, "a.png");
    ASSERT_TRUE(back.ok());
    EXPECT_FALSE(back.image.hasAlphaChannel() && back.hasAlpha);
    // The leftmost column of the source is fully transparent, so 255 here shows that the alpha was
    // dropped.
    EXPECT_EQ(qAlpha(back.image.pixel(0, 0)), 255);
}

TEST(PictureFiles, JpegRoundTripStaysClose)
{
    const QImage picture = smoothPicture(64, 48);
    for (const int quality : {100, -1}) {
        SCOPED_TRACE(quality);
        const EncodedPicture encoded = encodeJpeg(picture, JpegOptions{quality, 0});
        ASSERT_TRUE(encoded.ok()) << encoded.error.toStdString();
        const PictureData back = decodeJpeg(encoded.bytes, "a.jpg");
        ASSERT_TRUE(back.ok()) << back.error.toStdString();
        // The sizes must agree before the difference is taken, as that reads both pictures at the
        // same places.
        ASSERT_EQ(back.image.size(), picture.size());
        EXPECT_LT(meanAbsoluteDifference(back.image, picture), quality == 100 ? 1.5 : 4.0);
        EXPECT_TRUE(back.warning.isEmpty());
    }
    // Channels stay in their places.
    QImage flat(16, 16, QImage::Format_ARGB32);
    // Three clearly different values, so that exchanging any two channels goes far beyond the
    // tolerance of 3.
    flat.fill(qRgb(200, 30, 90));
    const QRgb back = decodeJpeg(encodeJpeg(flat, JpegOptions{100, 0}).bytes, "flat.jpg").image.pixel(8, 8);
    EXPECT_NEAR(qRed(back), 200, 3);
    EXPECT_NEAR(qGreen(back), 30, 3);
    EXPECT_NEAR(qBlue(back), 90, 3);
}

TEST(PictureFiles, LowerJpegQualityGivesSmallerFiles)
{
    const QImage picture = testPicture(64, 48);
    EXPECT_LT(encodeJpeg(picture, JpegOptions{30, 0}).bytes.size(),
              encodeJpeg(picture, JpegOptions{100, 0}).bytes.size());
}

TEST(PictureFiles, BmpRoundTripIsExact)
{
    // At 24 bits the widths 1 to 4 give rows of 3, 6, 9 and 12 bytes, which need 1, 2, 3 and 0
    // bytes of padding.
    for (const int width : {1, 2, 3, 4, 37}) {
        SCOPED_TRACE(width);
        // Painted one column wider and then cropped, because testPicture cannot make a picture one
        // pixel wide.
        const QImage picture = testPicture(width + 1, 5).copy(0, 0, width, 5);
        const PictureData back = decodeBmp(encodeBmp(picture, BmpOptions{}).bytes, "a.bmp");
        ASSERT_TRUE(back.ok()) << back.error.toStdString();
        EXPECT_TRUE(samePixels(back.image, picture));
    }
}

// The resolution as the file stores it, read from the bytes, and as the reader reports it.
TEST(PictureFiles, ResolutionIsWrittenIntoEveryFormat)
{
    const QImage picture = testPicture();
    const QByteArray jpeg = encodeJpeg(picture, JpegOptions{100, 150}).bytes;
    // The length is given because the zero byte belongs to the identifier and would otherwise be
    // left out.
    ASSERT_EQ(jpeg.mid(6, 5), QByteArray("JFIF\0", 5));
    EXPECT_EQ(jpeg[13], 1); // dots per inch
    EXPECT_EQ(qFromBigEndian<quint16>(jpeg.constData() + 14), 150);
    EXPECT_EQ(qFromBigEndian<quint16>(jpeg.constData() + 16), 150);

    const QByteArray png = encodePng(picture, PngOptions{PngAlpha::Opaque, 150}).bytes;
    const qsizetype phys = png.indexOf("pHYs");
    ASSERT_GT(phys, 0);
    // 150 dots per inch is 150 / 0.0254 = 5905.5 pixels per metre, rounded to 5906. The chunk's
    // data starts four bytes after the start of its name: horizontal, vertical, then the unit.
    EXPECT_EQ(qFromBigEndian<quint32>(png.constData() + phys + 4), 5906u);
    EXPECT_EQ(qFromBigEndian<quint32>(png.constData() + phys + 8), 5906u);
    EXPECT_EQ(png[phys + 12], 1); // metres

    const QByteArray bmp = encodeBmp(picture, BmpOptions{150}).bytes;
    EXPECT_EQ(qFromLittleEndian<qint32>(bmp.constData() + 38), 5906);
    EXPECT_EQ(qFromLittleEndian<qint32>(bmp.constData() + 42), 5906);

    // Read back, 5906 pixels per metre is 150.01 dots per inch, so the reader has to round to
    // report 150.
    for (const QByteArray& bytes : {jpeg, png, bmp}) {
        const PictureData back = decodePicture(bytes, "a");
        ASSERT_TRUE(back.ok()) << back.error.toStdString();
        EXPECT_EQ(back.dpiX, 150);
        EXPECT_EQ(back.dpiY, 150);
    }
}

// A minimal 1 × 1 GIF whose only pixel is red.
QByteArray redGif()
{
    static const unsigned char bytes[] = {0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x01, 0x00, 0x01, 0x00, 0x80, 0x00,
                                          0x00, 0xFF, 0x00, 0x00, 0x00, 0x00, 0x00, 0x2C, 0x00, 0x00, 0x00, 0x00,
                                          0x01, 0x00, 0x01, 0x00, 0x00, 0x02, 0x02, 0x44, 0x01, 0x00, 0x3B};
    return QByteArray(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

QByteArray icoOf(const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "ico");
    // EXPECT and not ASSERT, because a failed ASSERT returns without a value and cannot be used in
    // a function that returns one.
    EXPECT_TRUE(writer.write(image)) << writer.errorString().toStdString();
    return bytes;
}

TEST(PictureFiles, ReaderIsChosenByContentNotName)
{
    QTemporaryDir dir;
    const QImage picture = testPicture(16, 16, true);
    // Two of the names contradict their content on purpose. The pixel at (14, 1) has alpha 14 *
    // 255 / 15 = 238, so the case shows whether alpha is kept. The BMP is written without it, and
    // its expected pixel is therefore made opaque.
    struct Case {
        const char* name;
        QByteArray bytes;
        QPoint at;
        QRgb expectedPixel;
    } cases[] = {
        {"png-named.jpg", encodePng(picture, PngOptions{PngAlpha::Keep, 0}).bytes, {14, 1}, picture.pixel(14, 1)},
        {"bmp-named.png", encodeBmp(picture, BmpOptions{}).bytes, {14, 1}, picture.pixel(14, 1) | 0xFF000000u},
        {"red.gif", redGif(), {0, 0}, qRgb(255, 0, 0)},
        {"icon.ico", icoOf(picture), {14, 1}, picture.pixel(14, 1)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile file(dir.filePath(c.name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.bytes);
        // Must come before the read, since the bytes may still sit in the file's buffer.
        file.close();
        const PictureData read = readPicture(file.fileName());
        ASSERT_TRUE(read.ok()) << read.error.toStdString();
        EXPECT_EQ(read.image.format(), QImage::Format_ARGB32);
        // Qt's icon reader may round a translucent pixel by one step.
        const QRgb pixel = read.image.pixel(c.at);
        EXPECT_NEAR(qRed(pixel), qRed(c.expectedPixel), 1);
        EXPECT_NEAR(qGreen(pixel), qGreen(c.expectedPixel), 1);
        EXPECT_NEAR(qBlue(pixel), qBlue(c.expectedPixel), 1);
        EXPECT_EQ(qAlpha(pixel), qAlpha(c.expectedPixel));
    }
}

// Headers alone, 14 + 40 bytes with no pixel data after them. The pixel offset points to the end
// of the file, so a size that is itself acceptable is still refused as truncated.
QByteArray bmpHeader(qint32 width, qint32 height, quint16 bits = 24)
{
    QByteArray bytes(54, '\0');
    bytes[0] = 'B';
    bytes[1] = 'M';
    qToLittleEndian<quint32>(54, bytes.data() + 10);
    qToLittleEndian<quint32>(40, bytes.data() + 14);
    qToLittleEndian<qint32>(width, bytes.data() + 18);
    qToLittleEndian<qint32>(height, bytes.data() + 22);
    qToLittleEndian<quint16>(1, bytes.data() + 26);
    qToLittleEndian<quint16>(bits, bytes.data() + 28);
    return bytes;
}

// Flips one byte of the CRC of the first chunk named `type`.
QByteArray breakCrc(QByteArray png, const char* type)
{
    // The chunk must be present, as the position is used unchecked.
    const qsizetype at = png.indexOf(type);
    const quint32 length = qFromBigEndian<quint32>(png.constData() + at - 4);
    // A chunk is a 4-byte length, a 4-byte name, the data and the CRC. IHDR has its name at byte
    // 12 and 13 bytes of data, so byte 29 is changed. The exclusive or with a value other than
    // zero is sure to alter it.
    png[at + 4 + length] = static_cast<char>(png[at + 4 + length] ^ 0x5A);
    return png;
}

TEST(PictureFiles, BadInputGivesAClearErrorNamingTheFile)
{
    const QByteArray jpeg = encodeJpeg(testPicture(64, 64), JpegOptions{90, 0}).bytes;
    const QByteArray png = encodePng(testPicture(), PngOptions{}).bytes;
    QByteArray emf(44, '\0');
    emf[0] = 1;
    emf.replace(40, 4, " EMF");
    // An empty reason is contained in every message, so those cases check just the refusal and the
    // name. Cutting 30 bytes from the PNG removes its 12-byte end chunk and reaches into the chunk
    // before it.
    struct Case {
        const char* name;
        QByteArray bytes;
        const char* reason;
    } cases[] = {
        {"cut.jpg", jpeg.left(jpeg.size() / 2), "truncated"},
        {"header-only.jpg", jpeg.left(20), ""},
        {"crc.png", breakCrc(png, "IDAT"), "CRC"},
        {"ihdr.png", breakCrc(png, "IHDR"), "CRC"},
        {"cut.png", png.left(png.size() - 30), "truncated"},
        {"huge.bmp", bmpHeader(20000, 20000), "too large"},
        {"huge-negative.bmp", bmpHeader(20000, -20000), "too large"},
        {"zero.bmp", bmpHeader(0, 10), "no pixels"},
        {"zero-height.bmp", bmpHeader(10, 0), "no pixels"},
        {"short.bmp", bmpHeader(10, 10), "truncated"},
        {"text.gif", QByteArray("this is no picture at all"), "not a JPEG, PNG, BMP, GIF or ICO"},
        {"broken.gif", redGif().left(14) + QByteArray(30, '\x7F'), ""},
        {"empty.png", QByteArray(), "empty"},
        {"drawing.emf", emf, "not supported"},
        {"drawing.wmf", QByteArray("\xD7\xCD\xC6\x9A\0\0\0\0", 8), "not supported"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PictureData read = decodePicture(c.bytes, QStringLiteral("/some/folder/") + c.name);
        EXPECT_FALSE(read.ok());
        EXPECT_TRUE(read.image.isNull());
        // The quote stands directly before the file name, so the message must leave out the folder
        // that was passed in.
        EXPECT_TRUE(read.error.contains(QStringLiteral("\"%1\"").arg(c.name))) << read.error.toStdString();
        EXPECT_TRUE(read.error.contains(c.reason)) << read.error.toStdString();
    }
}

// A small file whose header declares a large picture is refused before the
// picture is allocated; the same picture complete is read.
TEST(PictureFiles, LargeFlatPicturesAreReadButTheirHeadsAloneAreRefused)
{
    QImage flat(2000, 1200, QImage::Format_ARGB32);
    flat.fill(qRgb(0, 0, 0));
    for (const QByteArray& whole : {encodeJpeg(flat, JpegOptions{}).bytes, encodePng(flat, PngOptions{}).bytes}) {
        // Labels the round by the first four bytes, which differ between JPEG and PNG.
        SCOPED_TRACE(whole.left(4).toHex().toStdString());
        const PictureData read = decodePicture(whole, "flat");
        ASSERT_TRUE(read.ok()) << read.error.toStdString();
        EXPECT_EQ(read.image.size(), flat.size());
        // left() returns the whole array when it is shorter than 1000 bytes, so the flat picture
        // has to stay large enough for both encoded forms to be longer than that.
        const PictureData head = decodePicture(whole.left(1000), "head");
        EXPECT_TRUE(head.error.contains("too little data for 2000 × 1200 pixels")) << head.error.toStdString();
    }
}

TEST(PictureFiles, FilesThatCannotBeOpenedGiveAnErrorNamingThem)
{
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir("folder.png"));
    // The second name exists but is a folder, so it fails in another way than a missing file does.
    for (const char* name : {"missing.jpg", "folder.png"}) {
        SCOPED_TRACE(name);
        const PictureData read = readPicture(dir.filePath(name));
        EXPECT_FALSE(read.ok());
        EXPECT_TRUE(read.error.startsWith(QStringLiteral("cannot read picture \"%1\": ").arg(name)))
            << read.error.toStdString();
    }
}

TEST(PictureFiles, JpegCutAnywhereBeforeItsEndMarkerIsRefused)
{
    const QByteArray jpeg = encodeJpeg(smoothPicture(32, 32), JpegOptions{100, 0}).bytes;
    ASSERT_TRUE(jpeg.endsWith("\xFF\xD9"));
    // Removes the end marker, half of the marker, and a third of the file. Even the loss of the
    // final byte must count as truncated.
    for (const qsizetype cut : {qsizetype(2), qsizetype(1), jpeg.size() / 3}) {
        SCOPED_TRACE(cut);
        const PictureData read = decodeJpeg(jpeg.left(jpeg.size() - cut), "open.jpg");
        EXPECT_FALSE(read.ok());
        EXPECT_TRUE(read.error.contains("truncated")) << read.error.toStdString();
    }
    // Bytes after the end marker do no harm.
    EXPECT_TRUE(decodeJpeg(jpeg + QByteArray("trailing bytes"), "tail.jpg").ok());
}

TEST(PictureFiles, GreyAndPalettePngsBecomeArgb)
{
    QImage grey(8, 8, QImage::Format_Grayscale8);
    grey.fill(77);
    // Reducing to a palette may change colours, so the reader's result is compared with this
    // reduced picture and not with the one first painted.
    QImage indexed = testPicture(8, 8).convertToFormat(QImage::Format_Indexed8);
    for (const QImage& source : {grey, indexed}) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        ASSERT_TRUE(QImageWriter(&buffer, "png").write(source));
        const PictureData read = decodePng(bytes, "x.png");
        ASSERT_TRUE(read.ok()) << read.error.toStdString();
        EXPECT_TRUE(samePixels(read.image, source));
    }
}

TEST(PictureFiles, WritersReplaceTheFileOnlyWhenComplete)
{
    QTemporaryDir dir;
    const QString target = dir.filePath("pic.png");
    ASSERT_TRUE(writePngFile(target, testPicture(), PngOptions{}).ok());
    // The file is opened and closed within the lambda, so no handle on it is open during the
    // failing write below.
    const QByteArray before = [&] {
        QFile f(target);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();

    // A write that fails leaves the old file as it was and no stray temporary file.
    const WriteResult failed = writePngFile(target, QImage(), PngOptions{});
    EXPECT_FALSE(failed.ok());
    EXPECT_TRUE(failed.error.contains("/pic.png\""));
    QFile f(target);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"pic.png"});

    // The writer does not create folders. The message has to name both the file asked for and the
    // folder that is absent.
    const WriteResult missing = writeBmpFile(dir.filePath("no/such/folder/pic.bmp"), testPicture(), BmpOptions{});
    EXPECT_FALSE(missing.ok());
    EXPECT_TRUE(missing.error.contains("\"" + dir.filePath("no/such/folder/pic.bmp") + "\""));
    EXPECT_TRUE(missing.error.contains("the folder \"" + dir.filePath("no/such/folder") + "\" does not exist"))
        << missing.error.toStdString();
}

TEST(PictureFiles, UnwritableFolderGivesAClearError)
{
    QTemporaryDir dir;
    QString folder = dir.filePath("locked");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString target = folder + "/pic.jpg";
    // Written while the folder still accepts files, so that there is an old picture to compare
    // with afterwards.
    ASSERT_TRUE(writeJpegFile(target, testPicture(), JpegOptions{}).ok());
    QFile old(target);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    const QByteArray before = old.readAll();
    old.close();
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // Asks the system whether the missing write permission really binds this user; root, for one,
    // may write regardless.
    const bool permissionsBind = ::access(folder.toLocal8Bit().constData(), W_OK) != 0;
    if (!permissionsBind)
        folder = QStringLiteral("/proc"); // permissions do not bind this user; /proc takes no new files

    const WriteResult result = writeJpegFile(folder + "/pic.jpg", testPicture(), JpegOptions{});
    // Restored before the checks, so that a failing one cannot leave a locked folder that the
    // temporary directory is unable to clear. The path is built anew because `folder` may now be
    // /proc.
    QFile::setPermissions(dir.filePath("locked"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_FALSE(result.ok());
    // The message names the file as given and the folder that refused it.
    EXPECT_TRUE(result.error.startsWith("cannot write picture \"" + folder + "/pic.jpg\": "))
        << result.error.toStdString();
    EXPECT_TRUE(result.error.contains("the folder \"" + folder + "\"")) << result.error.toStdString();
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), before);
}

} // namespace
} // namespace qm
