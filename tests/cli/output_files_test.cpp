/*
 * Checks what the command line program does to files on disk: which outputs it refuses, what is
 * left when writing fails, and which inputs it turns away. The fixture points the data, documents
 * and work folders into the test's own folder, and render() goes through run(), which passes that
 * environment on. The tests then judge the exit code, the error text and the files themselves.
 * Here exit code 2 stands for outputs that clash with another named file, and 1 for a file or
 * folder that cannot be used. A test that puts something into the data folder needs an earlier run
 * to lay that folder down.
 */
#include "support/cli_folder_test.h"
#include "support/cli_runner.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace {

using qm::test::Result;
using qm::test::runCli;

// Commands on a data folder of their own, laid down by a first run.
class OutputFiles : public qm::test::CliFolderTest {
protected:
    void SetUp() override
    {
        CliFolderTest::SetUp();
        // A fatal failure in the base SetUp() only leaves that function, so it has to be asked for
        // here before the folder is used.
        if (HasFatalFailure())
            return;
        environment.insert(QStringLiteral("QUILLMARK_DATA"), path("data"));
        environment.insert(QStringLiteral("QUILLMARK_DOCUMENTS"), path("documents"));
        environment.insert(QStringLiteral("QUILLMARK_WORK"), path("work"));
        QStringList lines;
        // word1 comes 20 times, word2 19 times, and so on down to word20 once, so the words have
        // distinct frequencies.
        for (int k = 1; k <= 20; ++k)
            lines << QStringLiteral("word%1 ").arg(k).repeated(21 - k);
        text = writeFile("text.txt", lines.join(u'\n').toUtf8());
    }
    QByteArray contents(const QString& file) const
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
    }
    Result run(const QStringList& args, qint64 fileSizeLimit = 0) const
    {
        return runCli(args, environment, fileSizeLimit);
    }
    Result render(const QStringList& more) const
    {
        // The fixed seed lets two renders with the same settings be compared pixel by pixel, as
        // the on-the-fly mask test does.
        return run(QStringList{QStringLiteral("render"), QStringLiteral("--quiet"), QStringLiteral("--seed"),
                               QStringLiteral("3"), QStringLiteral("--text"), text} +
                   more);
    }

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    QString text;
};

// An output that names one of the inputs, directly, through a link or under
// the extension the output gets, is refused before anything is written.
TEST_F(OutputFiles, AnOutputNamingAnInputIsRefused)
{
    const QString project = writeFile("p.mpr", "[Project]\r\nVar22=3\r\n");
    // The link's target is relative and is resolved from the folder of the link, which is also
    // where text.txt lies.
    ASSERT_EQ(::symlink("text.txt", QFile::encodeName(path("link.png")).constData()), 0);
    const QString clip = writeFile("clip.avi", "a video named like the text");
    struct Case {
        const char* what;
        QStringList args;
        const char* names; // the words the message must hold
    };
    // The last column is the option the message has to mention. It may be the input's option
    // rather than the output's: the --raw case expects --project, and the --video case expects
    // --picture because clip.mp4 ends up as clip.avi. The last case spells one path in two ways,
    // so comparing the plain strings would not find the clash.
    const Case cases[] = {
        {"--out is the text", {"--out", text, "--format", "png"}, "--out"},
        {"--words-out is the text", {"--out", path("a.png"), "--words-out", text}, "--words-out"},
        {"--svg through a link", {"--out", path("a.png"), "--svg", path("link.png")}, "--svg"},
        {"--raw is the project", {"--out", path("a.png"), "--project", project, "--raw", project}, "--project"},
        {"--video gets .avi", {"--out", path("a.png"), "--picture", clip, "--video", path("clip.mp4")}, "--picture"},
        {"two outputs, one file", {"--out", path("a.png"), "--pdf", path("./a.png")}, "--pdf"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Read again for each case, so that damage done by one case is not reported by the
        // following ones too.
        const QByteArray textBefore = contents(text);
        const QByteArray clipBefore = contents(clip);
        const QByteArray projectBefore = contents(project);
        const Result r = render(c.args);
        EXPECT_EQ(r.exitCode, 2) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(QLatin1String(c.names))) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(QStringLiteral("choose another file"))) << r.err.toStdString();
        EXPECT_EQ(contents(text), textBefore);
        EXPECT_EQ(contents(clip), clipBefore);
        EXPECT_EQ(contents(project), projectBefore);
        // In most cases a.png is a valid output beside the clashing one; it must not be written
        // either.
        EXPECT_FALSE(QFileInfo::exists(path("a.png")));
    }
    const Result raw = run({QStringLiteral("raw"), QStringLiteral("encode"), text, text});
    EXPECT_EQ(raw.exitCode, 2) << raw.err.toStdString();
    // Six bytes are enough to see that the text is still plain and was not encoded onto itself.
    EXPECT_EQ(contents(text).left(6), QByteArray("word1 "));
}

