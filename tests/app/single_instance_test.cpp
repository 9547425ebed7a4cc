// One running copy per user: a second start hands its files over and ends.

#include "app_fixture.h"

#include "app/shell/single_instance.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QUuid>

namespace qm::test {
namespace {

// Lets two SingleInstance objects in one process play the running copy and the second start. One
// listens under a name, the other hands its file list to that name, and the activated signal
// brings the list to the main window. Both sides must use the same name; it ends in 12 random hex
// digits so that a copy already running on the machine does not answer. The signal arrives through
// the event loop, which is why waitFor keeps running events.
QString privateName()
{
    return QStringLiteral("quillmark-test-") + QUuid::createUuid().toString(QUuid::Id128).left(12);
}

// Runs events until `done` or five seconds pass.
template <typename Done> bool waitFor(Done done)
{
    QElapsedTimer clock;
    clock.start();
    while (!done() && clock.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // The condition is asked once more, so a success in the last round still counts after the time
    // has run out.
    return done();
}

TEST(SingleInstance, NobodyRunningTakesNothing)
{
    const SingleInstance second(privateName());
    EXPECT_FALSE(second.handOver({QStringLiteral("/tmp/a.txt")}, 200));
}

TEST(SingleInstance, ServerNameIsPerUserAndDataFolder)
{
    const QByteArray saved = qgetenv("QUILLMARK_DATA");
    qputenv("QUILLMARK_DATA", "/tmp/one");
    const QString one = SingleInstanceServerName();
    // The variable is read again on each call; a name remembered from the first call would make
    // both equal.
    qputenv("QUILLMARK_DATA", "/tmp/two");
    const QString two = SingleInstanceServerName();
    qputenv("QUILLMARK_DATA", saved);
    EXPECT_NE(one, two);
    EXPECT_TRUE(one.startsWith(QStringLiteral("quillmark-")));
}

using SingleInstanceWindowTest = AppFixture;

TEST_F(SingleInstanceWindowTest, ASecondStartHandsItsFilesToTheRunningWindow)
{
    MainWindow& w = window();
    w.show();
    settle();
    const QString name = privateName();
    SingleInstance running(name);
    ASSERT_TRUE(running.listen());
    QStringList received;
    bool activated = false;
    // The signal just carries the list. Opening the file is the work of activateFromSecondStart,
    // which the check of CurrentTextFile relies on.
    QObject::connect(&running, &SingleInstance::activated, &w, [&](const QStringList& files) {
        activated = true;
        received = files;
        w.activateFromSecondStart(files);
    });

    const QString text = dir.filePath(QStringLiteral("second start.txt"));
    QFile f(text);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("meadow meadow meadow river\r\nriver meadow stones\r\n");
    // QFile buffers its writes, so the file is closed before the window is told to read it.
    f.close();

    const SingleInstance second(name);
    ASSERT_TRUE(second.handOver({text}));
    ASSERT_TRUE(waitFor([&] { return activated; }));
    EXPECT_EQ(received, QStringList{text});
    EXPECT_EQ(q().CurrentTextFile, text);
    EXPECT_TRUE(w.isVisible());

    // A start without files only brings the window to the front.
    activated = false;
    // The flag had to be cleared first, or waitFor would return at once on the earlier signal.
    // `received` still holds the old file, so finding it empty proves that the new list arrived.
    ASSERT_TRUE(second.handOver({}));
    ASSERT_TRUE(waitFor([&] { return activated; }));
    EXPECT_TRUE(received.isEmpty());
}

} // namespace
} // namespace qm::test
