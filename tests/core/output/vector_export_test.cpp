/*
 * Checks the metafile, PDF and SVG exports, from the placement of a single word up to the rendered
 * page. The VectorPlacement tests call the placement functions directly and need no program
 * object. The VectorExport tests set the picture state by hand or through the Start command, run
 * the writers or the menu items, and then inspect the files with the helpers of vector_fixture.h
 * and outside tools. A writer needs PictureReady set and RedrawBusy clear, and RedrawBusy must be
 * clear again after it has run.
 */
#include "core/output/vector_export.h"

#include "core/engine/word_drawing.h"
#include "core/state/quillmark.h"
#include "core/type/font_choice.h"
#include "support/quillmark_fixture.h"
#include "vector_fixture.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace qm {
namespace {

using namespace qm::test;

// Adds a real finished picture and short ways to fetch it and to answer the save dialog; tests
// that only need the flags set them by hand instead.
class VectorExport : public test::QuillmarkFixture {
protected:
    // A finished picture of a small text, made by the Start command.
    void makePicture()
    {
        const QStringList lines{
            QStringLiteral("harbour lantern harbour lantern harbour ferry harbour lantern ferry gull"),
            QStringLiteral("harbour ferry gull rope tide harbour lantern tide rope ferry harbour gull"),
            QStringLiteral("mooring beacon harbour tide lantern ferry gull harbour rope beacon")};
        q().SourceLines = lines;
        q().OriginalLines = lines;
        q().StartBtn.click();
        ASSERT_TRUE(q().PictureReady) << q().LastRunError.toStdString();
        // A failed ASSERT leaves only this helper, so the calling test still runs on and may
        // report further failures.
        ASSERT_GT(q().PlacedCount, 3);
    }

    // The viewer's image comes first; the canvas bitmap stands in while the viewer is empty.
    QImage picture() { return q().Viewer.image().isNull() ? q().CanvasBitmap : q().Viewer.image(); }

