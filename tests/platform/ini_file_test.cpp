#include "platform/ini_file.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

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

TEST(IniFile, LookUpsStayRightAsKeysAreWrittenAndDeleted)
{
    IniFile ini = IniFile::fromBytes("[Fonts]\r\nFont 1=A\r\nfont 1=B\r\nÄrger=C\r\n\r\n");
    EXPECT_EQ(ini.readString("fonts", "FONT 1"), "A");
    EXPECT_EQ(ini.readString("fonts", "ärger"), "C") << "case is ignored beyond ASCII too";
    ini.writeString("Fonts", "Font10", "D");
    ini.writeString("Fonts", "font 1", "E");
    EXPECT_EQ(ini.readString("Fonts", "FONT10"), "D");
    EXPECT_EQ(ini.readString("Fonts", "Font 1"), "E");
    EXPECT_EQ(ini.readString("Fonts", "Ärger"), "C") << "a new key before the blank line moves no other key";
    ini.deleteKey("Fonts", "FONT 1");
    EXPECT_EQ(ini.readString("Fonts", "Font 1", "gone"), "gone") << "both duplicates are deleted";
    EXPECT_EQ(ini.readString("Fonts", "Font10"), "D");
    EXPECT_EQ(ini.toBytes(), QByteArray("[Fonts]\r\n\xC3\x84rger=C\r\nFont10=D\r\n\r\n"));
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

    // A folder that cannot be written: the save fails and says so.
    const QString locked = dir.filePath("locked");
    QDir().mkpath(locked);
    QFile::setPermissions(locked, QFile::ReadOwner | QFile::ExeOwner);
    if (QFile(locked + "/probe").open(QIODevice::WriteOnly))
        GTEST_SKIP() << "running with rights that ignore folder permissions";
    EXPECT_FALSE(ini.save(locked + "/settings.ini", &error));
    EXPECT_FALSE(error.isEmpty());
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
