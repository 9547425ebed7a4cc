/*
 * Runs the project commands as a user would, by clicking the menu items while a scripted host
 * answers the dialogs, and then looks at the files, messages and controls they leave. Answers are
 * queued before the click that uses them, and the message list is cleared where a test counts what
 * one command reports. The tests cover saving, replacing and loading projects, the default project
 * that a new start applies, raw data files, and writes that fail partway, where the old files have
 * to survive.
 */
#include "core/engine/engine_fixture.h"

#include "core/project/project_file.h"
#include "core/project/raw_data_file.h"
#include "core/project/settings_file.h"
#include "core/shell/startup.h"
#include "support/write_limit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace qm::test {
namespace {

// Gives each test a text of 30 words but no picture; a test that needs one calls start() itself.
class ProjectCommandsTest : public EngineFixture {
protected:
    // Writes the smallest file that still counts as a project: the section and one key. A failed
    // assertion in here leaves only this helper, not the calling test.
    static void writeProjectFile(const QString& file)
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Project]\r\nVar22=3\r\n");
    }
    void SetUp() override
    {
        EngineFixture::SetUp();
        setText(zipfText(30));
    }
    QString projectFile(const QString& name) const
    {
        // The cast is needed because q() is not const, while this helper only reads the folder
        // from it.
        return QDir(const_cast<ProjectCommandsTest*>(this)->q().folders.ProjectsFolder).filePath(name);
    }
    static QByteArray contents(const QString& path)
    {
        QFile f(path);
        // A file that cannot be opened reads as empty, so a test comparing two contents has to
        // make sure first that the old one is not empty.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Queues the answer for the next file dialog, so it has to be called before the click that
    // opens it.
    void answerFile(const QString& path) { host.fileAnswers.push_back(FileChoice{path, 1}); }
};

TEST_F(ProjectCommandsTest, SaveWritesProjectAndRawDataIntoTheProjectsFolder)
{
    start();
    ASSERT_TRUE(q().PictureReady);
    answerFile(path("elsewhere/Flowers.mpr")); // another folder: the projects folder is used
    q().SaveProject1.click();
    ASSERT_EQ(host.dialogRequests.size(), 1u);
    EXPECT_EQ(host.dialogRequests[0].filter, QStringLiteral("Quillmark project files (*.mpr)|*.mpr"));
    EXPECT_EQ(host.dialogRequests[0].initialFolder, q().folders.ProjectsFolder);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(q().ProjectName, QStringLiteral("Flowers"));
    EXPECT_TRUE(QFileInfo(projectFile("Flowers.mpr")).isFile());
    // The raw data goes beside the project under the same base name, which is how loading finds it
    // again.
    EXPECT_TRUE(QFileInfo(projectFile("Flowers.dat")).isFile());
    EXPECT_FALSE(QFileInfo::exists(path("elsewhere/Flowers.mpr")));
}

TEST_F(ProjectCommandsTest, ReplacingAProjectAsksFirst)
{
    // The name typed and the file replaced differ in case for the default project, which also has
    // its own question, messages 36 and 37, and gets no raw data file even after a Yes.
    struct Case {
        const char* name;  // as typed in the dialog
        const char* file;  // the project that exists and is replaced
        int first, second; // message numbers of the question
        PressedButton answer;
        bool replaced;
        bool rawData;
    };
    const Case cases[] = {
        {"Mine", "Mine", 15, 16, PressedButton::No, false, false},
        {"Mine", "Mine", 15, 16, PressedButton::Yes, true, true},
        {"DEFAULT", "Default", 36, 37, PressedButton::No, false, false},
        {"DEFAULT", "Default", 36, 37, PressedButton::Yes, true, false},
    };
    start();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.answer == PressedButton::Yes ? " yes" : " no"));
        const QString target = projectFile(QString::fromLatin1(c.file) + QStringLiteral(".mpr"));
        const QString raw = projectFile(QString::fromLatin1(c.file) + QStringLiteral(".dat"));
        // Without this, raw data from an earlier round would make the check at the end pass or
        // fail for the wrong reason.
        QFile::remove(raw);
        {
            QFile f(target);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            // The old content lacks the key Var1, so finding "Var1=" afterwards proves that the
            // project was written anew; after a No it has to be absent.
            f.write("[Project]\r\nOld=1\r\n");
        }
        host.messages.clear();
        host.answers.push_back(c.answer);
        answerFile(projectFile(QString::fromLatin1(c.name) + QStringLiteral(".mpr")));
        q().SaveProject1.click();
        // Just the question: neither a refusal nor a successful save adds another message.
        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_EQ(host.messages[0].text, q().lang.messages(c.first) + u'\r' + q().lang.messages(c.second));
        EXPECT_EQ(contents(target).contains("Var1="), c.replaced);
        EXPECT_EQ(QFileInfo::exists(raw), c.rawData);
    }
}