    void answerSave(const QString& name, int entry = 1) { host.fileAnswers.push_back(FileChoice{path(name), entry}); }
};

TEST(VectorPlacement, PdfTruncatesWhereTheMetafileRounds)
{
    DrawingFont font;
    font.family = QStringLiteral("DejaVu Sans");
    font.sizePt = 20;
    const QString word = QStringLiteral("Quill");
    const QSize e = TextExtent(font, word);
    // Both members draw a straight word 0.1 degree off; centre it so that its
    // corner falls at (cornerX, cornerY).
    const double theta = 1 / 1800.0 * std::numbers::pi;
    // Rounding and truncation differ only for some fractions: 100.7 gives 101 and 100, -3.7 gives
    // -4 and -3 because truncation goes toward zero, and 7.4 gives 7 for both. The fractions stay
    // clear of .5, so float error cannot tip a case.
    struct Case {
        double cornerX, cornerY;
        double metafileLeft, pdfLeft, metafileTop, pdfTop;
    } cases[] = {{100.7, 50.2, 101, 100, 50, 50}, {-3.7, 20.6, -4, -3, 21, 20}, {7.4, -0.6, 7, 7, -1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cornerX);
        // PlaceVectorWord takes the centre, so half the extent, turned by theta, is added to the
        // wanted corner.
        const double x = c.cornerX + (std::cos(theta) * e.width() / 2 - std::sin(theta) * e.height() / 2);
        const double y = c.cornerY + (std::sin(theta) * e.width() / 2 + std::cos(theta) * e.height() / 2);
        const VectorText m = PlaceVectorWord(font, word, 0, float(x), float(y), VectorMember::Metafile);
        const VectorText p = PlaceVectorWord(font, word, 0, float(x), float(y), VectorMember::Pdf);
        EXPECT_EQ(m.left, c.metafileLeft);
        EXPECT_EQ(p.left, c.pdfLeft);
        EXPECT_EQ(m.top, c.metafileTop);
        EXPECT_EQ(p.top, c.pdfTop);
    }
}

// A word whose whole degrees come to 0 or 90 either way is turned 0.1 degree further, and the
// members differ in how they get whole degrees. For 895 tenths, the metafile rounds 89.5 to 90 and
// gives 89.6, while the PDF truncates to 89 and keeps 89.5. The smooth member keeps the angle as
// it is.
TEST(VectorPlacement, QuarterTurnsAreTestedOnRoundedOrTruncatedDegrees)
{
    DrawingFont font;
    // 905 fixes the rounding rule: 90.5 goes to the even 90 and becomes 90.6, where rounding
    // halves up would give 91 and no extra turn. The extra is added for negative angles too, so
    // -905 becomes -90.4.
    struct Case {
        float tenths;
        double metafile, pdf, smooth;
    } cases[] = {
        {0, 0.1, 0.1, 0},        {895, 89.6, 89.5, 89.5},     {900, 90.1, 90.1, 90},       {905, 90.6, 90.6, 90.5},
        {915, 91.5, 91.5, 91.5}, {-895, -89.4, -89.5, -89.5}, {-905, -90.4, -90.4, -90.5}, {300, 30, 30, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tenths);
        EXPECT_NEAR(PlaceVectorWord(font, "w", c.tenths, 50, 50, VectorMember::Metafile).angle, c.metafile, 1e-5);
        EXPECT_NEAR(PlaceVectorWord(font, "w", c.tenths, 50, 50, VectorMember::Pdf).angle, c.pdf, 1e-5);
        EXPECT_NEAR(PlaceVectorWord(font, "w", c.tenths, 50, 50, VectorMember::Smooth).angle, c.smooth, 1e-5);
    }
}

TEST(VectorPlacement, PdfPageKeepsThePictureProportions)
{
    EXPECT_EQ(PdfPageSize(1200, 800), QSize(899, 600));
    // Three quarters of 877 x 618 is 657.75 x 463.5, and the page keeps the whole points.
    EXPECT_EQ(PdfPageSize(877, 618), QSize(657, 463));
    // The smallest picture still gets a page of one point, not zero.
    EXPECT_EQ(PdfPageSize(1, 1), QSize(1, 1));
}

TEST_F(VectorExport, PdfOfA1200By800PictureIsA899By600PointPageWithTheDocumentInformation)
{
    q().PictureReady = true;
    q().CanvasWidth = 1200;
    q().CanvasHeight = 800;
    // With no words placed, the file shows just the page size and the document information.
    q().PlacedCount = 0;
    QString error;
    ASSERT_EQ(WritePdf(q(), path("page.pdf"), &error), VectorWrite::Written) << error.toStdString();
    // run gives an empty string when the tool fails, so the checks below then fail as well.
    const QString info = run("pdfinfo", {path("page.pdf")});
    EXPECT_TRUE(info.contains("899 x 600 pts")) << info.toStdString();
    EXPECT_TRUE(info.contains("Quillmark document page 1"));
    EXPECT_TRUE(info.contains("Quillmark PDF print"));
    EXPECT_TRUE(info.contains("Quillmark, Tagloom, Word cloud"));
    EXPECT_FALSE(q().RedrawBusy);
}

TEST_F(VectorExport, NothingIsWrittenWithoutAPictureOrDuringARedraw)
{
    QString error;
    EXPECT_EQ(WriteMetafile(q(), path("a.emf"), &error), VectorWrite::NotReady);
    q().PictureReady = true;
    // PictureReady is set by now, so the hold alone must cause the two refusals below.
    q().RedrawBusy = true;
    EXPECT_EQ(WritePdf(q(), path("a.pdf"), &error), VectorWrite::NotReady);
    EXPECT_EQ(WriteSvgFile(q(), path("a.svg"), &error), VectorWrite::NotReady);
    EXPECT_TRUE(q().RedrawBusy) << "the redraw's hold is not released by a refused export";
    EXPECT_TRUE(QDir(dir.path()).entryList({"a.*"}, QDir::Files).isEmpty());
}

TEST_F(VectorExport, SaveCommandsReplaceOnlyTheLastExtension)
{
    makePicture();
    struct Case {
        const char* typed;
        const char* written;
        MenuItem* item;
    } cases[] = {
        {"picture.emf.txt", "picture.emf.emf", &q().Saveasmetafile1},
        {"my.cloud.emf", "my.cloud.emf", &q().Saveasmetafile1},
        {"plain", "plain.emf", &q().Saveasmetafile1},
        {"report.emf", "report.pdf", &q().SaveasPDF1},
        {"drawing", "drawing.svg", &q().SaveasSVG1},
    };
    q().SystemFontNames << q().CanvasFont.family; // no font offer in this test
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Entry 2 is "All files", yet the command still puts its own extension on the name.
        answerSave(c.typed, 2);
        c.item->click();
        EXPECT_TRUE(QFile::exists(path(c.written)));
        // "my.cloud.emf" is typed and written under the same name, so its absence cannot be asked
        // for.
        if (QString(c.typed) != c.written) {
            EXPECT_FALSE(QFile::exists(path(c.typed)));
        }
    }
    EXPECT_TRUE(host.messages.empty()) << host.messageTexts().join("; ").toStdString();
    ASSERT_EQ(host.dialogRequests.size(), 5u);
    EXPECT_EQ(host.dialogRequests[0].fileName, u'(' + q().CanvasFont.family + u')');
    EXPECT_EQ(host.dialogRequests[0].filter, "Enhanced metafiles (*.emf)|*.emf|All files|*.*");
    // The requests follow the order of the cases: 0 to 2 are metafile saves, 3 is the PDF and 4
    // the SVG.
    EXPECT_EQ(host.dialogRequests[3].fileName, "My Tagloom");
    EXPECT_EQ(host.dialogRequests[3].title, "Save as enhanced metafile");
    EXPECT_EQ(host.dialogRequests[3].initialFolder, q().folders.MyDocumentsFolder);
    EXPECT_TRUE(host.dialogRequests[3].confirmOverwrite);
}

