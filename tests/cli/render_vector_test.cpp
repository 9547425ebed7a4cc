/*
 * Checks that one render can also be written as metafile, PDF and SVG, and that these hold the
 * same words as the picture. The fixture writes a small text and renders it with a fixed seed;
 * each test appends its own output options. The files are then inspected directly or turned back
 * into text and pixels by external tools, which must be installed.
 */
#include "core/output/vector_fixture.h"

#include <gtest/gtest.h>

#include <QImage>

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <algorithm>

namespace {

struct ToolRun {
    int exitCode;
    QString out;
    QString err;
};

// Runs the command-line program or a checking tool (a missing tool fails the
// test and names its package).
ToolRun run(const QString& program, const QStringList& args)
{
    const qm::test::ToolRun r = qm::test::RunTool(program, args);
    return {r.exitCode, QString::fromUtf8(r.out), r.err};
}

class RenderVectorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        QStringList lines;
        // word1 occurs 12 times and word12 once, so there are 12 distinct words to place.
        for (int k = 1; k <= 12; ++k)
            lines << QStringLiteral("word%1 ").arg(k).repeated(13 - k);
        QFile f(path("text.txt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(lines.join(u'\n').toUtf8());
    }
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    // The seed is fixed and a.png is written on each call; the options in more come last and add
    // the vector outputs or settings.
    ToolRun render(const QStringList& more) const
    {
        return run(QStringLiteral(QUILLMARK_CLI_PATH),
                   QStringList{"render", "--text", path("text.txt"), "--seed", "5", "--quiet", "--out", path("a.png")} +
                       more);
    }
    QTemporaryDir dir;
};

TEST_F(RenderVectorTest, WritesTheSamePictureAsMetafilePdfAndSvg)
{
    const ToolRun r = render({"--emf", path("a.emf"), "--pdf", path("a.pdf"), "--svg", path("a.svg")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    QFile emf(path("a.emf"));
    ASSERT_TRUE(emf.open(QIODevice::ReadOnly));
    // An enhanced metafile carries the signature " EMF" at byte offset 40 of its header record.
    EXPECT_EQ(emf.read(44).mid(40, 4), QByteArray(" EMF"));
    const ToolRun info = run("pdfinfo", {path("a.pdf")});
    // At 96 pixels and 72 points per inch, 877 pixels are 657.75 points and 618 are 463.5; the
    // expected size drops the fractions.
    EXPECT_TRUE(info.out.contains("657 x 463 pts")) << info.out.toStdString(); // 877 × 618 pixels
    QFile svg(path("a.svg"));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(svg.readAll()).count(QStringLiteral("<text ")), 12);
}

// With character bending the vector files draw every word letter by letter:
// one text record and one SVG text per letter, the letters real text in the
// PDF, and the PDF and SVG renderings look like the picture.
TEST_F(RenderVectorTest, BentWordsAreWrittenLetterByLetter)
{
    const ToolRun r = render({"--set", "BendBox=1", "--set", "RBWave=1", "--set", "BendBar1=60", "--emf",
                              path("b.emf"), "--pdf", path("b.pdf"), "--svg", path("b.svg"), "--words-out",
                              path("b.tsv")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    QString letters;
    const QStringList rows = QString::fromUtf8(qm::test::readAll(path("b.tsv"))).split(u'\n', Qt::SkipEmptyParts);
    // Skips the header row and joins column 4, the word text, in the order of the table.
    for (const QString& row : rows.mid(1))
        letters += row.section(u'\t', 4, 4);
    // With no letters the comparisons below could pass on empty files.
    ASSERT_FALSE(letters.isEmpty());
    EXPECT_EQ(qm::test::emfTexts(qm::test::readAll(path("b.emf"))).join(QString()), letters);
    // The joined text alone would also match whole-word records; the equal count proves one record
    // per letter.
    EXPECT_EQ(qm::test::emfTexts(qm::test::readAll(path("b.emf"))).size(), letters.size());
    const QString svg = QString::fromUtf8(qm::test::readAll(path("b.svg")));
    EXPECT_EQ(svg.count(QStringLiteral("<text ")), letters.size());
    QString pdfText = run("pdftotext", {path("b.pdf"), "-"}).out;
    pdfText.remove(QRegularExpression(QStringLiteral("\\s")));
    // Text extraction need not follow the order of placement, so both sides are sorted and only
    // the letters and their numbers are compared.
    std::sort(pdfText.begin(), pdfText.end());
    std::sort(letters.begin(), letters.end());
    EXPECT_EQ(pdfText, letters);

    // 96 dots per inch brings the page back to about the picture's pixel size, and -singlefile
    // keeps a page number out of the name b-pdf.png.
    run("pdftoppm", {"-r", "96", "-png", "-singlefile", path("b.pdf"), path("b-pdf")});
    run("rsvg-convert", {path("b.svg"), "-o", path("b-svg.png")});
    const QImage png(path("a.png"));
    for (const char* name : {"b-pdf.png", "b-svg.png"}) {
        SCOPED_TRACE(name);
        const QImage drawn(path(name));
        ASSERT_FALSE(drawn.isNull());
        const qm::test::BlockDifference d = qm::test::compareBlocks(png, drawn);
        // Different renderers smooth edges differently, so the pictures are held to limits on the
        // mean and largest difference instead of being equal.
        EXPECT_LT(d.mean, 1.5);
        EXPECT_LT(d.max, 35.0);
    }
}

TEST_F(RenderVectorTest, AnUnwritableVectorFileFailsNamingIt)
{
    // The folder "missing" is not created, so the PDF cannot be opened for writing.
    const ToolRun r = render({"--pdf", path("missing/a.pdf")});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains(path("missing/a.pdf"))) << r.err.toStdString();
}

} // namespace