// On a file system where case makes two names, "DEFAULT" and "default" still
// name the one default project that every start applies.
TEST_F(ProjectCommandsTest, SavingAsDefaultInAnyCaseWritesTheProjectStartsRead)
{
    int step = 0;
    for (const char* typed : {"DEFAULT", "default", "dEfAuLt"}) {
        SCOPED_TRACE(typed);
        // The step is raised before use, so the rounds save the minimum plus 2, 4 and 6. Were the
        // values equal, the new start could pass by reading what an earlier round had saved.
        const int angle = q().WordAngleBar.min() + 2 * ++step; // a new setting each time
        q().WordAngleBar.setPosition(angle);
        host.answers.push_back(PressedButton::Yes); // replace the default project
        answerFile(projectFile(QString::fromLatin1(typed) + QStringLiteral(".mpr")));
        q().SaveProject1.click();
        EXPECT_EQ(q().ProjectName, QStringLiteral("Default"));
        // The folder has to hold this one project only: a second file such as "DEFAULT.mpr" would
        // mean that the typed case reached the disk.
        EXPECT_EQ(QDir(q().folders.ProjectsFolder).entryList({QStringLiteral("*.mpr")}, QDir::Files),
                  QStringList{QStringLiteral("Default.mpr")});

        // A second program on the same folders stands for the next start; it gets its own host, so
        // its messages do not mix with those of the first.
        ScriptedHost nextHost;
        Quillmark next(nextHost);
        QString error;
        ASSERT_TRUE(StartCore(next, &error)) << error.toStdString();
        EXPECT_EQ(next.WordAngleBar.position(), angle) << "the next start applies what was saved";
    }
}

// A default project saved under another case by an earlier version is still found.
TEST_F(ProjectCommandsTest, TheDefaultProjectIsFoundInAnyCase)
{
    const QString folder = q().folders.ProjectsFolder;
    // The exact name wins over other cases, so it has to be gone before the search for another
    // spelling can be tested.
    QFile::remove(projectFile("Default.mpr"));
    EXPECT_EQ(DefaultProjectFileName(folder), QString());
    writeProjectFile(projectFile("DEFAULT.mpr"));
    EXPECT_EQ(DefaultProjectFileName(folder), QStringLiteral("DEFAULT.mpr"));
    writeProjectFile(projectFile("Default.mpr"));
    EXPECT_EQ(DefaultProjectFileName(folder), QStringLiteral("Default.mpr")) << "the exact name goes first";
}

// A file that is no project is refused with a message and changes nothing: as
// a project it would set every slider to its minimum.
TEST_F(ProjectCommandsTest, AFileThatIsNoProjectIsNotApplied)
{
    // The cases are an empty file, binary data and a well-formed file with a different section.
    // The binary case gives its length, 29, because it contains zero bytes, at the first of which
    // a plain string would end.
    const struct {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"empty.mpr", QByteArray()},
        {"garbage.mpr", QByteArray("\x7f"
                                   "ELF\x02\x01\x01\0\0\0\0 binary \xff\xfe garbage",
                                   29)},
        {"other.mpr", QByteArray("[Settings]\r\nLanguage=English\r\n")},
    };
    // Both sliders are moved off their minimum, so that a file applied by mistake would show in
    // their positions.
    q().WordAngleBar.setPosition(q().WordAngleBar.min() + 5);
    q().DensityBar.setPosition(q().DensityBar.max());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString file = projectFile(QString::fromLatin1(c.name));
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.bytes);
        // Closing writes the buffered bytes out; otherwise the load could find an empty file
        // instead of the case's content.
        f.close();
        host.messages.clear();
        const int runsBefore = host.progressOpenCount;
        answerFile(file);
        q().LoadProject1.click();
        ASSERT_EQ(host.messages.size(), 1u);
        EXPECT_EQ(host.messages[0].kind, MessageKind::Warning);
        EXPECT_EQ(host.messages[0].text, q().lang.problems(3).arg(file));
        EXPECT_EQ(q().WordAngleBar.position(), q().WordAngleBar.min() + 5);
        EXPECT_EQ(q().DensityBar.position(), q().DensityBar.max());
        EXPECT_EQ(host.progressOpenCount, runsBefore) << "no run starts";
    }
    // A project with one key is a project: the rest takes its minimum.
    const QString one = projectFile("One.mpr");
    QFile f(one);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Var31 holds the word angle, so that slider goes to 7, while the density slider, still at its
    // maximum from above, falls to its minimum because its key is absent.
    f.write("[Project]\r\nVar31=7\r\n");
    f.close();
    host.messages.clear();
    answerFile(one);
    q().LoadProject1.click();
    EXPECT_TRUE(host.messages.empty()) << host.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(q().WordAngleBar.position(), 7);
    EXPECT_EQ(q().DensityBar.position(), q().DensityBar.min());
}

