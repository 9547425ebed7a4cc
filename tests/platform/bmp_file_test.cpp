/*
 * Checks the BMP reader and writer on bytes made in memory and on a scratch file. The two table
 * tests describe a file with BmpFields, let buildBmp turn it into bytes, and compare what
 * decodeBmp returns with expected pixels or a piece of the error text. The other two start from
 * encodeBmp: one cuts its output short at many lengths, the other holds it against what
 * writeScratchBmp leaves on disk. The defaults of BmpFields give a 1 × 1 picture at 24 bits, so a
 * case names just the fields in which it differs.
 */
#include "platform/bmp_file.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace qm {
namespace {

// A BMP file assembled field by field, so each test states what it stores.
struct BmpFields {
    // Counts the information header alone, without the 14 bytes of file header before it. The
    // value 12 selects the short layout in buildBmp; other sizes use the layout of the 40-byte
    // header.
    quint32 headerSize = 40;
    qint32 width = 1;
    // A negative height marks rows stored from the top down; a positive one means the bottom row
    // comes first.
    qint32 height = 1;
    quint16 bits = 24;
    quint32 compression = 0;
    quint16 planes = 1;
    quint32 coloursUsed = 0;
    std::vector<QRgb> palette;
    std::vector<quint32> masks; // after a 40-byte header, or inside a longer one
    QByteArray rows;            // stored rows, padded
    // Moves the stored pixel offset but not the rows themselves, so a case can point past the end
    // or back into the headers.
    qint64 pixelOffsetShift = 0;
};

// Puts the parts in file order: headers, masks, palette, rows. Bytes that are not set here stay
// zero, among them the file size at byte 2, so a case cannot rely on that field.
QByteArray buildBmp(const BmpFields& fields)
{
    QByteArray header(static_cast<qsizetype>(14 + fields.headerSize), '\0');
    header[0] = 'B';
    header[1] = 'M';
    qToLittleEndian<quint32>(fields.headerSize, header.data() + 14);
    // The 12-byte header stores width and height in 16 bits each and has no fields for compression
    // or colours used, so those two settings have no effect with it.
    if (fields.headerSize == 12) {
        qToLittleEndian<quint16>(static_cast<quint16>(fields.width), header.data() + 18);
        qToLittleEndian<quint16>(static_cast<quint16>(fields.height), header.data() + 20);
        qToLittleEndian<quint16>(fields.planes, header.data() + 22);
        qToLittleEndian<quint16>(fields.bits, header.data() + 24);
    } else {
        qToLittleEndian<qint32>(fields.width, header.data() + 18);
        qToLittleEndian<qint32>(fields.height, header.data() + 22);
        qToLittleEndian<quint16>(fields.planes, header.data() + 26);
        qToLittleEndian<quint16>(fields.bits, header.data() + 28);
        qToLittleEndian<quint32>(fields.compression, header.data() + 30);
        qToLittleEndian<quint32>(fields.coloursUsed, header.data() + 46);
    }
    QByteArray extra;
    for (std::size_t i = 0; i < fields.masks.size(); ++i) {
        // In a longer header the masks start at byte 54, which is 14 + 40, inside the array
        // already allocated. The header must therefore have room for them: four masks end at byte
        // 70, well within the 138 bytes that a 124-byte header gives.
        if (fields.headerSize > 40)
            qToLittleEndian<quint32>(fields.masks[i], header.data() + 54 + 4 * i);
        else
            extra.append(QByteArray(4, '\0')), qToLittleEndian<quint32>(fields.masks[i], extra.data() + 4 * i);
    }
    for (QRgb colour : fields.palette) {
        extra.append(static_cast<char>(qBlue(colour)));
        extra.append(static_cast<char>(qGreen(colour)));
        extra.append(static_cast<char>(qRed(colour)));
        if (fields.headerSize != 12)
            extra.append('\0');
    }
    // With a 40-byte header and three masks this is 54 + 12 = 66. A shift of -20 on a plain 54
    // gives 34, which lies inside the header.
    const qint64 offset = header.size() + extra.size() + fields.pixelOffsetShift;
    qToLittleEndian<quint32>(static_cast<quint32>(offset), header.data() + 10);
    return header + extra + fields.rows;
}

// Takes ints so that a case can list values such as 0xF8, which a braced list of signed chars
// would reject as narrowing.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(static_cast<char>(v));
    return out;
}

// qRgb sets alpha to 255, so comparing a pixel with one of these also checks that the reader made
// it opaque.
const QRgb kRed = qRgb(255, 0, 0), kGreen = qRgb(0, 255, 0), kBlue = qRgb(0, 0, 255);
const QRgb kBlack = qRgb(0, 0, 0), kWhite = qRgb(255, 255, 255);

struct ReadCase {
    const char* name;
    BmpFields fields;
    std::vector<QRgb> expected; // row by row from the top
};

