/*
 * Runs the words and supersize commands as child processes on small files and compares their
 * output exactly. The fixture gives each test its own data folder and writes the input files, and
 * most checks rest on word counts that can be followed by hand. Failing calls are expected to use
 * code 1 for bad input and 2 for bad options, with the reason on the error stream.
 */
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

struct Result {
    int exitCode = -1;
    QString out;
    QString err;
};

class WordsCommand : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    Result run(const QStringList& args)
    {
        QProcess p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QUILLMARK_DATA"), dir.filePath(QStringLiteral("data")));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        p.setProcessEnvironment(env);
        p.start(QStringLiteral(QUILLMARK_CLI_PATH), args);
        // EXPECT is used because ASSERT needs a function returning void; after a timeout the run
        // is marked failed but still returns a result.
        EXPECT_TRUE(p.waitForFinished(60000));
        return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
                QString::fromUtf8(p.readAllStandardError())};
    }

    QString file(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        // The bytes are flushed and the file closed when f is destroyed on return, before a
        // command can read the path.
        return path;
    }

    QTemporaryDir dir;
};

TEST_F(WordsCommand, PrintsTheFrequencyList)
{
    const Result r = run({"words", file("t.txt", "The cat saw the dog the end.\nThe end.\n")});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    // The list rises by count, with equal counts in alphabetical order. "The" and "the" are
    // counted together, 2 + 2 = 4, under the spelling met first, and "end." keeps its full stop.
    EXPECT_EQ(r.out.toStdString(), "00000001 cat\n00000001 dog\n00000001 saw\n00000002 end.\n00000004 The\n");
}

TEST_F(WordsCommand, SettingsRunAndChosenWords)
{
    const QString text = file("t.txt", "The cat saw the dog the end.\nThe end, the cat.\n");
    Result r = run({"words", text, "--set", "CBEx4=1", "--set", "RadioBtn3=1", "--run"});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    // With these settings the words come out in lower case without punctuation: "end." and "end,"
    // join to 2, "cat" and "cat." to 2, and "the" reaches 5.
    EXPECT_EQ(r.out, QStringLiteral("00000001 dog\n00000001 saw\n00000002 cat\n00000002 end\n00000005 the\n"));

    // Without the common-words list that the first start takes into use.
    r = run({"words", text, "--set", "CBEx4=1", "--chosen", "3", "--no-exclusions"});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    // The chosen words are printed from the most frequent down, as count, tab and word, so "end"
    // now stands before "cat".
    EXPECT_EQ(r.out, QStringLiteral("5\tthe\n2\tend\n2\tcat\n"));

    // THE in capitals must also exclude "the". Of the three words asked for only "cat" is then
    // printed; "dog" and "saw" occur once each.
    const QString stop = file("stop.txt", "THE\nend\n");
    r = run({"words", text, "--set", "CBEx4=1", "--chosen", "3", "--exclusions", stop});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, QStringLiteral("2\tcat\n"));
}

TEST_F(WordsCommand, BadInputEndsWithAMessageAndAnExitCode)
{
    struct Case {
        const char* name;
        QStringList args;
        int exitCode;
        QString inError;
    };
    const QString missing = dir.filePath("missing.txt");
    // The binary case passes its length of 8, since the literal contains zero bytes that would
    // otherwise end it. The cases with bad options name a missing file and still expect code 2, so
    // options must be checked before the file is opened.
    const Case cases[] = {
        {"missing file", {"words", missing}, 1, missing},
        {"binary file", {"words", file("b.bin", QByteArray("a\0b\nc\0d\n", 8))}, 1, "not a text"},
        {"one line", {"words", file("one.txt", "just one line\n")}, 1, "warning"},
        {"no file", {"words"}, 2, "FILE"},
        {"unknown option", {"words", missing, "--frobnicate"}, 2, "--frobnicate"},
        {"bad amount", {"words", missing, "--chosen", "many"}, 2, "--chosen"},
        {"unknown control", {"words", missing, "--set", "NoSuchBox=1"}, 2, "NoSuchBox"},
        {"broken exclusion list", {"words", file("ok.txt", "a b\nc d\n"), "--exclusions", missing}, 1, missing},
        {"unreachable page", {"words", "--url", "http://127.0.0.1:1/"}, 1, "error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Result r = run(c.args);
        EXPECT_EQ(r.exitCode, c.exitCode) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(c.inError)) << r.err.toStdString();
        EXPECT_TRUE(r.out.isEmpty());
    }
}

TEST_F(WordsCommand, ALargeFileNeedsYes)
{
    QByteArray book;
    // Lines are about 30 bytes, so the loop runs some 36,000 times and word0 to word4999 all
    // occur.
    for (int i = 0; book.size() < 1100000; ++i)
        book += "word" + QByteArray::number(i % 5000) + " and some more text " + QByteArray::number(i % 7) + "\n";
    const QString path = file("book.txt", book);
    Result r = run({"words", path});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains("question")) << r.err.toStdString();
    r = run({"words", path, "--yes"});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    // 5000 numbered words plus "and", "some", "more" and "text" make 5004 lines; the bare digits
    // are not listed.
    EXPECT_EQ(r.out.count(u'\n'), 5004);
    // The four filler words share the highest count, and "text" is the last of them
    // alphabetically.
    EXPECT_TRUE(r.out.endsWith(QStringLiteral(" text\n")));
}

TEST_F(WordsCommand, HelpDescribesEveryOption)
{
    for (const char* command : {"words", "supersize"}) {
        const Result r = run({command, "--help"});
        EXPECT_EQ(r.exitCode, 0);
        EXPECT_TRUE(r.out.contains("--set")) << command;
        EXPECT_TRUE(r.out.contains("--yes")) << command;
    }
    const Result r = run({"words", "--help"});
    for (const char* option : {"--run", "--chosen", "--exclusions", "--url"})
        EXPECT_TRUE(r.out.contains(option)) << option;
}

TEST_F(WordsCommand, SupersizeWritesTheFrequencyFileAndPrintsTheLog)
{
    const QString text = file("corpus.txt", "The the THE don't\ndont a b\n");
    const Result r = run({"supersize", text});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    QFile out(dir.filePath("corpus_Freq.txt"));
    ASSERT_TRUE(out.open(QIODevice::ReadOnly));
    // This file is sorted by word and not by count, with CRLF line ends. Case is ignored, giving
    // "the" 3, and the apostrophe is dropped, so "don't" and "dont" add up to 2.
    EXPECT_EQ(out.readAll(), QByteArray("a: 1\r\nb: 1\r\ndont: 2\r\nthe: 3\r\n"));
    EXPECT_TRUE(r.out.contains(QStringLiteral("  Frequency data saved\n")));
    EXPECT_TRUE(r.out.endsWith(QStringLiteral("  Done\n")));

    const Result missing = run({"supersize", dir.filePath("gone.txt")});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.err.contains("gone.txt"));
}

} // namespace
