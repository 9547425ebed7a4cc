// quillmark-cli print: the sheets of "Print picture" written into a PDF, read
// back with poppler's tools.

#include "print_fixture.h"
#include "support/cli_runner.h"

#include <QFile>

namespace qm::test {
namespace {

using PrintCommand = PrintFixture;

const QColor kWhite(255, 255, 255);

TEST_F(PrintCommand, OneLandscapeSheetFilledFromTheTop)
{
    const QString pdf = path(QStringLiteral("one.pdf"));
    const Result r =
        runCli({QStringLiteral("print"), path(QStringLiteral("quarters.png")), QStringLiteral("--to-pdf"), pdf});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("1 sheet written to ") + pdf)) << r.out.toStdString();
    const QString info = pdfInfo(pdf);
    EXPECT_TRUE(info.contains(QStringLiteral("Title:           Quillmark Print"))) << info.toStdString();
    EXPECT_TRUE(info.contains(QStringLiteral("Pages:           1"))) << info.toStdString();
    // A4 across: 297 x 210 mm are 841.9 x 595.3 points (a point is 1/72 inch).
    const QSizeF paper = pageSizePoints(pdf);
    EXPECT_NEAR(paper.width(), 841.9, 1.0) << info.toStdString();
    EXPECT_NEAR(paper.height(), 595.3, 1.0) << info.toStdString();
    const std::vector<QImage> pages = pdfPages(pdf, 30);
    ASSERT_EQ(pages.size(), 1u);
    // The picture is as wide as the paper: 1000 x 500 of a 1000 x 707 page.
    const QImage& page = pages[0];
    EXPECT_TRUE(near(page, 0.02, 0.02, kTopLeft));
    EXPECT_TRUE(near(page, 0.98, 0.02, kTopRight));
    EXPECT_TRUE(near(page, 0.02, 0.65, kBottomLeft));
    EXPECT_TRUE(near(page, 0.98, 0.65, kBottomRight));
    EXPECT_TRUE(near(page, 0.50, 0.75, kWhite));
    EXPECT_TRUE(near(page, 0.50, 0.98, kWhite));
}

TEST_F(PrintCommand, CentringMovesThePictureDown)
{
    const QString pdf = path(QStringLiteral("centred.pdf"));
    const Result r = runCli({QStringLiteral("print"), path(QStringLiteral("quarters.png")), QStringLiteral("--center"),
                             QStringLiteral("--to-pdf"), pdf});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const std::vector<QImage> pages = pdfPages(pdf, 30);
    ASSERT_EQ(pages.size(), 1u);
    // (707 - 500) / 2 = 103 white rows above and 104 below: 14.6 % of the page each.
    EXPECT_TRUE(near(pages[0], 0.5, 0.10, kWhite));
    EXPECT_TRUE(near(pages[0], 0.02, 0.18, kTopLeft));
    EXPECT_TRUE(near(pages[0], 0.98, 0.82, kBottomRight));
    EXPECT_TRUE(near(pages[0], 0.5, 0.90, kWhite));
}

TEST_F(PrintCommand, APosterOfTwoByTwoSheetsComesColumnByColumn)
{
    const QString pdf = path(QStringLiteral("poster.pdf"));
    const Result r = runCli({QStringLiteral("print"), path(QStringLiteral("quarters.png")), QStringLiteral("--pages"),
                             QStringLiteral("2"), QStringLiteral("--to-pdf"), pdf});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("4 sheets written to ") + pdf)) << r.out.toStdString();
    EXPECT_TRUE(pdfInfo(pdf).contains(QStringLiteral("Pages:           4")));
    const std::vector<QImage> pages = pdfPages(pdf, 30);
    ASSERT_EQ(pages.size(), 4u);
    // Each sheet is a quarter of the 1000 x 707 page image, enlarged: 500 x 354
    // page pixels. The picture's lower half (rows 250 to 499) starts at 70 % of
    // the upper sheets and ends at 41 % of the lower ones.
    EXPECT_TRUE(near(pages[0], 0.5, 0.3, kTopLeft)) << "sheet 1: top left";
    EXPECT_TRUE(near(pages[0], 0.5, 0.9, kBottomLeft));
    EXPECT_TRUE(near(pages[1], 0.5, 0.2, kBottomLeft)) << "sheet 2: bottom left";
    EXPECT_TRUE(near(pages[1], 0.5, 0.7, kWhite));
    EXPECT_TRUE(near(pages[2], 0.5, 0.3, kTopRight)) << "sheet 3: top right";
    EXPECT_TRUE(near(pages[3], 0.5, 0.2, kBottomRight)) << "sheet 4: bottom right";
    EXPECT_TRUE(near(pages[3], 0.5, 0.7, kWhite));
}

