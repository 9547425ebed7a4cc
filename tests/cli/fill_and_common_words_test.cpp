// The command line with the settings of the first start: common words left
// out of the chosen words, the shape filled; and projects, raw data files and
// settings files made before those settings existed, which must draw exactly
// as they did.

#include "support/cli_runner.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace {

using qm::test::Result;

const QString kSample = QStringLiteral(QUILLMARK_RESOURCE_DIR "/sample/sample.txt");
const QString kGolden = QStringLiteral(QUILLMARK_TEST_DATA "/fill/");

class FillCommandTest : public ::testing::Test {
protected:
    // Each test starts the program afresh in folders of its own; the folders
    // of the test program come back afterwards, as the other tests expect them.
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        for (const char* name : kFolderVariables)
            savedFolders.emplace_back(qgetenv(name));
        qputenv("QUILLMARK_DATA", dir.filePath("data").toLocal8Bit());
        qputenv("QUILLMARK_DOCUMENTS", dir.filePath("docs").toLocal8Bit());
        qputenv("QUILLMARK_WORK", dir.filePath("work").toLocal8Bit());
    }

    void TearDown() override
    {
        for (size_t k = 0; k < savedFolders.size(); ++k)
            qputenv(kFolderVariables[k], savedFolders[k]);
    }

    Result run(const QStringList& args)
    {
        const Result r = qm::test::runCli(args);
        EXPECT_EQ(r.exitCode, 0) << args.join(' ').toStdString() << "\n" << r.err.toStdString();
        return r;
    }

    QString file(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }

    static QByteArray read(const QString& path)
    {
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
        return f.readAll();
    }

    // The English common-words list that comes with the program, lower-cased.
    static QSet<QString> commonWords()
    {
        QSet<QString> words;
        const QString list = QString::fromUtf8(
            read(QStringLiteral(QUILLMARK_RESOURCE_DIR) + QStringLiteral("/exclusions/Common words (English).txt")));
        for (const QString& w : list.split(u'\n', Qt::SkipEmptyParts))
            words.insert(w.trimmed().toLower());
        return words;
    }

    // The placed words of a --words-out file: text, font size.
    static std::vector<std::pair<QString, int>> placedWords(const QString& tsv)
    {
        std::vector<std::pair<QString, int>> words;
        const QStringList lines = QString::fromUtf8(read(tsv)).split(u'\n', Qt::SkipEmptyParts);
        for (int k = 1; k < lines.size(); ++k) {
            const QStringList f = lines[k].split(u'\t');
            words.emplace_back(f.value(4), f.value(7).toInt());
        }
        return words;
    }

    static constexpr const char* kFolderVariables[] = {"QUILLMARK_DATA", "QUILLMARK_DOCUMENTS", "QUILLMARK_WORK"};
    QTemporaryDir dir;
    std::vector<QByteArray> savedFolders;
};

TEST_F(FillCommandTest, FirstStartLeavesCommonWordsOutOfTheChosenWords)
{
    const QString text = file("t.txt", "The cat saw the dog and the end.\nThe end, the cat and a dog.\n");
    // The five most frequent words (ties in reverse order of the alphabet, as
    // the chosen list always takes them): the 5, end 2, dog 2, cat 2, and 2.
    Result r = run({"words", text, "--set", "CBEx4=1", "--chosen", "5"});
    // "the" and "and" are common words: the amount drops, as with any exclusion list.
    EXPECT_EQ(r.out, QStringLiteral("2\tend\n2\tdog\n2\tcat\n"));
    r = run({"words", text, "--set", "CBEx4=1", "--chosen", "5", "--no-exclusions"});
    EXPECT_EQ(r.out, QStringLiteral("5\tthe\n2\tend\n2\tdog\n2\tcat\n2\tand\n"));

    // A settings file from before the lists came keeps starting without one.
    QFile::remove(dir.filePath("data/Settings/Quillmark.ini"));
    ASSERT_TRUE(QFile::copy(kGolden + "old_settings.ini", dir.filePath("data/Settings/Quillmark.ini")));
    r = run({"words", text, "--set", "CBEx4=1", "--chosen", "5"});
    EXPECT_EQ(r.out, QStringLiteral("5\tthe\n2\tend\n2\tdog\n2\tcat\n2\tand\n"));
}

