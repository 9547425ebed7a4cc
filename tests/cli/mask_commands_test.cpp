// The command line's layered masks and hand-drawn masks: mask --psd,
// render --layered and render --mask-draw.

#include "support/cli_runner.h"
#include "support/psd_writer.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

namespace {

using qm::test::Result;
using qm::test::runCli;
using qm::test::TestPsdLayer;
using qm::test::writeTestPsd;

// Both colours are fully opaque ARGB values, so they can be compared directly with what
// QImage::pixel returns.
constexpr QRgb kOrange = 0xFFE6781Eu;
constexpr QRgb kBlue = 0xFF2850C8u;

// Gives the tests a temporary folder holding a text and a four-layer PSD, which they pass to the
// program by path. wordCentres turns the program's word table into points that the tests compare
// with the shape of the mask.
class MaskCommandsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        qputenv("QUILLMARK_DATA", dir.filePath(QStringLiteral("data")).toLocal8Bit());
        QStringList lines;
        // k runs from 1 to 25, giving wordb 25 times down to wordz once, so no two words are
        // equally frequent.
        for (int k = 1; k <= 25; ++k)
            lines << (QStringLiteral("word") + QString(QChar(u'a' + k)) + u' ').repeated(26 - k);
        write(QStringLiteral("text.txt"), lines.join(u'\n').toUtf8());
        // Four layers: red and green below, a picture orange left and blue right,
        // and on top a white disc on transparency.
        const QSize canvas(300, 200);
        QImage red(canvas, QImage::Format_ARGB32);
        red.fill(0xFFFF0000u);
        QImage green(canvas, QImage::Format_ARGB32);
        green.fill(0xFF00FF00u);
        QImage picture(canvas, QImage::Format_ARGB32);
        picture.fill(kOrange);
        // The unnamed painter is destroyed at the end of this statement, which finishes its
        // painting before picture is used below.
        QPainter(&picture).fillRect(QRect(150, 0, 150, 200), QColor::fromRgb(kBlue));
        QImage disc(canvas, QImage::Format_ARGB32);
        disc.fill(0u);
        QPainter p(&disc);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(150, 100), 80, 80);
        // p lives on to the end of SetUp, so its painting is ended by hand before disc is copied
        // into the layer list.
        p.end();
        write(QStringLiteral("four.psd"),
              writeTestPsd(canvas, {{red, {}, false}, {green, {}, false}, {picture, {}, false}, {disc, {}, true}}));
    }

    // ASSERT_TRUE returns from this helper alone: after a failed open the test is marked as
    // failed, but the caller runs on.
    void write(const QString& name, const QByteArray& bytes)
    {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    QString path(const QString& name) const { return dir.filePath(name); }

    // The centres (X, Y) of the placed words listed by --words-out.
    std::vector<QPointF> wordCentres(const QString& tsv) const
    {
        // ASSERT_TRUE needs a void function, so a failed open is just recorded here; the list then
        // comes back empty, and the callers' check for more than 5 centres stops them.
        QFile f(path(tsv));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        std::vector<QPointF> centres;
        const QStringList lines = QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
        // Counting starts at 1 to pass over the first line. X and Y are in cells 1 and 2, so a row
        // with fewer than three cells is left out.
        for (qsizetype k = 1; k < lines.size(); ++k) {
            const QStringList cells = lines[k].split(u'\t');
            if (cells.size() > 2)
                centres.emplace_back(cells[1].toDouble(), cells[2].toDouble());
        }
        return centres;
    }

    QTemporaryDir dir;
};

TEST_F(MaskCommandsTest, MaskWritesTheLayersALayeredMaskTakes)
{
    const Result r = runCli({QStringLiteral("mask"), QStringLiteral("--psd"), path(QStringLiteral("four.psd")),
                             QStringLiteral("--out"), path(QStringLiteral("layers"))});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QImage picture(path(QStringLiteral("layers/picture.png")));
    const QImage mask(path(QStringLiteral("layers/mask.png")));
    ASSERT_EQ(picture.size(), QSize(300, 200));
    ASSERT_EQ(mask.size(), QSize(300, 200));
    EXPECT_EQ(picture.pixel(10, 10), kOrange);
    EXPECT_EQ(picture.pixel(290, 10), kBlue);
    // (150, 100) is the middle of the disc, while (10, 10) lies about 166 pixels from it, well
    // beyond the radius of 80.
    EXPECT_EQ(mask.pixel(150, 100), 0xFFFFFFFFu);
    EXPECT_EQ(mask.pixel(10, 10), 0xFF000000u) << "the transparent part of the mask layer is black";

    // The text starts with the PSD signature but has no valid content behind it. This failure on
    // reading is expected to give exit code 1, against 2 for the contradictory options further
    // down.
    write(QStringLiteral("flat.psd"), QByteArray("8BPS not really"));
    const Result bad = runCli({QStringLiteral("mask"), QStringLiteral("--psd"), path(QStringLiteral("flat.psd")),
                               QStringLiteral("--out"), path(QStringLiteral("l2"))});
    EXPECT_EQ(bad.exitCode, 1);
    EXPECT_TRUE(bad.err.contains(QStringLiteral("\"flat.psd\""))) << bad.err.toStdString();
    const Result both = runCli({QStringLiteral("mask"), QStringLiteral("--psd"), path(QStringLiteral("four.psd")),
                                QStringLiteral("--picture"), path(QStringLiteral("four.psd")), QStringLiteral("--out"),
                                path(QStringLiteral("l3"))});
    EXPECT_EQ(both.exitCode, 2);
}