TEST(BmpFile, ReadsEveryUncompressedAndBitFieldLayout)
{
    // Rows are written as stored, padded to four bytes. In the first case the byte 0b10100000 is
    // the bottom row, white, black, white, and so appears second in the expected list. In the
    // 4-bit case 0x21, 0x00 gives the indexes 2, 1, 0 from the high half of each byte down, hence
    // blue, green, red. The 16-bit values are little-endian: 0x00, 0x7C is 0x7C00, all five red
    // bits.
    const ReadCase cases[] = {
        {"1 bit, bottom-up",
         {.width = 3,
          .height = 2,
          .bits = 1,
          .palette = {kBlack, kWhite},
          .rows = bytes({0b10100000, 0, 0, 0, 0b01000000, 0, 0, 0})},
         {kBlack, kWhite, kBlack, kWhite, kBlack, kWhite}},
        {"4 bit, three colours used",
         {.width = 3,
          .height = 1,
          .bits = 4,
          .coloursUsed = 3,
          .palette = {kRed, kGreen, kBlue},
          .rows = bytes({0x21, 0x00, 0, 0})},
         {kBlue, kGreen, kRed}},
        {"8 bit, top-down",
         {.width = 2,
          .height = -2,
          .bits = 8,
          .coloursUsed = 2,
          .palette = {kRed, kBlue},
          .rows = bytes({0, 1, 0, 0, 1, 0, 0, 0})},
         {kRed, kBlue, kBlue, kRed}},
        {"8 bit, index beyond the palette",
         {.width = 1, .height = 1, .bits = 8, .coloursUsed = 1, .palette = {kWhite}, .rows = bytes({200, 0, 0, 0})},
         {kBlack}},
        {"16 bit 5-5-5", {.width = 2, .height = 1, .bits = 16, .rows = bytes({0x00, 0x7C, 0x1F, 0x00})}, {kRed, kBlue}},
        {"16 bit 5-6-5 masks after the header",
         {.width = 2,
          .height = 1,
          .bits = 16,
          .compression = 3,
          .masks = {0xF800, 0x07E0, 0x001F},
          .rows = bytes({0xE0, 0x07, 0x00, 0xF8})},
         {kGreen, kRed}},
        {"24 bit, core header",
         {.headerSize = 12, .width = 2, .height = 1, .rows = bytes({255, 0, 0, 0, 0, 255, 0, 0})},
         {kBlue, kRed}},
        {"32 bit, fourth byte unused",
         {.width = 1, .height = 1, .bits = 32, .rows = bytes({0, 255, 0, 0x12})},
         {kGreen}},
        {"32 bit, alpha mask in a long header",
         {.headerSize = 124,
          .width = 2,
          .height = 1,
          .bits = 32,
          .compression = 3,
          .masks = {0xFF0000, 0xFF00, 0xFF, 0xFF000000},
          .rows = bytes({0, 0, 255, 0x80, 255, 0, 0, 0})},
         {qRgba(255, 0, 0, 0x80), qRgba(0, 0, 255, 0)}},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        const PictureData read = decodeBmp(buildBmp(c.fields), "case.bmp");
        ASSERT_TRUE(read.ok()) << read.error.toStdString();
        ASSERT_EQ(read.image.format(), QImage::Format_ARGB32);
        // Keeps the loop below in range, as it uses one index for both the picture and the
        // expected list.
        ASSERT_EQ(read.image.width() * read.image.height(), static_cast<int>(c.expected.size()));
        for (int i = 0; i < static_cast<int>(c.expected.size()); ++i)
            EXPECT_EQ(read.image.pixel(i % read.image.width(), i / read.image.width()), c.expected[i]) << "pixel " << i;
    }
}

struct FaultCase {
    const char* name;
    BmpFields fields;
    const char* reason;
};