// An output into a folder that is missing or takes no files names the folder,
// before the picture is made.
TEST_F(OutputFiles, AFolderThatCannotTakeTheOutputIsNamed)
{
    Result r = render({QStringLiteral("--out"), path("missing/a.png")});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains(QStringLiteral("the folder \"%1\" does not exist").arg(path("missing"))))
        << r.err.toStdString();

    // Here the parent of w.tsv is a file. The good --out beside it must stay unwritten, which
    // shows that the folders are checked before any output is made.
    r = render({QStringLiteral("--out"), path("a.png"), QStringLiteral("--words-out"), path("text.txt/w.tsv")});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains(QStringLiteral("\"%1\" is not a folder").arg(text))) << r.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(path("a.png")));

    // A read-only folder; the superuser writes anywhere, and /proc stands in.
    ASSERT_TRUE(QDir().mkpath(path("locked")));
    QFile::setPermissions(path("locked"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // Asks the system instead of comparing user ids: for the superuser access() succeeds despite
    // the missing write bit, and then the locked folder would prove nothing.
    const bool permissionsBind = ::access(QFile::encodeName(path("locked")).constData(), W_OK) != 0;
    const QString folder = permissionsBind ? path("locked") : QStringLiteral("/proc");
    r = render({QStringLiteral("--out"), folder + QStringLiteral("/a.png")});
    // Deleting anything inside the folder needs the write bit, so it is given back before the
    // temporary folder is cleared away.
    QFile::setPermissions(path("locked"), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains(QStringLiteral("\"%1\"").arg(folder))) << r.err.toStdString();
}

// A disk that fills up while an output is written: the command fails, names
// the file and the cause, and the old file stays whole.
TEST_F(OutputFiles, AFullDiskFailsTheCommandAndKeepsTheOldFile)
{
    // This run has no size limit, so the limited runs below do not have to write the data folder
    // themselves.
    ASSERT_EQ(run({QStringLiteral("controls"), QStringLiteral("AmountBar")}).exitCode, 0); // lays the data down
    // A file size limit stands in for the full disk: a write beyond it fails with EFBIG. The
    // expected wording is taken from the system, not spelled out, since it can depend on the
    // locale.
    const QString efbig = QString::fromLocal8Bit(std::strerror(EFBIG));

    QByteArray words;
    // 20000 different words, ten to a line, make 188890 bytes, well above the limit of 65536. As
    // no word repeats, counting them does not shorten the list much either.
    for (int i = 0; i < 20000; ++i)
        words += "word" + QByteArray::number(i) + (i % 10 == 9 ? "\n" : " ");
    const QString book = writeFile("book.txt", words);
    const QString freq = writeFile("book_Freq.txt", "old: 1\r\n");
    // The command is given no output name; it writes book_Freq.txt beside book.txt, so the old
    // file has to carry exactly that name.
    Result r = run({QStringLiteral("supersize"), book}, 64 * 1024);
    EXPECT_EQ(r.exitCode, 1) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(freq) && r.err.contains(efbig)) << r.err.toStdString();
    EXPECT_EQ(contents(freq), QByteArray("old: 1\r\n"));

    const QString plain = writeFile("plain.txt", words);
    const QString dat = writeFile("old.dat", "the old raw data");
    r = run({QStringLiteral("raw"), QStringLiteral("encode"), plain, dat}, 64 * 1024);
    EXPECT_EQ(r.exitCode, 1) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(dat) && r.err.contains(efbig)) << r.err.toStdString();
    EXPECT_EQ(contents(dat), QByteArray("the old raw data"));

    // Hidden files are listed as well, because a temporary file may start with a dot. The data
    // folders do not show up, as only files are asked for.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"book.txt", "book_Freq.txt", "old.dat", "plain.txt", "text.txt"}))
        << "no temporary file stays";
}

