#include "platform/ini_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace qm {
namespace {

TEST(IniFile, LooksUpSectionsAndKeysIgnoringCase)
{
    const IniFile ini = IniFile::fromBytes("[Project]\r\nVar1=5\r\nFont 1=Arial\r\nvar1=9\r\n[fonts]\r\nAmount=3\r\n");
    EXPECT_EQ(ini.readInteger("PROJECT", "VAR1"), 5) << "the first of duplicate keys wins";
    EXPECT_EQ(ini.readString("project", "font 1"), "Arial");
    EXPECT_EQ(ini.readInteger("Fonts", "Amount"), 3);
    EXPECT_EQ(ini.readInteger("Fonts", "Missing", 7), 7);
    EXPECT_EQ(ini.readString("Nope", "Var1", "def"), "def");
}

TEST(IniFile, ReadsNumbersAndBooleansLikeTheWindowsFunctions)
{
    const IniFile ini = IniFile::fromBytes("[S]\na= 12 \nb=x1\nc=2\nd=0\ne=\n");
    EXPECT_EQ(ini.readInteger("S", "a"), 12);
    EXPECT_EQ(ini.readInteger("S", "b", -1), -1);
    EXPECT_TRUE(ini.readBool("S", "c"));
    EXPECT_FALSE(ini.readBool("S", "d", true));
    EXPECT_TRUE(ini.readBool("S", "e", true)) << "an empty value is not a number: default";
}

TEST(IniFile, KeepsValuesAsWrittenUpTo2047Characters)
{
    const QString longValue(5000, u'x');
    const IniFile ini = IniFile::fromText("[S]\nlead=  two blanks\nlong=" + longValue + "\n");
    EXPECT_EQ(ini.readString("S", "lead"), "  two blanks");
    EXPECT_EQ(ini.readString("S", "long").size(), 2047);
}

TEST(IniFile, WritingKeepsOrderOtherKeysAndUsesCrLf)
{
    IniFile ini = IniFile::fromBytes("; comment\n[Files]\nTextFile1=a.txt\nOther=keep\n\n[Settings]\nSkin=2\n");
    ini.writeString("files", "TextFile2", "b.txt");
    ini.writeInteger("Settings", "Skin", 3);
    ini.writeBool("New", "Flag", true);
    ini.deleteKey("FILES", "textfile1");
    EXPECT_EQ(ini.toBytes(), QByteArray("; comment\r\n[Files]\r\nOther=keep\r\nTextFile2=b.txt\r\n\r\n"
                                        "[Settings]\r\nSkin=3\r\n[New]\r\nFlag=1\r\n"));
}

// Saves `ini` over `path` in a child process whose files may not grow beyond
// `limit` bytes, as on a full disk; root is held to the limit too. Returns
// the child's report: 0 the save failed and said why, 1 it claimed success,
// 2 it failed without a reason, -1 the child did not end normally.
int saveWithFileSizeLimit(const IniFile& ini, const QString& path, rlim_t limit)
{
    const pid_t child = fork();
    if (child == 0) {
        signal(SIGXFSZ, SIG_IGN); // a write past the limit then fails with EFBIG
        const rlimit small = {limit, limit};
        if (setrlimit(RLIMIT_FSIZE, &small) != 0)
            _exit(3);
        QString error;
        const bool saved = ini.save(path, &error);
        _exit(saved ? 1 : error.isEmpty() ? 2 : 0);
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status))
        return -1;
    return WEXITSTATUS(status);
}

// The save writes a new file beside the old one and puts it in place only
// when every byte was written: a write cut short leaves the old file as it
// was and no half-written file behind.
TEST(IniFile, SaveReplacesTheFileOnlyWhenComplete)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("settings.ini");
    IniFile ini;
    ini.writeString("S", "k", "v");
    QString error;
    ASSERT_TRUE(ini.save(path, &error)) << error.toStdString();
    QFile written(path);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    const QByteArray good = written.readAll();
    written.close();
    EXPECT_EQ(good, QByteArray("[S]\r\nk=v\r\n"));

    // A larger file than the child may write: 100 keys of 1,000 characters.
    IniFile larger;
    for (int i = 0; i < 100; ++i)
        larger.writeString("S", QStringLiteral("key%1").arg(i), QString(1000, u'x'));
    ASSERT_GT(larger.toBytes().size(), 100000);
    EXPECT_EQ(saveWithFileSizeLimit(larger, path, 4096), 0);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    EXPECT_EQ(written.readAll(), good) << "the old file is untouched";
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"settings.ini"})
        << "no partial file is left behind";

    // Within the limit the same child replaces the file.
    IniFile small;
    small.writeString("S", "k", "w");
    EXPECT_EQ(saveWithFileSizeLimit(small, path, 4096), 1);
    IniFile back;
    ASSERT_TRUE(back.load(path));
    EXPECT_EQ(back.readString("S", "k"), "w");
}

// A folder that cannot hold the file (here a regular file stands in its
// place, which stops root too): the save fails and says so.
TEST(IniFile, SaveIntoAFolderThatCannotBeWrittenFailsWithAReason)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile notAFolder(dir.filePath("plain"));
    ASSERT_TRUE(notAFolder.open(QIODevice::WriteOnly));
    notAFolder.close();
    IniFile ini;
    ini.writeString("S", "k", "v");
    QString error;
    EXPECT_FALSE(ini.save(dir.filePath("plain/settings.ini"), &error));
    EXPECT_TRUE(error.contains("settings.ini")) << error.toStdString();
}

TEST(IniFile, MissingFileLoadsEmptyWithAReason)
{
    IniFile ini;
    QString error;
    EXPECT_FALSE(ini.load("/nonexistent/quillmark.ini", &error));
    EXPECT_TRUE(error.contains("quillmark.ini"));
    EXPECT_TRUE(ini.sections().isEmpty());
}

} // namespace
} // namespace qm
