#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

struct ToolRun {
    int exitCode;
    QString out;
    QString err;
};

ToolRun run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    p.waitForFinished(120000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

class RenderVectorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        QStringList lines;
        for (int k = 1; k <= 12; ++k)
            lines << QStringLiteral("word%1 ").arg(k).repeated(13 - k);
        QFile f(path("text.txt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(lines.join(u'\n').toUtf8());
    }
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
    ToolRun render(const QStringList& more) const
    {
        return run(QStringLiteral(QUILLMARK_CLI_PATH),
                   QStringList{"render", "--text", path("text.txt"), "--seed", "5", "--quiet", "--out", path("a.png")} +
                       more);
    }
    QTemporaryDir dir;
};

TEST_F(RenderVectorTest, WritesTheSamePictureAsMetafilePdfAndSvg)
{
    const ToolRun r = render({"--emf", path("a.emf"), "--pdf", path("a.pdf"), "--svg", path("a.svg")});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    QFile emf(path("a.emf"));
    ASSERT_TRUE(emf.open(QIODevice::ReadOnly));
    EXPECT_EQ(emf.read(44).mid(40, 4), QByteArray(" EMF"));
    const ToolRun info = run("pdfinfo", {path("a.pdf")});
    EXPECT_TRUE(info.out.contains("657 x 463 pts")) << info.out.toStdString(); // 877 × 618 pixels
    QFile svg(path("a.svg"));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(svg.readAll()).count(QStringLiteral("<text ")), 12);
}

TEST_F(RenderVectorTest, AnUnwritableVectorFileFailsNamingIt)
{
    const ToolRun r = render({"--pdf", path("missing/a.pdf")});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.err.contains(path("missing/a.pdf"))) << r.err.toStdString();
}

} // namespace
