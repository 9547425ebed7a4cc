/*
 * Renders a generated text through the command-line program and checks the picture, the table of
 * placed words and the exit codes. The fixture writes a text whose word counts are all different,
 * so the tests know which word comes first and how often it occurs. Successful runs fix the seed,
 * because the second render is compared with the first pixel by pixel.
 */
#include "support/cli_folder_test.h"
#include "support/cli_runner.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QProcess>

namespace {

using qm::test::Result;
using qm::test::runCli;

class RenderCommandTest : public qm::test::CliFolderTest {
protected:
    void SetUp() override
    {
        CliFolderTest::SetUp();
        // A fatal failure inside the base SetUp ends only that function, so it has to be asked for
        // here before the text file is written.
        if (HasFatalFailure())
            return;
        QStringList lines;
        // word1 is repeated 30 times, word2 29 times and so on down to word30 once, which gives 30
        // distinct words without ties in their counts.
        for (int k = 1; k <= 30; ++k)
            lines << QStringLiteral("word%1 ").arg(k).repeated(31 - k);
        writeFile(QStringLiteral("text.txt"), lines.join(u'\n').toUtf8());
    }
};

TEST_F(RenderCommandTest, WritesThePictureAndThePlacedWords)
{
    const Result r =
        runCli({QStringLiteral("render"), QStringLiteral("--text"), path(QStringLiteral("text.txt")),
                QStringLiteral("--seed"), QStringLiteral("5"), QStringLiteral("--quiet"), QStringLiteral("--out"),
                path(QStringLiteral("a.png")), QStringLiteral("--words-out"), path(QStringLiteral("a.tsv"))});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QImage picture(path(QStringLiteral("a.png")));
    EXPECT_EQ(picture.size(), QSize(877, 618));
    QFile tsv(path(QStringLiteral("a.tsv")));
    ASSERT_TRUE(tsv.open(QIODevice::ReadOnly));
    const QStringList rows = QString::fromUtf8(tsv.readAll()).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_GE(rows.size(), 2);
    EXPECT_EQ(rows[0], QStringLiteral("n\tX\tY\tColor\tText\tFontIndex\tFontName\tFontSize\tAngle\tCount"));
    // The first row is the header, so 31 rows mean 30 words.
    EXPECT_EQ(rows.size() - 1, 30);
    EXPECT_TRUE(r.out.contains(QStringLiteral("30 words placed")));
    const QStringList first = rows[1].split(u'\t');
    ASSERT_EQ(first.size(), 10);
    EXPECT_EQ(first[4], QStringLiteral("word1"));
    EXPECT_EQ(first[9], QStringLiteral("30"));

    // The same seed gives the same picture.
    const Result again = runCli({QStringLiteral("render"), QStringLiteral("--text"), path(QStringLiteral("text.txt")),
                                 QStringLiteral("--seed"), QStringLiteral("5"), QStringLiteral("--quiet"),
                                 QStringLiteral("--out"), path(QStringLiteral("b.png"))});
    ASSERT_EQ(again.exitCode, 0);
    EXPECT_TRUE(QImage(path(QStringLiteral("b.png"))) == picture);
}

TEST_F(RenderCommandTest, BadMasksAndMissingOptionsAreReported)
{
    const QString notPicture = writeFile(QStringLiteral("mask.jpg"), "not a picture at all");
    Result r = runCli({QStringLiteral("render"), QStringLiteral("--text"), path(QStringLiteral("text.txt")),
                       QStringLiteral("--quiet"), QStringLiteral("--mask"), notPicture, QStringLiteral("--out"),
                       path(QStringLiteral("c.png"))});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains(QStringLiteral("error:"))) << r.err.toStdString();
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("c.png"))));

    // Leaving out --out is a usage error with code 2; the next call has its options but names a
    // text that does not exist, and fails with code 1 like the bad mask.
    r = runCli({QStringLiteral("render"), QStringLiteral("--text"), path(QStringLiteral("text.txt"))});
    EXPECT_EQ(r.exitCode, 2);
    r = runCli({QStringLiteral("render"), QStringLiteral("--text"), path(QStringLiteral("missing.txt")),
                QStringLiteral("--out"), path(QStringLiteral("e.png"))});
    EXPECT_EQ(r.exitCode, 1);
}

} // namespace
