#include "core/engine/engine_fixture.h"
#include "core/engine/redraw.h"
#include "core/output/transparent_picture.h"
#include "core/output/vector_export.h"
#include "core/output/video_maker.h"
#include "platform/picture_files.h"
#include "vector_fixture.h"

#include <map>

namespace qm::test {
namespace {

// A finished picture of bent words.
class BentOutputTest : public EngineFixture {
protected:
    void bentPicture(RadioButton& curve)
    {
        setText(zipfText(25));
        curve.setChecked(true);
        q().WordAngleBar.setPosition(20);
        q().BendBox.setChecked(true);
        start();
        ASSERT_TRUE(q().PictureReady) << q().LastRunError.toStdString();
        ASSERT_GT(q().PlacedCount, 10);
        ASSERT_GT(q().BentCharTotal, q().PlacedCount);
    }

    QStringList bentTexts()
    {
        QStringList texts;
        for (int i = 1; i <= q().BentCharTotal; ++i)
            texts << q().BentChars[static_cast<std::size_t>(i)].Text;
        return texts;
    }

    QStringList wordTexts()
    {
        QStringList texts;
        for (int i = 1; i <= q().PlacedCount; ++i)
            texts << q().PlacedWords[static_cast<std::size_t>(i)].Text;
        return texts;
    }

    QStringList metafileTexts()
    {
        QString error;
        EXPECT_EQ(WriteMetafile(q(), path("bent.emf"), &error), VectorWrite::Written) << error.toStdString();
        return emfTexts(readAll(path("bent.emf")));
    }
};

// How often each letter occurs, blanks left out.
std::map<QChar, int> letterCounts(const QString& text)
{
    std::map<QChar, int> counts;
    for (QChar c : text)
        if (!c.isSpace())
            ++counts[c];
    return counts;
}

TEST_F(BentOutputTest, MetafileHasOneTextRecordPerBentCharacter)
{
    for (RadioButton* curve : {&q().RBWave, &q().RBCros}) {
        SCOPED_TRACE(curve->name().toStdString());
        bentPicture(*curve);
        EXPECT_EQ(metafileTexts(), bentTexts());
        q().BendBox.setChecked(false); // straight again: one record per word
        EXPECT_EQ(metafileTexts(), wordTexts());
    }
}

// A picture made straight has no bent characters: with bending switched on it
// is exported as it shows, word by word, until a redraw draws it bent.
TEST_F(BentOutputTest, AStraightPictureIsExportedBentOnlyOnceRedrawnBent)
{
    setText(zipfText(20));
    start();
    ASSERT_TRUE(q().PictureReady);
    q().RBCirc.setChecked(true);
    q().BendBox.setChecked(true);
    EXPECT_EQ(metafileTexts(), wordTexts());
    RedrawTagloom(q(), &q().RedrawBtn);
    EXPECT_EQ(metafileTexts(), bentTexts());
    EXPECT_EQ(bentTexts().join(QString()), wordTexts().join(QString()));
}

TEST_F(BentOutputTest, PdfAndSvgHoldTheBentLettersAndLookLikeThePicture)
{
    bentPicture(q().RBCirc);
    const QImage png = q().CanvasBitmap.copy();
    QString error;
    ASSERT_EQ(WritePdf(q(), path("bent.pdf"), &error), VectorWrite::Written) << error.toStdString();
    ASSERT_EQ(WriteSvgFile(q(), path("bent.svg"), &error), VectorWrite::Written) << error.toStdString();
    // Real text: every letter of every word is in the PDF's text.
    const QString text = run("pdftotext", {path("bent.pdf"), "-"});
    EXPECT_EQ(letterCounts(text), letterCounts(wordTexts().join(QString())));
    // The SVG draws the words letter by letter.
    EXPECT_EQ(QString::fromUtf8(readAll(path("bent.svg"))).count(QStringLiteral("<text ")), q().BentCharTotal);

    png.save(path("bent.png"));
    run("pdftoppm", {"-r", "96", "-png", "-singlefile", path("bent.pdf"), path("bent-pdf")});
    run("rsvg-convert", {path("bent.svg"), "-o", path("bent-svg.png")});
    const QImage fromPdf(path("bent-pdf.png"));
    const QImage fromSvg(path("bent-svg.png"));
    ASSERT_FALSE(fromPdf.isNull());
    ASSERT_FALSE(fromSvg.isNull());
    for (const QImage* drawn : {&fromPdf, &fromSvg}) {
        const BlockDifference d = compareBlocks(png, *drawn);
        // A letter missing or out of place moves some block means by far more.
        EXPECT_LT(d.mean, 1.5) << "mean block difference";
        EXPECT_LT(d.max, 35.0) << "largest block difference";
    }
}

// The transparent picture draws the words bent as the picture does: its
// opaque pixels are the picture's word pixels.
TEST_F(BentOutputTest, TransparentPictureShowsTheWordsBent)
{
    q().AntialiasFlag = false;
    bentPicture(q().RBWave);
    const QImage words = MakeTransparentPicture(q(), placedWordPainter(q()));
    const QRgb background = q().CanvasBitmap.pixel(0, 0);
    long long inPicture = 0, inBoth = 0, inWords = 0;
    for (int y = 0; y < words.height(); ++y)
        for (int x = 0; x < words.width(); ++x) {
            const bool ink = q().CanvasBitmap.pixel(x, y) != background;
            const bool opaque = qAlpha(words.pixel(x, y)) > 128;
            inPicture += ink;
            inWords += opaque;
            inBoth += ink && opaque;
        }
    ASSERT_GT(inPicture, 1000);
    EXPECT_GT(inBoth, inPicture * 98 / 100);
    EXPECT_GT(inBoth, inWords * 98 / 100);
}

// An exploding video starts on the finished picture: its frames draw the words bent.
TEST_F(BentOutputTest, VideoFramesDrawTheWordsBent)
{
    bentPicture(q().RBPara);
    const QImage picture = q().CanvasBitmap.copy();
    q().CBTest.setChecked(true);
    q().CBImplode.setChecked(false);
    q().VidBar.setPosition(3);
    MakeVideo(q());
    const PictureData first = readPicture(q().folders.WorkFolder + QStringLiteral("/w_frame_000.bmp"));
    ASSERT_TRUE(first.ok()) << first.error.toStdString();
    EXPECT_EQ(first.image.convertToFormat(QImage::Format_RGB32), picture.convertToFormat(QImage::Format_RGB32));
}

} // namespace
} // namespace qm::test