TEST_F(VectorExport, AFailedWriteShowsTheWarning)
{
    makePicture();
    QDir().mkpath(path("taken.pdf")); // a folder where the file should go
    answerSave("taken.pdf");
    q().SaveasPDF1.click();
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].kind, MessageKind::Warning);
    EXPECT_TRUE(host.messages[0].text.contains(q().lang.messages(38)));
    // A failed write must release the hold too, or later exports would be refused as not ready.
    EXPECT_FALSE(q().RedrawBusy);
}

TEST_F(VectorExport, FontOfferCopiesTheFontOnceAndOnlyWhenAsked)
{
    q().PictureReady = true;
    // The offer needs a canvas font that the system list lacks and a font file of that name in the
    // program's font folder.
    q().CanvasFont.family = QStringLiteral("Harbour Sans");
    q().SystemFontNames.removeAll(QStringLiteral("Harbour Sans"));
    QFile font(q().folders.FontsFolder + QStringLiteral("/Harbour Sans.ttf"));
    ASSERT_TRUE(font.open(QIODevice::WriteOnly));
    font.write("new font");
    font.close();
    const QString target = UserFontFolder() + QStringLiteral("/Harbour Sans.ttf");
    // A copy left in the user's font folder by an earlier run would break the check after the No
    // answer.
    QFile::remove(target);

    // No copies nothing and is not remembered: the next call asks again.
    host.answers.push_back(PressedButton::No);
    OfferFontInstall(q());
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_TRUE(host.messages[0].text.contains("\"Harbour Sans.ttf\""));
    EXPECT_FALSE(QFile::exists(target));

    // An older copy already there stays as it is.
    QDir().mkpath(UserFontFolder());
    QFile old(target);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old font");
    old.close();
    // Yes keeps the existing copy but adds the family to the known fonts, which silences the third
    // call and leaves the message count at 2.
    host.answers.push_back(PressedButton::Yes);
    OfferFontInstall(q());
    EXPECT_EQ(readAll(target), QByteArray("old font"));
    EXPECT_TRUE(q().SystemFontNames.contains("Harbour Sans"));
    OfferFontInstall(q()); // now known: no second question
    EXPECT_EQ(host.messages.size(), 2u);

    // Both the copy and the known name must go, or the next call would not ask or would keep the
    // old bytes.
    QFile::remove(target);
    q().SystemFontNames.removeAll(QStringLiteral("Harbour Sans"));
    host.answers.push_back(PressedButton::Yes);
    OfferFontInstall(q());
    EXPECT_EQ(readAll(target), QByteArray("new font"));
    QFile::remove(target);
}