TEST_F(FillCommandTest, DemoPictureHasNoCommonWordsAndEveryChosenWordPlaced)
{
    const QString tsv = dir.filePath("demo.tsv");
    const Result r = run({"render", "--text", kSample, "--mask", "heart", "--seed", "1", "--quiet", "--out",
                          dir.filePath("demo.png"), "--words-out", tsv});
    const QRegularExpressionMatch counts =
        QRegularExpression(QStringLiteral("^(\\d+) words placed of (\\d+);")).match(r.out);
    ASSERT_TRUE(counts.hasMatch()) << r.out.toStdString();
    EXPECT_EQ(counts.captured(1), counts.captured(2));
    const QSet<QString> common = commonWords();
    auto words = placedWords(tsv);
    ASSERT_GT(words.size(), 20u);
    for (const auto& [word, size] : words)
        EXPECT_FALSE(common.contains(word.toLower())) << word.toStdString();
}

TEST_F(FillCommandTest, ProjectsFromBeforeTheFillSettingsDrawAsBefore)
{
    // Made by the program before the fill settings and the common-words lists
    // existed: a project (the default one of that time, and one saved with
    // "Force 100%"), the placed words of a seeded render, and its raw data.
    run({"words", kSample}); // the first start lays down the data folder
    QFile::remove(dir.filePath("data/Settings/Quillmark.ini"));
    ASSERT_TRUE(QFile::copy(kGolden + "old_settings.ini", dir.filePath("data/Settings/Quillmark.ini")));
    struct Case {
        const char* project;
        const char* seed;
        const char* words;
        const char* raw;
    };
    const Case cases[] = {{"old_default.mpr", "5", "old_default_seed5.tsv", "old_default_seed5.dat"},
                          {"old_force.mpr", "9", "old_force_seed9.tsv", "old_force_seed9.dat"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.project);
        const QString project = kGolden + QLatin1String(c.project);
        const QString picture = dir.filePath("now.png");
        const QString words = dir.filePath("now.tsv");
        run({"render", "--project", project, "--text", kSample, "--mask", "heart", "--seed", c.seed, "--quiet", "--out",
             picture, "--words-out", words});
        EXPECT_EQ(read(words), read(kGolden + QLatin1String(c.words))) << "the same seed places the same words";

        const QString restored = dir.filePath("restored.png");
        run({"restore", "--project", project, "--raw", kGolden + QLatin1String(c.raw), "--text", kSample, "--out",
             restored});
        EXPECT_TRUE(QImage(restored) == QImage(picture)) << "the raw data file reopens the same picture";
    }
}

TEST_F(FillCommandTest, ProjectsKeepTheFillSettingsAfterTheOthers)
{
    const QString project = dir.filePath("p.mpr");
    run({"project", "save", project, "--set", "CBFitShape=1", "--set", "CBWholeShape=0", "--set", "CBShrinkFit=1",
         "--set", "MinSizeBar=9"});
    const QString saved = QString::fromUtf8(read(project));
    const qsizetype last = saved.indexOf(QStringLiteral("Var107="));
    ASSERT_GE(last, 0);
    for (const char* key : {"Var108=1", "Var109=0", "Var110=1", "Var111=9"})
        EXPECT_GT(saved.indexOf(QLatin1String(key)), last) << key;
    const Result shown = run({"project", "show", project});
    for (const char* line :
         {"Var108 CBFitShape=1", "Var109 CBWholeShape=0", "Var110 CBShrinkFit=1", "Var111 MinSizeBar=9"})
        EXPECT_TRUE(shown.out.contains(QLatin1String(line))) << line;

    // A project without the keys leaves the shape unfilled, the smallest size at its design value.
    const Result old = run({"project", "show", kGolden + "old_default.mpr"});
    for (const char* line :
         {"Var108 CBFitShape=0", "Var109 CBWholeShape=0", "Var110 CBShrinkFit=0", "Var111 MinSizeBar=7"})
        EXPECT_TRUE(old.out.contains(QLatin1String(line))) << line;
}

} // namespace
