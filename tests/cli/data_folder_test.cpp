/*
 * Starts the command-line program as separate processes on temporary data folders and checks two
 * unusual states of that folder: not there yet while several processes start together, and taken
 * up by a plain file. environmentWithData gives the child processes their folders, so this test
 * program's own variables stay as they are. The first test reads the settings file once its
 * processes have ended; the second judges by exit code and error text.
 */
#include "support/cli_runner.h"

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using qm::test::Result;
using qm::test::runCli;

QProcessEnvironment environmentWithData(const QString& data, const QString& work)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QUILLMARK_DATA"), data);
    environment.insert(QStringLiteral("QUILLMARK_WORK"), work);
    return environment;
}

// Several first starts of the program on one fresh data folder, at once: every
// one starts, and every start is counted.
TEST(DataFolder, FirstStartsAtOnceAllStartAndAllCount)
{
    constexpr int kStarts = 6;
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        // A new folder for each round, so the expected count is 6 both times, not 12 in the
        // second.
        QTemporaryDir dir;
        const QProcessEnvironment environment =
            environmentWithData(dir.filePath(QStringLiteral("data")), dir.filePath(QStringLiteral("work")));
        std::vector<std::unique_ptr<QProcess>> starts;
        for (int i = 0; i < kStarts; ++i) {
            starts.push_back(std::make_unique<QProcess>());
            starts.back()->setProcessEnvironment(environment);
            starts.back()->start(QStringLiteral(QUILLMARK_CLI_PATH),
                                 {QStringLiteral("controls"), QStringLiteral("AmountBar")});
        }
        // The waiting begins after the last start, so the processes can overlap; waiting inside
        // the loop above would run them one by one.
        for (const auto& p : starts) {
            ASSERT_TRUE(p->waitForFinished(120000));
            EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
        }
        QFile settings(dir.filePath(QStringLiteral("data/Settings/Quillmark.ini")));
        ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
        EXPECT_TRUE(settings.readAll().contains("Starts=" + QByteArray::number(kStarts)));
    }
}

TEST(DataFolder, ADataFolderThatIsAFileIsNamed)
{
    QTemporaryDir dir;
    const QString data = dir.filePath(QStringLiteral("data"));
    QFile file(data);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const Result r =
        runCli({QStringLiteral("controls")}, environmentWithData(data, dir.filePath(QStringLiteral("work"))));
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(r.err.contains(QStringLiteral("the data folder \"%1\" is a file, not a folder").arg(data)))
        << r.err.toStdString();
}

} // namespace
