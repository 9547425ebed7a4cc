#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

namespace {

struct Outcome {
    int exitCode;
    QString err;
};

Outcome run(const QStringList& args)
{
    QProcess p;
    p.start(QStringLiteral(QUILLMARK_CLI_PATH), args);
    p.waitForFinished(120000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardError())};
}

class RestoreCommandTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        QStringList lines;
        for (int k = 1; k <= 25; ++k)
            lines << QStringLiteral("leaf%1 ").arg(k).repeated(26 - k);
        QFile f(path("text.txt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(lines.join(u'\n').toUtf8());
    }
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    QTemporaryDir dir;
};

TEST_F(RestoreCommandTest, RenderThenRestoreGivesTheSamePicture)
{
    // A project with settings other than a fresh start's.
    ASSERT_EQ(run({"project", "save", path("p.mpr"), "--set", "WordAngleBar=30", "--set", "CanvasSizeBar=2"}).exitCode,
              0);
    const Outcome made = run({"render", "--quiet", "--text", path("text.txt"), "--project", path("p.mpr"), "--raw",
                              path("p.dat"), "--out", path("a.png")});
    ASSERT_EQ(made.exitCode, 0) << made.err.toStdString();
    const Outcome restored = run({"restore", "--quiet", "--project", path("p.mpr"), "--raw", path("p.dat"), "--text",
                                  path("text.txt"), "--out", path("b.png")});
    ASSERT_EQ(restored.exitCode, 0) << restored.err.toStdString();
    const QImage a = QImage(path("a.png")).convertToFormat(QImage::Format_ARGB32);
    const QImage b = QImage(path("b.png")).convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(a.isNull());
    EXPECT_EQ(a.size(), b.size());
    EXPECT_TRUE(a == b) << "the restored picture differs from the rendered one";
}

TEST_F(RestoreCommandTest, ForeignRawDataAndMissingOptionsAreRefused)
{
    QFile junk(path("junk.dat"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write(QByteArray(500, 'z'));
    junk.close();
    ASSERT_EQ(run({"project", "save", path("p.mpr")}).exitCode, 0);
    const Outcome foreign = run({"restore", "--quiet", "--project", path("p.mpr"), "--raw", path("junk.dat"),
                                 "--text", path("text.txt"), "--out", path("c.png")});
    EXPECT_EQ(foreign.exitCode, 1);
    EXPECT_FALSE(QFile::exists(path("c.png")));
    EXPECT_EQ(run({"restore", "--quiet", "--raw", path("junk.dat")}).exitCode, 2);
    EXPECT_EQ(run({"render", "--quiet", "--text", path("text.txt"), "--project", path("none.mpr"), "--out",
                   path("d.png")})
                  .exitCode,
              1);
}

} // namespace
