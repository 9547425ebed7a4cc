#include "cli/commands/commands.h"
#include "cli/terminal_host.h"
#include "support/cli_runner.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>

namespace {

using qm::cli::g_interrupted;
using qm::cli::TerminalHost;
using qm::test::Result;
using qm::test::runCli;

// A Ctrl+C is never dropped: it presses Cancel of the progress window, runs
// the command's interrupt action where no progress window is open, and waits
// while neither is there.
TEST(TerminalHost, AnInterruptReachesWhatCanStop)
{
    TerminalHost host;
    host.setQuiet(true);
    int cancelled = 0;
    int stopped = 0;
    std::raise(SIGINT); // the handler of the host takes it
    host.processMessages();
    EXPECT_TRUE(g_interrupted) << "nothing to stop yet: kept";
    host.openProgress(QStringLiteral("placing"), 10, [&cancelled] { ++cancelled; });
    host.processMessages();
    EXPECT_EQ(cancelled, 1);
    host.closeProgress();

    host.setInterruptAction([&stopped] { ++stopped; });
    std::raise(SIGINT);
    host.processMessages();
    EXPECT_EQ(stopped, 1);
    host.processMessages();
    EXPECT_EQ(stopped, 1) << "one press, one stop";
    EXPECT_EQ(cancelled, 1);
    EXPECT_FALSE(g_interrupted);
}

// Ctrl+C stops supersize, which opens no progress window: the run sees the
// interrupt at its next step, writes nothing and fails.
TEST(TerminalHost, CtrlCStopsSupersize)
{
    QTemporaryDir dir;
    QByteArray text;
    for (int i = 0; i < 300000; ++i)
        text += "alpha beta gamma ";
    const QString book = dir.filePath(QStringLiteral("book.txt"));
    QFile f(book);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
    f.close();

    g_interrupted = true; // Ctrl+C, pressed as the run begins
    const int code = qm::cli::runSupersize({book, QStringLiteral("--quiet")});
    EXPECT_EQ(code, 1);
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("book_Freq.txt"))));
    EXPECT_FALSE(g_interrupted) << "the run took the interrupt";

    EXPECT_EQ(qm::cli::runSupersize({book, QStringLiteral("--quiet")}), 0) << "without one the run completes";
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("book_Freq.txt"))));
}

class ProgressOutput : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        QStringList lines;
        for (int k = 1; k <= 40; ++k)
            lines << QStringLiteral("word%1 ").arg(k).repeated(41 - k);
        QFile f(dir.filePath(QStringLiteral("text.txt")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(lines.join(u'\n').toUtf8());
    }
    Result render(const QStringList& more)
    {
        return runCli(QStringList{QStringLiteral("render"), QStringLiteral("--seed"), QStringLiteral("2"),
                                  QStringLiteral("--text"), dir.filePath(QStringLiteral("text.txt")),
                                  QStringLiteral("--out"), dir.filePath(QStringLiteral("a.png"))} +
                      more);
    }
    QTemporaryDir dir;
};

// Into a log (stderr is a pipe here) the progress is a line now and then, not
// a bar redrawn with carriage returns; with --quiet nothing at all.
TEST_F(ProgressOutput, ALogGetsALineNowAndThen)
{
    const Result r = render({});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_FALSE(r.err.contains(u'\r'));
    const QStringList lines = r.err.split(u'\n', Qt::SkipEmptyParts);
    const QRegularExpression progress(QStringLiteral("^.+: (\\d+)% \\((\\d+)/(\\d+)\\)$"));
    int progressLines = 0;
    for (const QString& line : lines)
        if (progress.match(line).hasMatch())
            ++progressLines;
    EXPECT_GE(progressLines, 2) << r.err.toStdString();
    EXPECT_LE(progressLines, 24) << "at most one line per tenth, for the two progress windows of a run";
    EXPECT_EQ(progressLines, lines.size()) << r.err.toStdString();

    const Result quiet = render({QStringLiteral("--quiet")});
    ASSERT_EQ(quiet.exitCode, 0);
    EXPECT_EQ(quiet.err, QString());
}

} // namespace
