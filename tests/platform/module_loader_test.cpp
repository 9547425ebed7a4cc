/*
 * Checks that the modules built with the program load with their function tables filled, and that
 * unsuitable files are refused with a message that says why. The first test goes through
 * LoadedModule, which searches the program's own folders. The others call LoadModule with an
 * identity and one temporary folder, in which they place nothing, a text file, a renamed module or
 * a foreign library.
 */
#include "platform/module_loader.h"
#include "platform/modules/vector/vector_module.h"
#include "platform/modules/video/video_module.h"
#include "platform/modules/web/web_module.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

namespace qm {
namespace {

// The size of the table goes along with its name and revision, so that a table of another shape
// can be told apart.
template <class Table> ModuleIdentity identityOf()
{
    return {Table::kName, Table::kPurpose, Table::kRevision, sizeof(Table)};
}

// The module file of this build, as the program finds it.
QString builtModule(const char* name)
{
    // The first folder that holds the file wins. An empty result means that none does, and the
    // caller has to check for it before copying.
    for (const QString& folder : ModuleFolders()) {
        const QString path = folder + u'/' + QLatin1String(name) + QStringLiteral(".so");
        if (QFileInfo(path).isFile())
            return path;
    }
    return {};
}

TEST(ModuleLoader, EveryModuleOfTheBuildLoadsWithAllItsFunctions)
{
    QString error;
    const VideoModule* video = LoadedModule<VideoModule>(&error);
    ASSERT_NE(video, nullptr) << error.toStdString();
    EXPECT_TRUE(video->installedAviCodecs && video->newAviEncoder && video->newVideoDecoder && video->scaleSmooth);
    const VectorModule* vector = LoadedModule<VectorModule>(&error);
    ASSERT_NE(vector, nullptr) << error.toStdString();
    EXPECT_TRUE(vector->emfDocument && vector->pdfDocument);
    const WebModule* web = LoadedModule<WebModule>(&error);
    ASSERT_NE(web, nullptr) << error.toStdString();
    EXPECT_TRUE(web->httpGet);
    // Loaded once: later calls give the same table.
    EXPECT_EQ(LoadedModule<WebModule>(nullptr), web);
}

TEST(ModuleLoader, AMissingModuleIsNamedWithTheFoldersLookedIn)
{
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    QString error;
    // Only the empty folder is passed, so the modules of the build cannot be found by accident.
    EXPECT_EQ(LoadModule(identityOf<VectorModule>(), {empty.path()}, &error), nullptr);
    EXPECT_TRUE(error.contains(QStringLiteral("the vector module quillmark_vector.so is not installed")))
        << error.toStdString();
    EXPECT_TRUE(error.contains(empty.path())) << error.toStdString();
}

TEST(ModuleLoader, AFileThatIsNoLibraryIsRefusedWithAReason)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile fake(dir.filePath(QStringLiteral("quillmark_web.so")));
    ASSERT_TRUE(fake.open(QIODevice::WriteOnly));
    fake.write("not a shared library\n");
    // Closing writes the text out, so the loader meets the whole file and not an empty one.
    fake.close();
    QString error;
    EXPECT_EQ(LoadModule(identityOf<WebModule>(), {dir.path()}, &error), nullptr);
    EXPECT_TRUE(error.startsWith(QStringLiteral("the web module quillmark_web.so cannot be loaded")))
        << error.toStdString();
}

// A module whose table has another shape (here: the web module found where the
// video module belongs) is refused, not called through the wrong table.
TEST(ModuleLoader, AModuleOfAnotherBuildIsRefused)
{
    const QString web = builtModule("quillmark_web");
    ASSERT_FALSE(web.isEmpty());
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Under the new name the file is found as the video module, and it is a loadable library, so
    // the refusal must come from the table inside it.
    ASSERT_TRUE(QFile::copy(web, dir.filePath(QStringLiteral("quillmark_video.so"))));
    QString error;
    EXPECT_EQ(LoadModule(identityOf<VideoModule>(), {dir.path()}, &error), nullptr);
    EXPECT_TRUE(error.contains(QStringLiteral("belongs to another build of Quillmark"))) << error.toStdString();
}

// A shared library without a module table (a plain system library) is refused.
TEST(ModuleLoader, ALibraryWithoutATableIsRefused)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Follows the link to the real file and gives an empty string when there is none, in which
    // case the test is skipped.
    const QString zlib = QFileInfo(QStringLiteral("/usr/lib/x86_64-linux-gnu/libz.so.1")).canonicalFilePath();
    if (zlib.isEmpty())
        GTEST_SKIP() << "no libz.so.1 where Debian keeps it";
    ASSERT_TRUE(QFile::copy(zlib, dir.filePath(QStringLiteral("quillmark_web.so"))));
    QString error;
    EXPECT_EQ(LoadModule(identityOf<WebModule>(), {dir.path()}, &error), nullptr);
    EXPECT_TRUE(error.contains(QStringLiteral("is not a Quillmark module"))) << error.toStdString();
}

} // namespace
} // namespace qm
