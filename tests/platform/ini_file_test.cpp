#include "platform/ini_file.h"
#include "support/write_limit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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

TEST(IniFile, SaveReplacesTheFileOnlyWhenComplete)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("settings.ini");
    IniFile ini;
    ini.writeString("S", "k", "v");
    QString error;
    ASSERT_TRUE(ini.save(path, &error)) << error.toStdString();
    IniFile back;
    ASSERT_TRUE(back.load(path));
    EXPECT_EQ(back.readString("S", "k"), "v");

    // A folder that cannot be written: the save fails and says so. Where folder
    // rights do not bind (the superuser), /proc, which takes no new files, stands in.
    QString locked = dir.filePath("locked");
    QDir().mkpath(locked);
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner);
    if (::access(QFile::encodeName(locked).constData(), W_OK) == 0)
        locked = QStringLiteral("/proc");
    EXPECT_FALSE(ini.save(locked + "/settings.ini", &error));
    EXPECT_TRUE(error.contains(locked + "/settings.ini")) << error.toStdString();

    // A disk that fills up half-way (a file size limit binds the superuser too):
    // the old file stays as it was.
    IniFile bigger = ini;
    for (int k = 0; k < 200; ++k)
        bigger.writeString("S", QStringLiteral("key%1").arg(k), QString(40, u'x'));
    {
        const test::WriteLimit full(1024);
        EXPECT_FALSE(bigger.save(path, &error));
    }
    EXPECT_TRUE(error.contains(path)) << error.toStdString();
    ASSERT_TRUE(back.load(path));
    EXPECT_EQ(back.keys("S"), QStringList{"k"});
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"settings.ini"});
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
