// quillmark-cli loads its heavy outputs (video, EMF and PDF, web) as modules
// when a command needs them. A copy of the program outside the build tree
// finds them beside itself or in the installed module folder; without them it
// still does everything else and names the missing module.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

namespace {

struct Result {
    // run also returns -1 after a crash, so that case cannot be mistaken for the codes 0 and 1
    // that the tests expect.
    int exitCode = -1;
    QString out;
    QString err;
};

// Each test runs its own copy of the program, in bin below a temporary folder, and calls install
// first where it needs a module.
class ModuleLoading : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(QDir().mkpath(path("bin")));
        // QFile::copy carries the permissions over, so the copy stays executable.
        ASSERT_TRUE(QFile::copy(QStringLiteral(QUILLMARK_CLI_PATH), path("bin/quillmark-cli")));
        QStringList lines;
        // word1 comes 12 times and word12 once; the first test looks for the count of word1 as
        // 00000012.
        for (int k = 1; k <= 12; ++k)
            lines << QStringLiteral("word%1 ").arg(k).repeated(13 - k);
        QFile f(path("text.txt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(lines.join(u'\n').toUtf8());
    }

    QString path(const QString& name) const { return dir.filePath(name); }

    // Puts the build's module `name` into `folder` (below the temporary folder).
    void install(const QString& name, const QString& folder)
    {
        // cleanPath resolves any ".." in the text of the path, so the folders it passes through
        // need not exist yet.
        const QString target = QDir::cleanPath(path(folder));
        ASSERT_TRUE(QDir().mkpath(target));
        const QString built = QStringLiteral(QUILLMARK_BUILD_MODULE_DIR "/") + name;
        // QFile::copy does not overwrite: installing the same module twice into one folder fails
        // here.
        ASSERT_TRUE(QFile::copy(built, target + u'/' + name)) << built.toStdString();
    }

    Result run(const QStringList& args) const
    {
        QProcess p;
        p.start(path("bin/quillmark-cli"), args);
        EXPECT_TRUE(p.waitForFinished(120000));
        // The exit code means nothing after a crash, so -1 takes its place.
        return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
                QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
    }

    // Asks for a PNG and a PDF in one command, so a test can see that a missing vector module
    // costs the PDF but not the PNG.
    Result renderWithPdf() const
    {
        return run({"render", "--text", path("text.txt"), "--seed", "3", "--quiet", "--out", path("a.png"), "--pdf",
                    path("a.pdf")});
    }

    QTemporaryDir dir;
};

TEST_F(ModuleLoading, WithoutModulesEverythingElseWorksAndTheMissingModuleIsNamed)
{
    const Result words = run({"words", path("text.txt")});
    EXPECT_EQ(words.exitCode, 0) << words.err.toStdString();
    EXPECT_TRUE(words.out.contains(QStringLiteral("00000012 word1"))) << words.out.toStdString();

    const Result render = renderWithPdf();
    EXPECT_EQ(render.exitCode, 1) << render.err.toStdString();
    EXPECT_TRUE(QFileInfo(path("a.png")).size() > 0);
    EXPECT_FALSE(QFileInfo::exists(path("a.pdf")));
    // The expected text stops after the first folder and leaves the bracket open, so it also
    // matches a message that names further folders.
    EXPECT_TRUE(render.err.contains(QStringLiteral("error: cannot write \"%1\": the vector module "
                                                   "quillmark_vector.so is not installed (looked in %2")
                                        .arg(path("a.pdf"), path("bin"))))
        << render.err.toStdString();

    const Result video = run({"render", "--text", path("text.txt"), "--seed", "3", "--quiet", "--out", path("v.png"),
                              "--video", path("v.avi")});
    EXPECT_EQ(video.exitCode, 1) << video.err.toStdString();
    EXPECT_TRUE(video.err.contains(QStringLiteral("the video module quillmark_video.so is not installed")))
        << video.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(path("v.avi")));
}

TEST_F(ModuleLoading, AModuleBesideTheProgramIsFound)
{
    install(QStringLiteral("quillmark_vector.so"), QStringLiteral("bin"));
    const Result render = renderWithPdf();
    EXPECT_EQ(render.exitCode, 0) << render.err.toStdString();
    QFile pdf(path("a.pdf"));
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    // The signature at the start shows that PDF content was written, which the file's existence
    // alone would not.
    EXPECT_TRUE(pdf.read(5) == "%PDF-");
}

TEST_F(ModuleLoading, AModuleInTheInstalledModuleFolderIsFound)
{
    // The installed module folder is given relative to the program's own folder, hence the "bin/"
    // in front.
    install(QStringLiteral("quillmark_vector.so"), QStringLiteral("bin/" QUILLMARK_MODULE_INSTALL_RELATIVE));
    const Result render = renderWithPdf();
    EXPECT_EQ(render.exitCode, 0) << render.err.toStdString();
    EXPECT_TRUE(QFileInfo(path("a.pdf")).size() > 0);
}

} // namespace
