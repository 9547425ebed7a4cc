/*
 * Runs the command-line program as a child process and checks two round trips: settings saved to a
 * project and shown again, and text lines encoded to raw data and decoded. Both tests go through
 * one helper that returns the exit code with both output streams, and each also tries a call that
 * must fail.
 */
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct CliRun {
    int exitCode = -1;
    QString out;
    QString err;
};

// The folder variables are set only in the child's environment and lie below dir, so calls that
// share a dir share their folders, and two tests never do.
CliRun cli(const QTemporaryDir& dir, const QStringList& args)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QUILLMARK_DATA", dir.filePath("data"));
    env.insert("QUILLMARK_WORK", dir.filePath("work"));
    env.insert("QUILLMARK_DOCUMENTS", dir.filePath("documents"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(QUILLMARK_CLI_PATH), args);
    p.waitForFinished(60000);
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

TEST(ProjectCommand, SavedProjectShowsTheSettings)
{
    QTemporaryDir dir;
    const QString project = dir.filePath("mine.mpr");
    CliRun saved = cli(dir, {"project", "save", project, "--set", "DensityBar=73", "--set", "CBRotate=1"});
    ASSERT_EQ(saved.exitCode, 0) << saved.err.toStdString();
    CliRun shown = cli(dir, {"project", "show", project});
    ASSERT_EQ(shown.exitCode, 0) << shown.err.toStdString();
    EXPECT_TRUE(shown.out.contains("Var18 DensityBar=73"));
    EXPECT_TRUE(shown.out.contains("Var5 CBRotate=1"));
    // FxColour was not given with --set, so this shows that the listing goes beyond the settings
    // named on the command line.
    EXPECT_TRUE(shown.out.contains("Var93 FxColour="));
    CliRun missing = cli(dir, {"project", "show", dir.filePath("none.mpr")});
    EXPECT_NE(missing.exitCode, 0);
    EXPECT_TRUE(missing.err.contains("none.mpr"));
}

TEST(RawCommand, EncodedLinesDecodeBackAndKeepTheirLength)
{
    QTemporaryDir dir;
    const QString plain = dir.filePath("plain.txt");
    QFile f(plain);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("FFFFFF\r\n877\r\n618\r\n1,10,20,\"FF0000\",\"hello\",3,0,\"DejaVu Sans\",20,0\r\n");
    f.close();
    CliRun encoded = cli(dir, {"raw", "encode", plain, dir.filePath("x.dat")});
    ASSERT_EQ(encoded.exitCode, 0) << encoded.err.toStdString();
    EXPECT_EQ(QFileInfo(dir.filePath("x.dat")).size(), QFileInfo(plain).size());
    CliRun decoded = cli(dir, {"raw", "decode", dir.filePath("x.dat")});
    ASSERT_EQ(decoded.exitCode, 0);
    // The plain file ends its lines with CRLF, and the size check above counts those bytes; the
    // decoded text is expected with bare LF.
    EXPECT_EQ(decoded.out, "FFFFFF\n877\n618\n1,10,20,\"FF0000\",\"hello\",3,0,\"DejaVu Sans\",20,0\n");
    CliRun bad = cli(dir, {"raw", "unpack", plain});
    EXPECT_EQ(bad.exitCode, 2);
}

} // namespace