TEST_F(ProjectCommandsTest, LoadingAProjectRestoresTheSavedPicture)
{
    q().WordAngleBar.setPosition(q().WordAngleBar.min() + 3);
    start();
    // A deep copy, so the next run drawing on the canvas cannot change the picture kept for
    // comparison.
    const QImage picture = q().CanvasBitmap.copy();
    const int placed = q().PlacedCount;
    answerFile(projectFile("Kept.mpr"));
    q().SaveProject1.click();
    ASSERT_TRUE(host.messages.empty());

    // Another picture with other settings, then the saved one is loaded.
    q().WordAngleBar.setPosition(q().WordAngleBar.max());
    start();
    // The canvas has to differ before loading, or the equality at the end would prove nothing.
    ASSERT_NE(q().CanvasBitmap, picture);
    answerFile(projectFile("Kept.mpr"));
    q().LoadProject1.click();
    EXPECT_TRUE(host.messages.empty()) << host.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(q().WordAngleBar.position(), q().WordAngleBar.min() + 3);
    // Loading also makes the project's own raw data file the current one, from which the same
    // words come back.
    EXPECT_EQ(q().RawDataFile, projectFile("Kept.dat"));
    EXPECT_EQ(q().PlacedCount, placed);
    EXPECT_EQ(q().CanvasBitmap, picture);
    EXPECT_FALSE(q().RestoringPicture);
}

TEST_F(ProjectCommandsTest, SaveRawDataTakesTheChosenFolderWithItsOwnExtension)
{
    start();
    answerFile(path("copy.txt"));
    q().SaveData.click();
    EXPECT_EQ(host.dialogRequests.at(0).filter, QStringLiteral("Quillmark raw data files (*.dat)|*.dat"));
    // Unlike a project, raw data stays in the folder chosen in the dialog; only the extension is
    // exchanged, "copy.txt" becoming "copy.dat".
    EXPECT_EQ(q().RawDataFile, path("copy.dat"));
    EXPECT_TRUE(QFileInfo(path("copy.dat")).isFile());
    EXPECT_FALSE(QFileInfo::exists(path("copy.txt")));
}

TEST_F(ProjectCommandsTest, AWriteFailingMidwayLeavesTheOldFilesWhole)
{
    start();
    const QString base = projectFile("Whole");
    // WriteRawData() takes its target from this field, while WriteProject() is given the path
    // without its extension.
    q().RawDataFile = base + QStringLiteral(".dat");
    ASSERT_TRUE(WriteProject(q(), base));
    ASSERT_TRUE(WriteRawData(q()));
    ASSERT_TRUE(WriteSettings(q()));
    const QString settings = q().folders.settingsFile();
    const QByteArray oldProject = contents(base + QStringLiteral(".mpr"));
    const QByteArray oldRaw = contents(q().RawDataFile);
    const QByteArray oldSettings = contents(settings);
    // The sizes have to lie well above the limit of 120 bytes used below, so that each write fails
    // after it has begun and not for lack of anything to write.
    ASSERT_GT(oldProject.size(), 300);
    ASSERT_GT(oldRaw.size(), 300);
    ASSERT_GT(oldSettings.size(), 200);

    q().WordAngleBar.setPosition(q().WordAngleBar.max()); // something new to write
    ASSERT_GE(q().PlacedWords.size(), 2u);
    // The new text makes the raw data differ from the old file, so a replaced file could not be
    // mistaken for a kept one.
    q().PlacedWords[1].Text = QStringLiteral("changed");
    q().CBConfirmUndo.setChecked(!q().CBConfirmUndo.checked()); // unchanged settings are not written again
    {
        // The limit holds only inside this block and is lifted before the files are compared.
        const WriteLimit limit(120);
        EXPECT_FALSE(WriteProject(q(), base));
        EXPECT_FALSE(WriteRawData(q()));
        EXPECT_FALSE(WriteSettings(q()));
    }
    EXPECT_EQ(contents(base + QStringLiteral(".mpr")), oldProject);
    EXPECT_EQ(contents(q().RawDataFile), oldRaw);
    EXPECT_EQ(contents(settings), oldSettings);
    // No half-written temporary file stays behind.
    const QStringList left = QDir(q().folders.ProjectsFolder).entryList(QDir::Files);
    for (const QString& name : left)
        EXPECT_TRUE(name.endsWith(u".mpr") || name.endsWith(u".dat")) << name.toStdString();
}

TEST_F(ProjectCommandsTest, ProjectPathTakenByAFolderIsReportedAndKept)
{
    // A folder under the project's name counts as existing, so the replace question comes first;
    // the write then fails even after a Yes.
    ASSERT_TRUE(QDir().mkpath(projectFile("Taken.mpr")));
    answerFile(projectFile("Taken.mpr"));
    host.answers.push_back(PressedButton::Yes);
    q().SaveProject1.click();
    ASSERT_EQ(host.messages.size(), 2u); // the replace question, then the failure
    EXPECT_EQ(host.messages[1].kind, MessageKind::Error);
    EXPECT_TRUE(QFileInfo(projectFile("Taken.mpr")).isDir());
}

} // namespace
} // namespace qm::test
