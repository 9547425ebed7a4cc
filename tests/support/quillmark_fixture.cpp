#include "support/quillmark_fixture.h"

#include "core/net/internet_probe.h"
#include "core/shell/startup.h"
#include "platform/ini_file.h"

#include <QFile>

namespace qm::test {

void QuillmarkFixture::SetUp()
{
    ASSERT_TRUE(dir.isValid());
    // Every test gets its own data, documents and work folders.
    qputenv("QUILLMARK_DATA", dir.filePath(QStringLiteral("data")).toLocal8Bit());
    qputenv("QUILLMARK_DOCUMENTS", dir.filePath(QStringLiteral("documents")).toLocal8Bit());
    qputenv("QUILLMARK_WORK", dir.filePath(QStringLiteral("work")).toLocal8Bit());
    // The design values of the controls, as a start without a default project
    // gives them: tests of the default project lay it down themselves.
    QString error;
    ASSERT_TRUE(LayDownDataFolder(ResolveProgramFolders(), &error)) << error.toStdString();
    QFile::remove(ResolveProgramFolders().ProjectsFolder + QStringLiteral("/Default.mpr"));
    // Nor does the first start's common-words list apply: tests of it turn it on.
    IniFile settings;
    settings.load(ResolveProgramFolders().settingsFile());
    settings.writeBool(QStringLiteral("Settings"), QStringLiteral("CommonWords"), false);
    // Tests stay off the internet: the probe asks a port of this machine where
    // nothing listens. Tests of the probe give it a page of their own.
    settings.writeString(QStringLiteral("Settings"), QStringLiteral("ProbePage"),
                         QStringLiteral("http://127.0.0.1:1/"));
    ASSERT_TRUE(settings.save(ResolveProgramFolders().settingsFile()));
    m_q = std::make_unique<Quillmark>(host);
    m_q->rng.fixSeed(1);
    ASSERT_TRUE(StartCore(*m_q, &error)) << error.toStdString();
}

void QuillmarkFixture::TearDown()
{
    if (m_q) {
        EXPECT_TRUE(WaitForInternetProbes(*m_q, 60000));
    }
}

QString QuillmarkFixture::writeFile(const QString& name, const QByteArray& bytes) const
{
    const QString p = path(name);
    QFile f(p);
    if (f.open(QIODevice::WriteOnly))
        f.write(bytes);
    return p;
}

} // namespace qm::test