TEST(BmpFile, RefusesDamagedOrHostileHeaders)
{
    // One 24-bit pixel and its byte of padding: complete data for the default size, so such a case
    // fails for the field it spoils and not for missing rows.
    const QByteArray row = bytes({0, 0, 0, 0});
    // Each reason is a fragment of the message, so a file refused for some other cause still fails
    // the test. Four rows of four 24-bit pixels need 48 bytes where 4 are given; 200 palette
    // entries need 800 bytes where one entry is stored. The mask 0xF0F000 has a gap between its
    // set bits. The most negative height has no positive counterpart in 32 bits, so its sign
    // cannot simply be flipped.
    const FaultCase cases[] = {
        {"pixel data past the end", {.rows = row, .pixelOffsetShift = 1000}, "truncated"},
        {"pixel data inside the headers", {.rows = row, .pixelOffsetShift = -20}, "overlaps"},
        {"rows missing", {.width = 4, .height = 4, .rows = row}, "truncated"},
        {"palette past the end", {.bits = 8, .coloursUsed = 200, .palette = {kRed}}, "palette"},
        {"two planes", {.planes = 2, .rows = row}, "planes"},
        {"header of 41 bytes", {.headerSize = 41, .rows = row}, "header"},
        {"run-length data", {.bits = 8, .compression = 1, .rows = row}, "run-length"},
        {"seven bits per pixel", {.bits = 7, .rows = row}, "7 bits"},
        {"masks on 24 bits", {.compression = 3, .masks = {0xFF0000, 0xFF00, 0xFF}, .rows = row}, "masks"},
        {"broken mask", {.bits = 32, .compression = 3, .masks = {0xF0F000, 0xFF00, 0xFF}, .rows = row}, "mask"},
        {"empty masks", {.bits = 32, .compression = 3, .masks = {0, 0, 0}, .rows = row}, "empty"},
        {"most negative height", {.height = std::numeric_limits<qint32>::min(), .rows = row}, "too large"},
        {"negative width", {.width = -5, .rows = row}, "no pixels"},
        {"wide and flat", {.width = 100000, .height = 1, .rows = row}, "too large"},
    };
    for (const FaultCase& c : cases) {
        SCOPED_TRACE(c.name);
        const PictureData read = decodeBmp(buildBmp(c.fields), "bad.bmp");
        EXPECT_FALSE(read.ok());
        EXPECT_TRUE(read.error.startsWith("cannot read picture \"bad.bmp\": ")) << read.error.toStdString();
        EXPECT_TRUE(read.error.contains(c.reason)) << read.error.toStdString();
    }
}

TEST(BmpFile, EveryPrefixOfAGoodFileIsRefusedOrRead)
{
    // Cutting a file anywhere must never read outside it (the sanitizer build checks).
    QImage picture(5, 3, QImage::Format_ARGB32);
    picture.fill(kGreen);
    // Five 24-bit pixels take 15 bytes and are stored as 16. The loop stops before the length that
    // lacks just that last padding byte, since the reader accepts it.
    const QByteArray good = encodeBmp(picture, BmpOptions{150}).bytes;
    // The reader forgives only the padding of the last row (one byte here).
    for (qsizetype n = 0; n < good.size() - 1; ++n)
        EXPECT_FALSE(decodeBmp(good.left(n), "cut.bmp").ok()) << n;
    EXPECT_TRUE(decodeBmp(good, "whole.bmp").ok());
}

// The scratch file is written a band of rows at a time: across the bands'
// edges, with rows padded and with pixels not opaque, it holds what the
// encoder makes of the picture.
TEST(BmpFile, AScratchFileHoldsTheEncodedPicture)
{
    const QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The canvas's format, read row by row as it is, and one converted band by band.
    for (const QImage::Format format : {QImage::Format_ARGB32, QImage::Format_ARGB32_Premultiplied}) {
        // The heights 63, 64 and 65 lie around a multiple of 64, and 130 and 200 run past further
        // ones. At 24 bits the widths give rows of 3, 15, 18, 21, 9 and 99 bytes, so one, two and
        // three bytes of padding all occur.
        for (const QSize size :
             {QSize(1, 1), QSize(5, 63), QSize(6, 64), QSize(7, 65), QSize(3, 130), QSize(33, 200)}) {
            QImage picture(size, QImage::Format_ARGB32);
            for (int y = 0; y < size.height(); ++y)
                for (int x = 0; x < size.width(); ++x)
                    picture.setPixel(x, y, qRgba(3 * x + y, 255 - y, (x * y) % 256, (x + 2 * y) % 2 ? 255 : 128));
            // Converting to premultiplied alpha rounds the colours, so the expected bytes below
            // are encoded from the converted picture, not from the one first painted.
            picture = picture.convertToFormat(format);
            // The same name serves each round. When the second format starts again at 1 × 1 it
            // writes over the 33 × 200 file, and bytes left over from that would show in the
            // comparison.
            const QString path = dir.filePath(QStringLiteral("work.bmp"));
            ASSERT_TRUE(writeScratchBmp(path, picture).ok()) << size.width() << "x" << size.height();
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            EXPECT_EQ(file.readAll(), encodeBmp(picture, BmpOptions{}).bytes)
                << format << ", " << size.width() << "x" << size.height();
        }
    }
    const WriteResult missing =
        writeScratchBmp(dir.filePath(QStringLiteral("no/folder/work.bmp")), QImage(2, 2, QImage::Format_RGB32));
    EXPECT_FALSE(missing.ok());
    EXPECT_TRUE(missing.error.contains(QStringLiteral("no/folder/work.bmp"))) << missing.error.toStdString();
    // A null picture must fail before a file appears under the name.
    EXPECT_FALSE(writeScratchBmp(dir.filePath(QStringLiteral("none.bmp")), QImage()).ok());
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("none.bmp"))));
}

} // namespace
} // namespace qm
