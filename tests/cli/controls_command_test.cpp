/*
 * Checks the listing that the controls command prints, by running the program and reading its
 * output as text. A control's line starts in the first column and its entries are indented below
 * it; blockOf relies on this to cut out the part for one control. The tests then match kind,
 * range, value and caption in that part, or expect it to be empty where a control must not be
 * listed.
 */
#include "support/cli_runner.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

using qm::test::Result;
using qm::test::runCli;

// The lines of the listing for one control: its own line and, for a combo box,
// its numbered entries below.
QStringList blockOf(const QString& out, const QString& name)
{
    QStringList block;
    bool inBlock = false;
    for (const QString& line : out.split(u'\n', Qt::SkipEmptyParts)) {
        // Only a line without indent can open or close a block; indented lines keep the state of
        // the control above them. The space after the name stops a longer name with the same
        // beginning from matching.
        if (!line.startsWith(u' '))
            inBlock = line.startsWith(name + u' ');
        if (inBlock)
            block.append(line);
    }
    // An unknown name gives an empty list, which the tests use as proof that a control is not
    // listed.
    return block;
}

TEST(ControlsCommand, ListsEveryControlWithKindRangeValueAndCaption)
{
    const Result r = runCli({QStringLiteral("controls")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    // A slider with its range and value, a check box with its caption, a
    // combo box with its numbered entries, a colour as people write it.
    const QStringList amount = blockOf(r.out, QStringLiteral("AmountBar"));
    // These size checks must end the test on failure, because the lines are then read by index.
    ASSERT_EQ(amount.size(), 1) << r.out.toStdString();
    // The pattern is tied to the start of the line but not to its end, so more text may follow the
    // value.
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^AmountBar +slider +\\d+ to \\d+ += \\d+")).match(amount[0]).hasMatch())
        << amount[0].toStdString();
    const QStringList video = blockOf(r.out, QStringLiteral("CBShuffle"));
    ASSERT_EQ(video.size(), 1);
    EXPECT_TRUE(video[0].contains(QStringLiteral("check box")) && video[0].contains(QStringLiteral("1 or 0")) &&
                video[0].contains(QStringLiteral("= 0")) && video[0].contains(QStringLiteral("\"Activate Video\"")))
        << video[0].toStdString();
    const QStringList quality = blockOf(r.out, QStringLiteral("QualityBox"));
    ASSERT_EQ(quality.size(), 7) << "the box and its six entries";
    EXPECT_TRUE(quality[0].contains(QStringLiteral("entry 0 to 5")) && quality[0].contains(QStringLiteral("= 4")))
        << quality[0].toStdString();
    // The box's own line is at index 0, so entry n is at n + 1: entry 4, "Best", is at index 5 and
    // is the one the value "= 4" selects.
    EXPECT_TRUE(quality[1].trimmed().startsWith(QStringLiteral("0  Automatic"))) << quality[1].toStdString();
    EXPECT_TRUE(quality[5].trimmed().startsWith(QStringLiteral("4  Best"))) << quality[5].toStdString();
    // value(0) gives an empty string when the control is not listed, so the match simply fails
    // where an index would run past the end. A colour shows either six lower-case hex digits or
    // the words for a system colour.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^BackShape +colour +#rrggbb += (#[0-9a-f]{6}|\\(system colour\\))"))
                    .match(blockOf(r.out, QStringLiteral("BackShape")).value(0))
                    .hasMatch());
    // Labels, buttons and grids are no settings.
    EXPECT_TRUE(blockOf(r.out, QStringLiteral("StartBtn")).isEmpty());
    EXPECT_TRUE(blockOf(r.out, QStringLiteral("StringGrid")).isEmpty());
}

TEST(ControlsCommand, AWordChoosesByNameOrCaptionAndSetShowsItsValue)
{
    // The word and the setting work in one call: CBShuffle is listed through its caption "Activate
    // Video", though its name lacks the word, and shows the value just set.
    const Result r = runCli(
        {QStringLiteral("controls"), QStringLiteral("video"), QStringLiteral("--set"), QStringLiteral("CBShuffle=1")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    for (const QString& line : r.out.split(u'\n', Qt::SkipEmptyParts)) {
        // Indented entries are passed over, since a combo box is chosen as a whole and its entries
        // need not contain the word.
        if (!line.startsWith(u' ')) {
            EXPECT_TRUE(line.contains(QStringLiteral("video"), Qt::CaseInsensitive)) << line.toStdString();
        }
    }
    EXPECT_TRUE(blockOf(r.out, QStringLiteral("CBShuffle")).value(0).contains(QStringLiteral("= 1")));
    EXPECT_FALSE(blockOf(r.out, QStringLiteral("VideoTypeBox")).isEmpty()) << "by its name";
    // Without this check a listing that ignored the word could still satisfy the two lines above.
    EXPECT_TRUE(blockOf(r.out, QStringLiteral("AmountBar")).isEmpty());

    // A word that matches nothing ends with exit code 1, and the error text repeats the word.
    const Result none = runCli({QStringLiteral("controls"), QStringLiteral("no-such-thing")});
    EXPECT_EQ(none.exitCode, 1);
    EXPECT_TRUE(none.err.contains(QStringLiteral("no-such-thing")));
}

// The captions are those of the current language.
TEST(ControlsCommand, CaptionsAreInTheCurrentLanguage)
{
    // No language is chosen here, so the expected caption holds only while the program runs in
    // English.
    const Result english = runCli({QStringLiteral("controls"), QStringLiteral("CBShuffle")});
    ASSERT_EQ(english.exitCode, 0);
    EXPECT_TRUE(english.out.contains(QStringLiteral("\"Activate Video\""))) << english.out.toStdString();
}

} // namespace