TEST_F(PrintCommand, HalfScaleOnUprightLetterPaper)
{
    const QString pdf = path(QStringLiteral("half.pdf"));
    const Result r = runCli({QStringLiteral("print"), path(QStringLiteral("quarters.png")),
                             QStringLiteral("--portrait"), QStringLiteral("--scale"), QStringLiteral("50"),
                             QStringLiteral("--paper"), QStringLiteral("letter"), QStringLiteral("--to-pdf"), pdf});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    // Upright letter paper: 8.5 x 11 inches are 612 x 792 points.
    EXPECT_EQ(pageSizePoints(pdf), QSizeF(612, 792)) << pdfInfo(pdf).toStdString();
    const std::vector<QImage> pages = pdfPages(pdf, 30);
    ASSERT_EQ(pages.size(), 1u);
    // Page image 1000 x 1294; the picture 500 x 250 at (250, 125): from 25 % to
    // 75 % of the width and from 9.7 % to 29 % of the height.
    EXPECT_TRUE(near(pages[0], 0.20, 0.15, kWhite));
    EXPECT_TRUE(near(pages[0], 0.30, 0.12, kTopLeft));
    EXPECT_TRUE(near(pages[0], 0.70, 0.12, kTopRight));
    EXPECT_TRUE(near(pages[0], 0.30, 0.26, kBottomLeft));
    EXPECT_TRUE(near(pages[0], 0.80, 0.20, kWhite));
    EXPECT_TRUE(near(pages[0], 0.50, 0.40, kWhite));
}

TEST_F(PrintCommand, BadRequestsAreRefused)
{
    const QString picture = path(QStringLiteral("quarters.png"));
    const QString pdf = path(QStringLiteral("refused.pdf"));
    const struct {
        const char* name;
        QStringList args;
        int exitCode;
    } kCases[] = {
        {"no output", {picture}, 2},
        {"two outputs", {picture, "--to-pdf", pdf, "--printer", "x"}, 2},
        {"no picture", {"--to-pdf", pdf}, 2},
        {"no sheets", {picture, "--pages", "0", "--to-pdf", pdf}, 2},
        {"too many sheets", {picture, "--pages", "17", "--to-pdf", pdf}, 2},
        {"scale too small", {picture, "--scale", "9", "--to-pdf", pdf}, 2},
        {"unknown paper", {picture, "--paper", "Napkin", "--to-pdf", pdf}, 2},
        {"unknown option", {picture, "--colour", "--to-pdf", pdf}, 2},
        {"unreadable picture", {path(QStringLiteral("missing.png")), "--to-pdf", pdf}, 1},
        {"unwritable PDF", {picture, "--to-pdf", path(QStringLiteral("no folder/x.pdf"))}, 1},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        const Result r = runCli(QStringList{QStringLiteral("print")} + c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << r.err.toStdString();
        EXPECT_TRUE(r.err.startsWith(QStringLiteral("error: "))) << r.err.toStdString();
    }
    EXPECT_FALSE(QFile::exists(pdf));
}

TEST_F(PrintCommand, AnUnknownPrintQueueIsNamed)
{
    // A CUPS server that is not there: the printer module loads and finds no queue.
    qputenv("CUPS_SERVER", path(QStringLiteral("no-cups.sock")).toLocal8Bit());
    const Result r = runCli({QStringLiteral("print"), path(QStringLiteral("quarters.png")), QStringLiteral("--printer"),
                             QStringLiteral("NoSuchQueue")});
    qunsetenv("CUPS_SERVER");
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains(QStringLiteral("\"NoSuchQueue\""))) << r.err.toStdString();
}

} // namespace
} // namespace qm::test