TEST_F(VectorExport, MetafileHasOneTextRecordPerWordInThePictureFrame)
{
    makePicture();
    QString error;
    ASSERT_EQ(WriteMetafile(q(), path("cloud.emf"), &error), VectorWrite::Written) << error.toStdString();
    const QByteArray emf = readAll(path("cloud.emf"));
    // le32 does not check its bounds, so the length must be proven before the header fields up to
    // offset 84 are read.
    ASSERT_GT(emf.size(), 88);
    // The frame in hundredths of a millimetre, turned into reference-device pixels.
    const double pxPerHundredthMm = le32(emf, 72) / (le32(emf, 80) * 100.0);
    // The right and bottom edges of the frame are compared as width and height, which holds for a
    // frame that starts at zero.
    EXPECT_NEAR(le32(emf, 32) * pxPerHundredthMm, q().CanvasWidth, 1.0);
    EXPECT_NEAR(le32(emf, 36) * pxPerHundredthMm, q().CanvasHeight, 1.0);
    const QStringList texts = emfTexts(emf);
    QStringList placed;
    // Words are counted from 1. Comparing whole lists checks the number of records and their order
    // as well as the texts.
    for (int i = 1; i <= q().PlacedCount; ++i)
        placed << q().PlacedWords[static_cast<std::size_t>(i)].Text;
    EXPECT_EQ(texts, placed);
}

TEST_F(VectorExport, PdfAndSvgLookLikeThePicture)
{
    makePicture();
    const QImage png = picture();
    ASSERT_FALSE(png.isNull());
    QString error;
    ASSERT_EQ(WritePdf(q(), path("cloud.pdf"), &error), VectorWrite::Written) << error.toStdString();
    ASSERT_EQ(WriteSvgFile(q(), path("cloud.svg"), &error), VectorWrite::Written) << error.toStdString();
    png.save(path("cloud.png"));
    // PDF points are 1/72 inch, so drawing at 96 dots per inch brings three-quarter-size pages
    // back to picture pixels. pdftoppm adds .png to the output name itself.
    run("pdftoppm", {"-r", "96", "-png", "-singlefile", path("cloud.pdf"), path("cloud-pdf")});
    run("rsvg-convert", {path("cloud.svg"), "-o", path("cloud-svg.png")});
    const QImage fromPdf(path("cloud-pdf.png"));
    const QImage fromSvg(path("cloud-svg.png"));
    ASSERT_FALSE(fromPdf.isNull());
    ASSERT_FALSE(fromSvg.isNull());
    // The page is cut to whole points, and one point is 1.33 pixels: 1200 pixels become 899 points
    // and return as about 1199.
    EXPECT_NEAR(fromPdf.width(), png.width(), 2);
    EXPECT_NEAR(fromPdf.height(), png.height(), 2);
    EXPECT_EQ(fromSvg.size(), png.size());
    // Grey means of 16 x 16 blocks are compared, on a scale of 0 to 255, so small differences in
    // edge smoothing between the renderers average out.
    for (const QImage* drawn : {&fromPdf, &fromSvg}) {
        const BlockDifference d = compareBlocks(png, *drawn);
        // A missing or displaced word moves some block means by far more.
        EXPECT_LT(d.mean, 1.0) << "mean block difference";
        EXPECT_LT(d.max, 30.0) << "largest block difference";
    }
}

} // namespace
} // namespace qm
