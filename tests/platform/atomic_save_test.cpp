#include "platform/atomic_save.h"
#include "support/write_limit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace qm {
namespace {

class AtomicSave : public ::testing::Test {
protected:
    QString path(const QString& name) const { return dir.filePath(name); }
    QByteArray contents(const QString& name) const
    {
        QFile f(path(name));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    void write(const QString& name, const QByteArray& bytes) const
    {
        QFile f(path(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }
    // Every file of the folder, hidden ones included: no temporary may stay.
    QStringList files() const
    {
        return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    }
    static QString efbig() { return QString::fromLocal8Bit(std::strerror(EFBIG)); }

    QTemporaryDir dir;
};

// A large output written piece by piece arrives whole, through a buffer that
// is flushed many times on the way.
TEST_F(AtomicSave, StreamsALargeOutputInPieces)
{
    AtomicFile file(path("big.txt"));
    ASSERT_TRUE(file.open());
    QByteArray expected;
    for (int i = 0; i < 200000; ++i) {
        const QByteArray line = "word" + QByteArray::number(i) + ": " + QByteArray::number(i % 97) + "\r\n";
        ASSERT_TRUE(file.write(line));
        expected += line;
    }
    const QByteArray block(3 << 20, 'x'); // a piece larger than the buffer goes straight through
    ASSERT_TRUE(file.write(block));
    expected += block;
    EXPECT_FALSE(QFileInfo::exists(path("big.txt"))) << "nothing in place before the commit";
    ASSERT_TRUE(file.commit()) << file.errorString().toStdString();
    EXPECT_EQ(contents("big.txt"), expected);
    EXPECT_EQ(files(), QStringList{"big.txt"});
}

// A disk that fills up (here a file size limit, which binds the superuser as
// well) fails the save at the write that does not fit, and the old file stays.
TEST_F(AtomicSave, AFullDiskKeepsTheOldFileAndSaysWhy)
{
    write("kept.txt", "the old content");
    const QByteArray big(256 * 1024, 'n');
    struct Case {
        const char* what;
        qsizetype pieces; // the output in how many writes
    };
    for (const Case& c : {Case{"one write", 1}, Case{"streamed", 64}}) {
        SCOPED_TRACE(c.what);
        bool wrote = true;
        bool committed = true;
        QString error;
        {
            const test::WriteLimit full(100 * 1024);
            AtomicFile file(path("kept.txt"));
            ASSERT_TRUE(file.open());
            const qsizetype piece = big.size() / c.pieces;
            for (qsizetype at = 0; at < big.size(); at += piece)
                wrote = file.write(QByteArrayView(big).sliced(at, std::min(piece, big.size() - at))) && wrote;
            committed = file.commit();
            error = file.errorString();
        }
        EXPECT_FALSE(committed);
        EXPECT_EQ(error, QStringLiteral("cannot write \"%1\": %2").arg(path("kept.txt"), efbig()));
        EXPECT_EQ(contents("kept.txt"), QByteArray("the old content"));
        EXPECT_EQ(files(), QStringList{"kept.txt"});
    }
    // The one-call form reports the same.
    QString error;
    {
        const test::WriteLimit full(1024);
        EXPECT_FALSE(writeFileAtomically(path("kept.txt"), big, &error));
    }
    EXPECT_TRUE(error.contains(path("kept.txt")) && error.contains(efbig())) << error.toStdString();
    EXPECT_EQ(contents("kept.txt"), QByteArray("the old content"));
}

TEST_F(AtomicSave, AFolderThatCannotTakeTheFileIsNamed)
{
    QString error;
    EXPECT_FALSE(writeFileAtomically(path("no/such/folder/x.txt"), "x", &error));
    EXPECT_EQ(error, QStringLiteral("cannot write \"%1\": the folder \"%2\" does not exist")
                         .arg(path("no/such/folder/x.txt"), path("no/such/folder")));

    write("plain", "a file, not a folder");
    EXPECT_FALSE(writeFileAtomically(path("plain/x.txt"), "x", &error));
    EXPECT_TRUE(error.endsWith(QStringLiteral("\"%1\" is not a folder").arg(path("plain")))) << error.toStdString();

    ASSERT_TRUE(QDir().mkpath(path("taken")));
    EXPECT_FALSE(writeFileAtomically(path("taken"), "x", &error));
    EXPECT_TRUE(error.endsWith(QStringLiteral("\"%1\" is a folder").arg(path("taken")))) << error.toStdString();

    // A folder without the right to write; the superuser has every right, and
    // /proc, which takes no new files, stands in.
    ASSERT_TRUE(QDir().mkpath(path("locked")));
    QFile::setPermissions(path("locked"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const bool permissionsBind = ::access(QFile::encodeName(path("locked")).constData(), W_OK) != 0;
    const QString folder = permissionsBind ? path("locked") : QStringLiteral("/proc");
    EXPECT_FALSE(writeFileAtomically(folder + QStringLiteral("/x.txt"), "x", &error));
    QFile::setPermissions(path("locked"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_TRUE(error.contains(QStringLiteral("cannot create a file in the folder \"%1\": ").arg(folder)))
        << error.toStdString();
}

TEST_F(AtomicSave, CancelledOrUncommittedSavesLeaveNothing)
{
    write("kept.txt", "old");
    {
        AtomicFile file(path("kept.txt"));
        ASSERT_TRUE(file.open());
        ASSERT_TRUE(file.write("new content"));
    } // destroyed without a commit, as on an early return
    EXPECT_EQ(contents("kept.txt"), QByteArray("old"));
    AtomicFile file(path("kept.txt"));
    ASSERT_TRUE(file.open());
    ASSERT_TRUE(file.write("new content"));
    file.cancel();
    EXPECT_FALSE(file.commit());
    EXPECT_EQ(contents("kept.txt"), QByteArray("old"));
    EXPECT_EQ(files(), QStringList{"kept.txt"});
}

// A link keeps being a link to the saved file, and a file keeps its mode.
TEST_F(AtomicSave, LinksAndPermissionsStay)
{
    write("real.txt", "old");
    ASSERT_TRUE(QFile::setPermissions(path("real.txt"), QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    ASSERT_EQ(::symlink("real.txt", QFile::encodeName(path("link.txt")).constData()), 0);
    ASSERT_TRUE(writeFileAtomically(path("link.txt"), "new"));
    EXPECT_TRUE(QFileInfo(path("link.txt")).isSymLink());
    EXPECT_EQ(contents("real.txt"), QByteArray("new"));
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(path("real.txt")).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

// Laying down a file that another run laid down meanwhile keeps the one there.
TEST_F(AtomicSave, KeepingAnExistingTargetDropsTheNewFile)
{
    write("settings.ini", "written by another start, then changed");
    AtomicFile file(path("settings.ini"));
    ASSERT_TRUE(file.open());
    ASSERT_TRUE(file.write("as installed"));
    EXPECT_TRUE(file.commit(AtomicFile::Existing::Keep));
    EXPECT_EQ(contents("settings.ini"), QByteArray("written by another start, then changed"));
    EXPECT_EQ(files(), QStringList{"settings.ini"});

    AtomicFile fresh(path("fresh.ini"));
    ASSERT_TRUE(fresh.open());
    ASSERT_TRUE(fresh.write("as installed"));
    EXPECT_TRUE(fresh.commit(AtomicFile::Existing::Keep));
    EXPECT_EQ(contents("fresh.ini"), QByteArray("as installed"));
}

} // namespace
} // namespace qm
