/*
 * Runs the fonts, mask and render commands on small inputs made afresh for each test: a photo with
 * a dark disc and two texts that share no word. Results are judged by exit code, by whether the
 * written pictures can be loaded, and for two sources by the table of placed words. The data
 * folder is handed over through the environment of the test process, so SetUp() has to set it
 * before the first runCli(). Exit code 2 goes with a bad option value, 1 with a file that is
 * missing.
 */
#include "support/cli_runner.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>

namespace {

using qm::test::Result;
using qm::test::runCli;

class PictureCommandsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // Stays set after the test; the next SetUp() of this fixture replaces it with the folder
        // of its own test.
        qputenv("QUILLMARK_DATA", dir.filePath(QStringLiteral("data")).toLocal8Bit());
        QImage photo(300, 200, QImage::Format_RGB32);
        photo.fill(Qt::white);
        QPainter p(&photo);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(30, 40, 60));
        // Radius 80 around the centre of 300 x 200 leaves 20 white pixels above and below the disc
        // and 70 at its sides, so the shape is closed on all sides.
        p.drawEllipse(QPointF(150, 100), 80, 80);
        // The painter has to let go of the image before it is saved.
        p.end();
        ASSERT_TRUE(photo.save(path(QStringLiteral("photo.png"))));
        writeText(QStringLiteral("a.txt"), QStringLiteral("apple"));
        writeText(QStringLiteral("b.txt"), QStringLiteral("berry"));
    }
    void writeText(const QString& name, const QString& stem)
    {
        QStringList lines;
        // The letters run from b (k = 1) to u (k = 20): for the stem apple, appleb comes 20 times,
        // applec 19 times and appleu once.
        for (int k = 1; k <= 20; ++k)
            lines << (stem + QString(QChar(u'a' + k)) + u' ').repeated(21 - k);
        QFile f(path(name));
        // A failure here leaves only this helper; SetUp() goes on, but the test is marked as
        // failed.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(lines.join(u'\n').toUtf8());
    }
    QString path(const QString& name) const { return dir.filePath(name); }
    QTemporaryDir dir;
};

TEST_F(PictureCommandsTest, FontsListsOneNamePerLine)
{
    const Result r = runCli({QStringLiteral("fonts")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QStringList names = r.out.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_FALSE(names.isEmpty());
    const Result sheet = runCli({QStringLiteral("fonts"), QStringLiteral("--sheet"), path(QStringLiteral("s.jpg"))});
    ASSERT_EQ(sheet.exitCode, 0) << sheet.err.toStdString();
    const QImage picture(path(QStringLiteral("s.jpg")));
    // The width is fixed, while the height grows with the number of fonts on the machine and is
    // therefore worked out from the first command's list.
    EXPECT_EQ(picture.width(), 4843);
    // A name takes 80 / 20 / 25.4 x 300 = 47.24 pixels. Rounding is done once, on the sum: ten
    // names give 472 pixels, not 10 x 47 = 470.
    EXPECT_EQ(picture.height(), qRound(names.size() * 80.0 / 20.0 / 25.4 * 300.0));
}

TEST_F(PictureCommandsTest, MaskWritesTheThreeMasks)
{
    const Result r = runCli({QStringLiteral("mask"), QStringLiteral("--picture"), path(QStringLiteral("photo.png")),
                             QStringLiteral("--out"), path(QStringLiteral("masks"))});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    for (const char* name : {"PictureMask", "EdgeMask", "ShapeMask"}) {
        // A QImage loaded from a missing or unreadable file is null, so one check covers both. The
        // masks folder is not made by the test; the command has to create it.
        const QImage mask(path(QStringLiteral("masks/%1.png").arg(QLatin1String(name))));
        EXPECT_FALSE(mask.isNull()) << name;
    }
    const Result bad = runCli({QStringLiteral("mask"), QStringLiteral("--picture"), path(QStringLiteral("none.png")),
                               QStringLiteral("--out"), path(QStringLiteral("m2"))});
    EXPECT_EQ(bad.exitCode, 1);
}

TEST_F(PictureCommandsTest, RenderWithPictureAsMaskAndWithTwoSources)
{
    const Result asMask = runCli(
        {QStringLiteral("render"), QStringLiteral("--text"), path(QStringLiteral("a.txt")), QStringLiteral("--picture"),
         path(QStringLiteral("photo.png")), QStringLiteral("--set"), QStringLiteral("CBAsMask=1"),
         QStringLiteral("--set"), QStringLiteral("CBBlackOutline=1"), QStringLiteral("--quiet"),
         QStringLiteral("--seed"), QStringLiteral("2"), QStringLiteral("--out"), path(QStringLiteral("m.png"))});
    ASSERT_EQ(asMask.exitCode, 0) << asMask.err.toStdString();
    EXPECT_FALSE(QImage(path(QStringLiteral("m.png"))).isNull());

    // Both sources travel in one argument, parted by a comma.
    const Result dual = runCli({QStringLiteral("render"), QStringLiteral("--sources"),
                                path(QStringLiteral("a.txt")) + u',' + path(QStringLiteral("b.txt")),
                                QStringLiteral("--set"), QStringLiteral("CBDual=1"), QStringLiteral("--set"),
                                QStringLiteral("CustomBox2=1"), QStringLiteral("--set"), QStringLiteral("AmountBar=10"),
                                QStringLiteral("--quiet"), QStringLiteral("--out"), path(QStringLiteral("d.png")),
                                QStringLiteral("--words-out"), path(QStringLiteral("d.tsv"))});
    ASSERT_EQ(dual.exitCode, 0) << dual.err.toStdString();
    QFile tsv(path(QStringLiteral("d.tsv")));
    ASSERT_TRUE(tsv.open(QIODevice::ReadOnly));
    const QString words = QString::fromUtf8(tsv.readAll());
    // The most frequent word of each text must be placed, which shows that both sources were used.
    // The tabs make it match a whole cell and not part of a longer one.
    EXPECT_TRUE(words.contains(QStringLiteral("\tappleb\t")));
    EXPECT_TRUE(words.contains(QStringLiteral("\tberryb\t")));
}

TEST_F(PictureCommandsTest, RenderRejectsUnknownFontsAndMissingSources)
{
    const Result font = runCli({QStringLiteral("render"), QStringLiteral("--text"), path(QStringLiteral("a.txt")),
                                QStringLiteral("--fonts"), QStringLiteral("No Such Font"), QStringLiteral("--out"),
                                path(QStringLiteral("x.png"))});
    EXPECT_EQ(font.exitCode, 2);
    // The message has to repeat the name, so the user can tell which font of a list was not found.
    EXPECT_TRUE(font.err.contains(QStringLiteral("No Such Font")));
    const Result sources =
        runCli({QStringLiteral("render"), QStringLiteral("--sources"), path(QStringLiteral("gone.txt")),
                QStringLiteral("--out"), path(QStringLiteral("x.png"))});
    EXPECT_EQ(sources.exitCode, 1);
    // Both refused runs name x.png as their output, so this one check at the end covers the two.
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("x.png"))));
}

} // namespace