TEST_F(MaskCommandsTest, RenderLayeredPutsTheWordsInTheMaskOverThePicture)
{
    const Result r =
        runCli({QStringLiteral("render"), QStringLiteral("--text"), path(QStringLiteral("text.txt")),
                QStringLiteral("--layered"), path(QStringLiteral("four.psd")), QStringLiteral("--seed"),
                QStringLiteral("3"), QStringLiteral("--quiet"), QStringLiteral("--out"),
                path(QStringLiteral("out.png")), QStringLiteral("--words-out"), path(QStringLiteral("words.tsv"))});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QImage out(path(QStringLiteral("out.png")));
    // 877 x 200 / 300 = 584.67, rounded to 585.
    ASSERT_EQ(out.size(), QSize(877, 585)) << "the mask layer's proportions";
    // Both points are close to corners, outside the scaled disc, so the picture has to show there
    // without words over it.
    EXPECT_EQ(out.pixel(5, 5), kOrange);
    EXPECT_EQ(out.pixel(870, 580), kBlue);
    const std::vector<QPointF> centres = wordCentres(QStringLiteral("words.tsv"));
    ASSERT_GT(centres.size(), 5u);
    // Layer pixels to canvas pixels: about 2.923, which puts the disc's middle near (438.5, 292.3)
    // with a radius near 233.9. The check covers the centres of the words, not how far their
    // letters reach.
    const double scale = 877.0 / 300.0;
    for (const QPointF& c : centres)
        EXPECT_LT(std::hypot(c.x() - 150 * scale, c.y() - 100 * scale), 80 * scale) << c.x() << "," << c.y();

    const Result both = runCli({QStringLiteral("render"), QStringLiteral("--text"), path(QStringLiteral("text.txt")),
                                QStringLiteral("--layered"), path(QStringLiteral("four.psd")), QStringLiteral("--mask"),
                                QStringLiteral("heart"), QStringLiteral("--out"), path(QStringLiteral("x.png"))});
    EXPECT_EQ(both.exitCode, 2);
}

TEST_F(MaskCommandsTest, RenderMaskDrawFillsTheDrawnShape)
{
    // A broad white band down the right third of the editor's picture, and a grey one on the left.
    write(QStringLiteral("strokes.txt"), QByteArray("# right: Mask 1\n"
                                                    "draw 1 100 560,60 560,450\n"
                                                    "draw 1 100 650,60 650,450\n"
                                                    "draw 2 100 120,60 120,450\n"));
    const Result r =
        runCli({QStringLiteral("render"), QStringLiteral("--text"), path(QStringLiteral("text.txt")),
                QStringLiteral("--mask-draw"), path(QStringLiteral("strokes.txt")), QStringLiteral("--seed"),
                QStringLiteral("3"), QStringLiteral("--quiet"), QStringLiteral("--out"),
                path(QStringLiteral("drawn.png")), QStringLiteral("--words-out"), path(QStringLiteral("words.tsv"))});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    // The bound below is about 610.9 canvas pixels. The grey band at x = 120 would land near 145,
    // so a single word centred there fails the test.
    const std::vector<QPointF> centres = wordCentres(QStringLiteral("words.tsv"));
    ASSERT_GT(centres.size(), 5u);
    // The editor's 725 pixels span the canvas's 877: the band lies right of x = 505 x 877 / 725.
    for (const QPointF& c : centres)
        EXPECT_GT(c.x(), 505.0 * 877 / 725) << c.x();

    write(QStringLiteral("bad.txt"), QByteArray("draw 1 50 10,10 20,20\ndraw 9 50 10,10 20,20\n"));
    const Result bad = runCli({QStringLiteral("render"), QStringLiteral("--text"), path(QStringLiteral("text.txt")),
                               QStringLiteral("--mask-draw"), path(QStringLiteral("bad.txt")), QStringLiteral("--out"),
                               path(QStringLiteral("bad.png"))});
    EXPECT_EQ(bad.exitCode, 1);
    EXPECT_TRUE(bad.err.contains(QStringLiteral("line 2: the band must be 1 or 2"))) << bad.err.toStdString();
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("bad.png"))));
}

} // namespace