// A project that is empty or no project at all is refused, never applied.
TEST_F(OutputFiles, AFileThatIsNoProjectIsRefused)
{
    const QString empty = writeFile("empty.mpr", {});
    // The length is passed because the first zero byte, at index 8, would otherwise end the string
    // and cut the 16 bytes in half.
    const QString garbage = writeFile("garbage.mpr", QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
    for (const QString& project : {empty, garbage}) {
        SCOPED_TRACE(project.toStdString());
        Result r = render({QStringLiteral("--project"), project, QStringLiteral("--out"), path("a.png")});
        EXPECT_EQ(r.exitCode, 1);
        EXPECT_TRUE(r.err.contains(QStringLiteral("\"%1\" is not a Quillmark project").arg(project)))
            << r.err.toStdString();
        EXPECT_FALSE(QFileInfo::exists(path("a.png")));
        r = run({QStringLiteral("project"), QStringLiteral("show"), project});
        EXPECT_EQ(r.exitCode, 1);
        // Nothing may reach the standard output, not even part of a listing.
        EXPECT_TRUE(r.out.isEmpty()) << r.out.toStdString();
    }
}

// A mask picture given on the command line becomes the editor's on-the-fly
// mask only for the run: the run removes it at its end. One left behind (by a
// run that was killed) is no library mask: MaskBox numbers stay as they were.
TEST_F(OutputFiles, TheOnTheFlyMaskStaysOutOfTheLibrary)
{
    const QString onTheFly = path("data/Masks/m_OnTheFly.jpg");
    // A white disc of radius 60 around (100, 70) on black; it covers rows 11 to 129 of 140 and so
    // touches no edge.
    QImage disc(200, 140, QImage::Format_RGB32);
    disc.fill(Qt::black);
    for (int y = 0; y < disc.height(); ++y)
        for (int x = 0; x < disc.width(); ++x)
            if ((x - 100) * (x - 100) + (y - 70) * (y - 70) < 60 * 60)
                disc.setPixel(x, y, qRgb(255, 255, 255));
    ASSERT_TRUE(disc.save(path("disc.png")));
    // Besides testing the clean-up, this run creates data/Masks, which the save further down
    // needs: QImage::save() makes no folders.
    Result r = render({QStringLiteral("--mask"), path("disc.png"), QStringLiteral("--out"), path("disc-run.png")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(onTheFly)) << "the run cleaned up its on-the-fly mask";

    // The reference picture, made while no on-the-fly mask lies in the folder. If a left-over file
    // were counted as a library mask, number 15 could mean another shape and the two pictures
    // would differ.
    r = render({QStringLiteral("--set"), QStringLiteral("MaskBox=15"), QStringLiteral("--out"), path("before.png")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    ASSERT_TRUE(disc.save(onTheFly, "JPEG")); // left by a run that was killed
    r = render({QStringLiteral("--set"), QStringLiteral("MaskBox=15"), QStringLiteral("--out"), path("after.png")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(QImage(path("after.png")) == QImage(path("before.png"))) << "entry 15 is the same shape";
    EXPECT_TRUE(QFileInfo::exists(onTheFly)) << "another run's mask is not this run's to remove";
}

// Any bytes decipher to something; what is no raw data file is refused.
TEST_F(OutputFiles, RawDecodeOfAFileItCannotDecipherFails)
{
    const QString plain =
        writeFile("plain.txt", "FFFFFF\r\n877\r\n618\r\n1,10,20,\"000000\",\"word\",3,0,\"Arial\",30,0\r\n");
    // The round trip comes first, to show that decoding works on a proper file; the refusals below
    // are then due to their input. The source has CRLF line ends, while the printed text is
    // compared with plain LF.
    ASSERT_EQ(run({QStringLiteral("raw"), QStringLiteral("encode"), plain, path("good.dat")}).exitCode, 0);
    Result r = run({QStringLiteral("raw"), QStringLiteral("decode"), path("good.dat")});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_TRUE(r.out.startsWith(QStringLiteral("FFFFFF\n877\n618\n")));

    // An empty file, readable text and 4096 equal bytes: each must end in an error and not in
    // meaningless output.
    for (const QByteArray& bytes :
         {QByteArray(), QByteArray("just some text\r\nof two lines\r\n"), QByteArray(4096, '\xA5')}) {
        const QString bad = writeFile("bad.dat", bytes);
        r = run({QStringLiteral("raw"), QStringLiteral("decode"), bad});
        EXPECT_EQ(r.exitCode, 1) << bytes.left(20).toStdString();
        EXPECT_TRUE(r.err.contains(QStringLiteral("\"%1\" cannot be deciphered").arg(bad))) << r.err.toStdString();
        EXPECT_TRUE(r.out.isEmpty());
    }
}

} // namespace
