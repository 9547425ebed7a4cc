/*
 * Checks the --own-words option, which takes a file of words with values instead of a text, in the
 * words and render commands. The words command prints size and word for the chosen entries, so its
 * output is compared with sizes worked out by hand. The render test reads the table from
 * --words-out and judges the placed words by it. The entries go through the file's words in
 * rounds, and sizes shrink in later rounds. Refusals tell a file with unusable content (exit code
 * 1) from a wrong command line (2).
 */
#include "support/cli_folder_test.h"
#include "support/cli_runner.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>

#include <set>

namespace {

using qm::test::Result;
using qm::test::runCli;

class OwnWordsCommandTest : public qm::test::CliFolderTest {};

TEST_F(OwnWordsCommandTest, WordsPrintsTheSizesOfTheFirstEntries)
{
    // Worked by hand: P = 20, values 10, 5, 2; entry 4 is the first word in
    // round 1, reduced by round(1 / 83.33 x 8) = 0.
    const QString words = writeFile(QStringLiteral("class.tsv"), "sun\t10\nmoon\t5\n\nstar\t2\n");
    Result r = runCli({QStringLiteral("words"), QStringLiteral("--own-words"), words, QStringLiteral("--chosen"),
                       QStringLiteral("4"), QStringLiteral("--set"), QStringLiteral("EduFontSizeBar=20")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    // The largest value gets 5 x 20 = 100 points and the others their share of it: 5 / 10 gives 50
    // and 2 / 10 gives 20. The blank line in the file is no entry, so the fourth line is sun
    // again.
    EXPECT_EQ(r.out, QStringLiteral("100\tsun\n50\tmoon\n20\tstar\n100\tsun\n"));

    // All 250: entry 43 (the first word, round 14) is 90 and the last four are 20.
    r = runCli({QStringLiteral("words"), QStringLiteral("--own-words"), words, QStringLiteral("--chosen"),
                QStringLiteral("250"), QStringLiteral("--set"), QStringLiteral("EduFontSizeBar=20")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QStringList lines = r.out.split(u'\n', Qt::SkipEmptyParts);
    // Fatal on purpose: the lines below are read by index, up to lines[249].
    ASSERT_EQ(lines.size(), 250);
    EXPECT_EQ(lines[42], QStringLiteral("90\tsun"));
    // Entry 121 is sun in round 40, as 120 / 3 = 40. The reduction is round(40 / 83.33 x 8) = 4,
    // which takes the value from 10 to 6, and 6 / 10 of 100 points is 60.
    EXPECT_EQ(lines[120], QStringLiteral("60\tsun"));
    // In rounds 82 and 83 the reduction is 8. It brings sun from 10 to 2, and moon, which would
    // fall below zero, is held at the smallest value: 20 points.
    for (int e = 247; e <= 250; ++e)
        EXPECT_TRUE(lines[e - 1].startsWith(QStringLiteral("20\t"))) << e;

    // Without --chosen: as many as the amount slider, 80 at design.
    r = runCli({QStringLiteral("words"), QStringLiteral("--own-words"), words});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out.split(u'\n', Qt::SkipEmptyParts).size(), 80);
    EXPECT_TRUE(r.out.startsWith(QStringLiteral("75\tsun\n"))) << "5 x 15 points at the design font size";
}

TEST_F(OwnWordsCommandTest, UnusableOwnWordsAndBadUseAreRefused)
{
    // The name also becomes the file name, so it must hold no characters a file name cannot have.
    // The last two cases have a good file and fail through their arguments, hence the 2.
    const struct {
        const char* name;
        QByteArray file;
        QStringList extra;
        int exitCode;
    } kCases[] = {
        {"noNumbers", "sun\tbig\nmoon\n", {}, 1},
        {"nothingAboveZero", "sun\t0\nmoon\t-2\n", {}, 1},
        {"fiftyOneLines", QByteArray("w\t1\n").repeated(51), {}, 1},
        {"tooManyChosen", "sun\t3\n", {QStringLiteral("--chosen"), QStringLiteral("251")}, 2},
        {"withAText", "sun\t3\n", {QStringLiteral("other.txt")}, 2},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        const QString file = writeFile(QString::fromLatin1(c.name) + QStringLiteral(".tsv"), c.file);
        const Result r = runCli(QStringList{QStringLiteral("words"), QStringLiteral("--own-words"), file} + c.extra);
        EXPECT_EQ(r.exitCode, c.exitCode) << r.out.toStdString();
        EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
        EXPECT_FALSE(r.err.trimmed().isEmpty());
    }
    const Result missing = runCli({QStringLiteral("words"), QStringLiteral("--own-words"), path("missing.tsv")});
    EXPECT_EQ(missing.exitCode, 1);
}

TEST_F(OwnWordsCommandTest, RenderPlacesOnlyTheOwnWordsAtTheirSizes)
{
    const QString words = writeFile(QStringLiteral("class.tsv"), "Apfel\t10\nBirne\t5\nKirsche\t2\n");
    const Result r = runCli({QStringLiteral("render"), QStringLiteral("--own-words"), words, QStringLiteral("--set"),
                             QStringLiteral("EduFontSizeBar=12"), QStringLiteral("--set"),
                             QStringLiteral("EduAmountBar=30"), QStringLiteral("--seed"), QStringLiteral("3"),
                             QStringLiteral("--quiet"), QStringLiteral("--out"), path(QStringLiteral("class.png")),
                             QStringLiteral("--words-out"), path(QStringLiteral("class.tsv.out"))});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_FALSE(QImage(path(QStringLiteral("class.png"))).isNull());
    QFile tsv(path(QStringLiteral("class.tsv.out")));
    ASSERT_TRUE(tsv.open(QIODevice::ReadOnly));
    const QStringList rows = QString::fromUtf8(tsv.readAll()).split(u'\n', Qt::SkipEmptyParts);
    // One header row and at least four words: more than the file has, so at least one word was
    // placed again.
    ASSERT_GT(rows.size(), 4);
    // Only an upper bound, since fewer words than the amount asked for may be placed.
    EXPECT_LE(rows.size() - 1, 30);
    std::set<QString> texts;
    std::set<int> sizes;
    for (int k = 1; k < rows.size(); ++k) {
        const QStringList cells = rows[k].split(u'\t');
        // Checked before cells 4 (the word) and 7 (its size) are read by index.
        ASSERT_EQ(cells.size(), 10) << rows[k].toStdString();
        texts.insert(cells[4]);
        sizes.insert(cells[7].toInt());
    }
    EXPECT_EQ(texts, (std::set<QString>{QStringLiteral("Apfel"), QStringLiteral("Birne"), QStringLiteral("Kirsche")}));
    // Apfel starts at 5 x 12 = 60 points, Birne at 30, Kirsche at 5 x round(2.4) = 10.
    EXPECT_TRUE(sizes.count(60)) << "the largest value";
    EXPECT_TRUE(sizes.count(30));
    // Sizes are rounded before the factor 5 is applied. Were it the other way round, Kirsche would
    // get 5 x 2.4 = 12 points and fail the first check.
    for (int s : sizes) {
        EXPECT_EQ(s % 5, 0) << s;
        EXPECT_GE(s, 10);
        EXPECT_LE(s, 60);
    }
}

} // namespace
