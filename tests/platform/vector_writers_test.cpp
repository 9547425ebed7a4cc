/*
 * Writes one small sample page as EMF, PDF and SVG and inspects the files from outside. The EMF is
 * parsed here by walking its records, while the PDF and SVG go through command-line tools whose
 * output or picture is then examined. All tests share samplePage(), so a change to its texts,
 * colours or positions shifts the expected counts, strings and pixels.
 */
#include "platform/vector_page.h"
#include "support/external_tools.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace qm {
namespace {

// Colours hold red in the lowest byte, so 0x0000FF is red and comes out as #ff0000 in the SVG. The
// second text carries & < > for the escaping test and a rotation of 90 degrees.
VectorPage samplePage()
{
    VectorPage page;
    page.width = 400;
    page.height = 300;
    page.background = 0xF0F0F0u;
    page.texts.push_back({"Hello", "DejaVu Sans", 48, false, false, 0x0000FFu, 40, 40, 0, 45});
    page.texts.push_back({"World & <you>", "DejaVu Sans", 32, true, true, 0x008000u, 300, 60, 90, 30});
    return page;
}

// Gives an empty array when the file cannot be opened, which the callers' checks on size or
// content then catch.
QByteArray readAll(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Reads four bytes, lowest first: D4 30 00 00 gives 0x30D4 = 12500. The cast to an unsigned byte
// stops values from 0x80 up being sign-extended over the other bytes, and the top byte is widened
// before its shift so that it cannot reach the sign bit of an int. The caller must ensure that
// offset + 3 is inside the array.
std::uint32_t le32(const QByteArray& b, int offset)
{
    return static_cast<std::uint8_t>(b[offset]) | static_cast<std::uint8_t>(b[offset + 1]) << 8
           | static_cast<std::uint8_t>(b[offset + 2]) << 16 | static_cast<std::uint32_t>(static_cast<std::uint8_t>(b[offset + 3])) << 24;
}

TEST(VectorWriters, EmfHasOneTextRecordPerRunAndThePictureFrame)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("page.emf");
    QString error;
    ASSERT_TRUE(WriteEmf(samplePage(), path, &error)) << error.toStdString();
    const QByteArray emf = readAll(path);
    // Fatal, because the reads below index straight into the header.
    ASSERT_GT(emf.size(), 88);
    EXPECT_EQ(le32(emf, 0), 1u) << "EMR_HEADER";
    EXPECT_EQ(emf.mid(40, 4), QByteArray(" EMF"));
    // rclFrame in hundredths of a millimetre: 400 × 300 px on the reference device.
    EXPECT_EQ(le32(emf, 32), 12500u);
    // 12500 / 400 is 31.25 hundredths of a millimetre per pixel, and 300 x 31.25 = 9375.
    EXPECT_EQ(le32(emf, 36), 9375u);
    int textRecords = 0;
    // Each record starts with its type and its size in bytes, so adding the size leads to the next
    // one. The condition keeps both reads inside the file.
    for (int offset = 0; offset + 8 <= emf.size();) {
        const std::uint32_t type = le32(emf, offset);
        const std::uint32_t size = le32(emf, offset + 4);
        if (type == 84) // EMR_EXTTEXTOUTW
            ++textRecords;
        // A record cannot be smaller than its own type and size fields; a size of 0 would keep the
        // loop in place forever.
        if (size < 8)
            break;
        offset += static_cast<int>(size);
    }
    EXPECT_EQ(textRecords, 2);
}

TEST(VectorWriters, PdfHasTheDocumentInformationAndRealText)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("page.pdf");
    QString error;
    ASSERT_TRUE(WritePdf(samplePage(), 300, 225, {"A title", "A subject", "one, two"}, path, &error))
        << error.toStdString();
    const test::ToolRun info = test::RunTool("pdfinfo", {path});
    ASSERT_EQ(info.exitCode, 0) << info.err.toStdString();
    const QString infoText = QString::fromUtf8(info.out);
    EXPECT_TRUE(infoText.contains("A title"));
    EXPECT_TRUE(infoText.contains("A subject"));
    EXPECT_TRUE(infoText.contains("one, two"));
    EXPECT_TRUE(infoText.contains("300 x 225 pts"));
    // "-" sends the text to standard output. Letters drawn as bare outlines would give no words
    // here.
    const test::ToolRun text = test::RunTool("pdftotext", {path, "-"});
    ASSERT_EQ(text.exitCode, 0) << text.err.toStdString();
    const QString words = QString::fromUtf8(text.out);
    EXPECT_TRUE(words.contains("Hello"));
    const test::ToolRun fonts = test::RunTool("pdffonts", {path});
    ASSERT_EQ(fonts.exitCode, 0) << fonts.err.toStdString();
    EXPECT_TRUE(QString::fromUtf8(fonts.out).contains("yes")) << "fonts are embedded";
}

TEST(VectorWriters, SvgEscapesTextAndRendersTheWords)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("page.svg");
    QString error;
    ASSERT_TRUE(WriteSvg(samplePage(), path, &error)) << error.toStdString();
    const QString svg = QString::fromUtf8(readAll(path));
    EXPECT_TRUE(svg.contains("World &amp; &lt;you&gt;"));
    EXPECT_TRUE(svg.contains("rotate(90.00)"));
    EXPECT_TRUE(svg.contains("fill=\"#ff0000\""));
    const test::ToolRun render = test::RunTool("rsvg-convert", {path, "-o", dir.filePath("page.png")});
    ASSERT_EQ(render.exitCode, 0) << render.err.toStdString();
    const QImage png(dir.filePath("page.png"));
    ASSERT_FALSE(png.isNull());
    EXPECT_EQ(png.size(), QSize(400, 300));
    // Red ink of "Hello" lies in its box; the far corner stays background.
    int red = 0;
    // The box has 160 x 60 = 9600 pixels. The colour limits leave room for smoothed edges, and the
    // count below asks only for clearly visible ink.
    for (int y = 40; y < 100; ++y)
        for (int x = 40; x < 200; ++x)
            if (qRed(png.pixel(x, y)) > 200 && qGreen(png.pixel(x, y)) < 80)
                ++red;
    EXPECT_GT(red, 200);
    EXPECT_EQ(png.pixelColor(5, 295), QColor(0xF0, 0xF0, 0xF0));
}

TEST(VectorWriters, UnwritableFolderIsReported)
{
    QString error;
    // The folder itself is missing, so opening fails even for the superuser, and the writers must
    // not create it.
    EXPECT_FALSE(WriteSvg(samplePage(), "/nonexistent/x.svg", &error));
    EXPECT_TRUE(error.contains("/nonexistent/x.svg"));
    EXPECT_FALSE(WritePdf(samplePage(), 10, 10, {}, "/nonexistent/x.pdf", &error));
    EXPECT_FALSE(WriteEmf(samplePage(), "/nonexistent/x.emf", &error));
}

} // namespace
} // namespace qm
