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

// Several first starts of the command line on one fresh data folder, at once:
// every one starts, and none rewrites the settings file that the first start
// laid down (a command is no start of the window: it is not counted; starts of
// the window at once are counted under a lock, see the core's first-start tests).
TEST(DataFolder, FirstStartsAtOnceAllStartAndLeaveTheSettingsAlone)
{
    constexpr int kStarts = 6;
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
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
        for (const auto& p : starts) {
            ASSERT_TRUE(p->waitForFinished(120000));
            EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
        }
        QFile settings(dir.filePath(QStringLiteral("data/Settings/Quillmark.ini")));
        ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
        const QByteArray text = settings.readAll();
        EXPECT_TRUE(text.contains("[Settings]")) << "the settings file is whole";
        EXPECT_FALSE(text.contains("Starts=1")) << "a command is not counted as a start";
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
