/*
 * Runs the render, project and inspect commands from end to end and judges them by exit code,
 * printed text and the files they leave. The fixture writes a word list into a temporary
 * directory, builds the common render arguments and reads the table of placed words back as rows.
 * Recolouring is tested by rendering twice with the same seed and comparing the tables row by row.
 * Inspecting needs a chain of steps: a project is saved, a render with that project writes the raw
 * data, and inspect then reads both.
 */
#include "support/cli_runner.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <set>

namespace {

using qm::test::Result;
using qm::test::runCli;

// One placed word as --words-out lists it.
struct Row {
    // rows() fills these by position and all are strings, so a changed order here still compiles
    // but mixes up the columns. Numbers are compared as the text the program wrote, with no
    // tolerance.
    QString text, x, y, size, angle, colour;
};

// GoogleTest builds a new fixture for each test, so each one gets its own directory, which
// QTemporaryDir removes at the end; the same file names can't clash between tests.
class ColourCommandsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        QStringList lines;
        // Each word gets its own count, from tint1 20 times down to tint20 once, so no two words
        // tie in frequency.
        for (int k = 1; k <= 20; ++k)
            lines << QStringLiteral("tint%1 ").arg(k).repeated(21 - k);
        QFile f(path("text.txt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(lines.join(u'\n').toUtf8());
    }
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    // Reads columns 4, 1, 2, 7, 8 and 3, counted from 0, so a line needs at least nine. The loop
    // starts at 1 to pass over the heading line. The open check is an EXPECT because ASSERT can't
    // be used in a function that returns a value; a file that fails to open gives an empty list,
    // which callers have to rule out.
    std::vector<Row> rows(const char* tsv) const
    {
        QFile f(path(tsv));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        std::vector<Row> out;
        const QStringList lines = QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const QStringList c = lines[i].split(u'\t');
            out.push_back({c[4], c[1], c[2], c[7], c[8], c[3]});
        }
        return out;
    }
    // The fixed seed makes runs comparable: only the options a test appends may cause a
    // difference.
    QStringList render(const char* out, const char* tsv) const
    {
        return {"render",         "--quiet", "--seed",  "11",          "--text",
                path("text.txt"), "--out",   path(out), "--words-out", path(tsv)};
    }
    QTemporaryDir dir;
};

TEST_F(ColourCommandsTest, RecolourKeepsWordsAndPlacesAndChangesColours)
{
    const Result plain = runCli(render("a.png", "a.tsv"));
    ASSERT_EQ(plain.exitCode, 0) << plain.err.toStdString();
    QStringList args = render("b.png", "b.tsv");
    args << "--recolour-set"
         << "SchemeBox=1"
         << "--recolour-set"
         << "ColorSchemeBox=0";
    const Result recoloured = runCli(args);
    ASSERT_EQ(recoloured.exitCode, 0) << recoloured.err.toStdString();
    const std::vector<Row> a = rows("a.tsv");
    const std::vector<Row> b = rows("b.tsv");
    // This must stop the test when it fails, since the loop below uses the index of one list for
    // both.
    ASSERT_EQ(a.size(), b.size());
    ASSERT_FALSE(a.empty());
    int sameColour = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        SCOPED_TRACE(a[i].text.toStdString());
        EXPECT_EQ(a[i].text, b[i].text);
        EXPECT_EQ(a[i].x, b[i].x);
        EXPECT_EQ(a[i].y, b[i].y);
        EXPECT_EQ(a[i].size, b[i].size);
        EXPECT_EQ(a[i].angle, b[i].angle);
        sameColour += a[i].colour == b[i].colour ? 1 : 0;
    }
    // Some words may get their old colour again by chance, so fewer than half may match: with 20
    // rows, at most 9.
    EXPECT_LT(sameColour, static_cast<int>(a.size()) / 2);
    // One scheme colour with five shades: at most five word colours.
    std::set<QString> colours;
    for (const Row& r : b)
        colours.insert(r.colour);
    EXPECT_LE(colours.size(), 5u);
    EXPECT_NE(QImage(path("a.png")), QImage(path("b.png")));
}

TEST_F(ColourCommandsTest, RecolourRefusesAnUnknownControl)
{
    QStringList args = render("c.png", "c.tsv");
    args << "--recolour-set"
         << "NoSuchBox=1";
    const Result r = runCli(args);
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(r.err.contains("NoSuchBox"));
    // The unknown name must be refused before a picture is written, not after.
    EXPECT_FALSE(QFile::exists(path("c.png")));
}

TEST_F(ColourCommandsTest, InspectNamesTheWordUnderAPoint)
{
    ASSERT_EQ(runCli({"project", "save", path("p.mpr")}).exitCode, 0);
    QStringList args = render("d.png", "d.tsv");
    args << "--project" << path("p.mpr") << "--raw" << path("d.dat");
    const Result made = runCli(args);
    ASSERT_EQ(made.exitCode, 0) << made.err.toStdString();
    const std::vector<Row> placed = rows("d.tsv");
    ASSERT_FALSE(placed.empty());
    // The centre of the first (largest) word lies on its ink.
    const Row& first = placed.front();
    // The coordinates go back to the program exactly as the table gave them, joined by a comma.
    const Result seen = runCli({"inspect", "--quiet", "--raw", path("d.dat"), "--project", path("p.mpr"), "--text",
                                path("text.txt"), "--at", first.x + "," + first.y});
    ASSERT_EQ(seen.exitCode, 0) << seen.err.toStdString();
    const QStringList lines = seen.out.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2) << seen.out.toStdString();
    // The spaces at both ends belong to the expected output; the split drops only lines that are
    // entirely empty.
    EXPECT_EQ(lines[0], QStringLiteral("  %1 pt: %2    ").arg(first.size, first.text));
    EXPECT_EQ(lines[1], QStringLiteral("word 1"));
    // The corner of the picture is background; without --text the picture reopens too.
    const Result corner =
        runCli({"inspect", "--quiet", "--raw", path("d.dat"), "--project", path("p.mpr"), "--at", "1,1"});
    ASSERT_EQ(corner.exitCode, 0) << corner.err.toStdString();
    EXPECT_TRUE(corner.out.startsWith(QStringLiteral("   . . .    \n")));
    // Bad points and missing options are refused.
    EXPECT_EQ(runCli({"inspect", "--raw", path("d.dat"), "--project", path("p.mpr"), "--at", "x"}).exitCode, 2);
    EXPECT_EQ(runCli({"inspect", "--raw", path("d.dat"), "--project", path("p.mpr"), "--at", "5000,5"}).exitCode, 2);
    // The point is well formed here, so the refusal comes from the absent project option.
    EXPECT_EQ(runCli({"inspect", "--raw", path("d.dat"), "--at", "5,5"}).exitCode, 2);
}

} // namespace
