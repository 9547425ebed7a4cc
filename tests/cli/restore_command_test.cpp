/*
 * Checks that a picture can be rebuilt from its project, raw data and text. Each run starts the
 * command-line program with its home, data and config folders below the test's temporary folder,
 * so runs of one test share state and different tests do not. The main test saves a project,
 * renders with it while writing raw data, then restores from both and compares pixels; the other
 * feeds in unusable data and incomplete options.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <set>

namespace {

struct Outcome {
    int exitCode;
    QString err;
};

// Runs the command line program on its own data folder below `home`.
Outcome run(const QStringList& args, const QString& home)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/data"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/config"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(QUILLMARK_CLI_PATH), args);
    p.waitForFinished(120000);
    // A crashed program reports -1, which cannot be mistaken for the codes 0, 1 and 2 that the
    // tests expect.
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardError())};
}

class RestoreCommandTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        QStringList lines;
        // leaf1 occurs 25 times and leaf25 once, so no two words have the same count.
        for (int k = 1; k <= 25; ++k)
            lines << QStringLiteral("leaf%1 ").arg(k).repeated(26 - k);
        QFile f(path("text.txt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(lines.join(u'\n').toUtf8());
    }
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    // The member hides the free function of the same name; without the leading :: the call would
    // look up the member itself and not compile.
    Outcome run(const QStringList& args) const { return ::run(args, dir.filePath(QStringLiteral("home"))); }
    QTemporaryDir dir;
};

// Counts the distinct colours on every second row and column, a quarter of the pixels, which is
// enough to tell a drawn picture from a blank one. A null image has no rows and gives 0.
int colourCount(const QImage& image)
{
    std::set<QRgb> colours;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            colours.insert(image.pixel(x, y));
    return static_cast<int>(colours.size());
}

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
    // Both pictures are brought to one pixel format, so that the comparison below depends on their
    // pixels and not on how each file was stored.
    const QImage a = QImage(path("a.png")).convertToFormat(QImage::Format_ARGB32);
    const QImage b = QImage(path("b.png")).convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(a.isNull());
    // Two blank pictures would be equal too, so the rendered one must first show more than three
    // colours.
    EXPECT_GT(colourCount(a), 3) << "the picture shows words on its background";
    EXPECT_EQ(a.size(), b.size());
    EXPECT_TRUE(a == b) << "the restored picture differs from the rendered one";
}

TEST_F(RestoreCommandTest, ForeignRawDataAndMissingOptionsAreRefused)
{
    QFile junk(path("junk.dat"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write(QByteArray(500, 'z'));
    junk.close();
    // The project is valid, which leaves the raw file as the cause of the failure that follows.
    ASSERT_EQ(run({"project", "save", path("p.mpr")}).exitCode, 0);
    const Outcome foreign = run({"restore", "--quiet", "--project", path("p.mpr"), "--raw", path("junk.dat"), "--text",
                                 path("text.txt"), "--out", path("c.png")});
    EXPECT_EQ(foreign.exitCode, 1);
    EXPECT_FALSE(QFile::exists(path("c.png")));
    // Here the project, text and output options are absent: a usage error with code 2, in contrast
    // to code 1 for unusable data.
    EXPECT_EQ(run({"restore", "--quiet", "--raw", path("junk.dat")}).exitCode, 2);
    EXPECT_EQ(
        run({"render", "--quiet", "--text", path("text.txt"), "--project", path("none.mpr"), "--out", path("d.png")})
            .exitCode,
        1);
}

} // namespace
