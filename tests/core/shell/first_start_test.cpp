/*
 * Starts the program core in fresh temporary folders and checks what a first start lays down, what
 * later starts keep, and how a start reports a folder or file it cannot use. Environment variables
 * lead to the folders, StartCore fills a Quillmark from them, and a second Quillmark on the same
 * folders plays the next start. What one start hands to the next lies in those files, so the tests
 * edit the settings or remove files in between. The tests with threads call the lay-down and the
 * settings update directly, to have several starts meet on one folder.
 */
#include "core/project/settings_file.h"
#include "core/shell/program_folders.h"
#include "core/shell/startup.h"
#include "core/state/quillmark.h"
#include "core/text/common_words.h"
#include "core/text/exclusions.h"
#include "platform/ini_file.h"
#include "support/scripted_host.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <latch>
#include <limits>
#include <map>
#include <thread>
#include <unistd.h>
#include <vector>

namespace qm::test {
namespace {

// A start in a data folder of its own.
class FirstStartTest : public ::testing::Test {
protected:
    // The variables have to be set before the folders are resolved. They belong to the whole
    // process, so a value left by an earlier test is overwritten here. The three subfolders do not
    // exist yet: QTemporaryDir makes just the folder above them.
    void SetUp() override
    {
        qputenv("QUILLMARK_DATA", dir.filePath("data").toLocal8Bit());
        qputenv("QUILLMARK_DOCUMENTS", dir.filePath("documents").toLocal8Bit());
        qputenv("QUILLMARK_WORK", dir.filePath("work").toLocal8Bit());
    }

    QTemporaryDir dir;
    ScriptedHost host;
};

TEST_F(FirstStartTest, LaysDownTheDataFolderAndAppliesTheDefaultProject)
{
    Quillmark q(host);
    QString error;
    ASSERT_TRUE(StartCore(q, &error)) << error.toStdString();
    for (const QString& file : {q.folders.settingsFile(), q.folders.LanguagesFolder + "/English.lan",
                                q.folders.ProjectsFolder + "/Default.mpr", q.folders.MasksFolder + "/m_Heart.jpg"})
        EXPECT_TRUE(QFile::exists(file)) << file.toStdString();
    // The shipped default project removes punctuation and draws larger words.
    EXPECT_TRUE(q.CBEx4.checked());
    // The design value is 10, as the test with the removed default project shows, so 22 can only
    // come from the project file.
    EXPECT_EQ(q.FontSizeBar.position(), 22);
    EXPECT_GT(q.MaskBox.count(), 12);
    EXPECT_GE(q.FontsBox.count(), 18);
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(FirstStartTest, AWorkFolderOthersCanReadStopsTheStartWithItsReason)
{
    // The folder is made before the start with read and search rights for group and others; the
    // start has to refuse it rather than use it.
    const QString work = dir.filePath("work");
    ASSERT_TRUE(QDir().mkpath(work));
    ASSERT_TRUE(QFile::setPermissions(work, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                                QFileDevice::ReadGroup | QFileDevice::ExeGroup |
                                                QFileDevice::ReadOther | QFileDevice::ExeOther));
    Quillmark q(host);
    QString error;
    EXPECT_FALSE(StartCore(q, &error));
    EXPECT_TRUE(error.contains(work)) << error.toStdString();
    EXPECT_TRUE(error.contains("not a private folder")) << error.toStdString();
}

TEST_F(FirstStartTest, LaterStartsKeepWhatTheUserRemoved)
{
    {
        // The inner block destroys the first state before the next one starts, so what the second
        // start knows comes from the files.
        Quillmark first(host);
        QString error;
        ASSERT_TRUE(StartCore(first, &error));
        ASSERT_TRUE(QFile::remove(first.folders.ProjectsFolder + "/Default.mpr"));
        ASSERT_TRUE(QFile::remove(first.folders.MasksFolder + "/m_Heart.jpg"));
    }
    Quillmark again(host);
    QString error;
    ASSERT_TRUE(StartCore(again, &error));
    // The settings file is still there, so the start takes the folder as laid down and does not
    // bring the removed files back.
    EXPECT_FALSE(QFile::exists(again.folders.MasksFolder + "/m_Heart.jpg"));
    EXPECT_TRUE(again.StartupFinished) << "a missing default project does not stop the start";
    EXPECT_EQ(again.StatusPanel.text(), " Ready");
    EXPECT_FALSE(again.CBEx4.checked()) << "without a default project the design values stay";
    EXPECT_EQ(again.FontSizeBar.position(), 10);
    EXPECT_EQ(again.MaskBox.indexOf("m_Heart"), -1);
}

// Changes one setting between two starts. An ASSERT that fails in here leaves only this function,
// not the calling test, which then goes on with the old file.
void setSetting(const QString& settingsFile, const QString& key, const QString& value)
{
    IniFile ini;
    ASSERT_TRUE(ini.load(settingsFile));
    ini.writeString(QStringLiteral("Settings"), key, value);
    ASSERT_TRUE(ini.save(settingsFile));
}

TEST_F(FirstStartTest, TakesTheCommonWordsListOfTheLanguageIntoUse)
{
    QString list;
    {
        Quillmark q(host);
        QString error;
        ASSERT_TRUE(StartCore(q, &error)) << error.toStdString();
        list = q.folders.ExclusionsFolder + "/Common words (English).txt";
        EXPECT_EQ(CommonWordsFile(q), list);
        EXPECT_TRUE(q.ExclusionsActive);
        EXPECT_EQ(q.CurrentExclusionFile, list);
        EXPECT_EQ(q.ExclPanel.text(), " Common words (English) ");
        EXPECT_TRUE(q.ExclusionLines.contains("the"));
        EXPECT_GT(q.ExclusionLines.size(), 300);
        ASSERT_FALSE(q.RecentExclusionFiles.isEmpty());
        EXPECT_EQ(q.RecentExclusionFiles.first(), list);
        EXPECT_EQ(q.RecentExclusionInUse, 0);
        IniFile settings;
        // Read from disk while q is still running: the start itself has already stored the list,
        // without a call of WriteSettings by the test.
        ASSERT_TRUE(settings.load(q.folders.settingsFile()));
        EXPECT_EQ(settings.readString("Files", "ExclusionFile1"), list);

        // Discarded in the status bar: it stays discarded at the next start.
        OffLoadExclusions(q);
        // Writes the discarded state to the file; the next start has no other way to learn of it.
        // The recent files keep the list, so it is gone from use but not from the menu.
        ASSERT_TRUE(WriteSettings(q));
    }
    Quillmark again(host);
    QString error;
    ASSERT_TRUE(StartCore(again, &error));
    EXPECT_FALSE(again.ExclusionsActive);
    EXPECT_EQ(again.RecentExclusionFiles.value(0), list) << "it can be chosen again from the menu";
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(FirstStartTest, CommonWordsFollowTheLanguageAndOldSettingsStartWithout)
{
    QString settingsFile;
    {
        Quillmark first(host);
        QString error;
        ASSERT_TRUE(StartCore(first, &error));
        settingsFile = first.folders.settingsFile();
    }
    // The first start has already taken the English list into use; the next one must still change
    // to the list of the new language.
    setSetting(settingsFile, "Language", "Deutsch");
    {
        Quillmark german(host);
        QString error;
        ASSERT_TRUE(StartCore(german, &error));
        EXPECT_TRUE(german.ExclusionsActive);
        EXPECT_EQ(german.ExclPanel.text(), " Common words (Deutsch) ");
        EXPECT_TRUE(german.ExclusionLines.contains("und"));
        EXPECT_TRUE(german.ExclusionLines.contains("über"));
        EXPECT_GT(german.ExclusionLines.size(), 300);
    }
    // A settings file written before the lists came has no such setting.
    IniFile ini;
    ASSERT_TRUE(ini.load(settingsFile));
    // With the key gone, the start must neither load a list nor set CommonWordsAtStart, although
    // the language has a list and the start before this one used it.
    ini.deleteKey("Settings", "CommonWords");
    ASSERT_TRUE(ini.save(settingsFile));
    Quillmark old(host);
    QString error;
    ASSERT_TRUE(StartCore(old, &error));
    EXPECT_FALSE(old.ExclusionsActive);
    EXPECT_FALSE(old.CommonWordsAtStart);
}

// Every file below `folder` with its content, by path relative to it.
std::map<QString, QByteArray> folderContents(const QString& folder)
{
    // Keyed by path and therefore sorted, so two folders compare equal whatever order the iterator
    // gives their files in.
    std::map<QString, QByteArray> files;
    // Hidden files are included, so a leftover with a leading dot would make the comparison fail
    // as well.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile f(it.next());
        // A file that cannot be opened gets no entry and so counts as missing in a comparison.
        // Cutting off the folder's own path leaves keys that match between folders in different
        // places.
        if (f.open(QIODevice::ReadOnly))
            files[f.fileName().mid(folder.size())] = f.readAll();
    }
    return files;
}

// Several first starts on one fresh data folder at the same moment: each lays
// the files down under a name of its own and renames them into place, so none
// fails, and the folder ends as one start alone lays it down.
TEST_F(FirstStartTest, FirstStartsAtOnceLayDownOneWholeDataFolder)
{
    // The reference folder, laid down by a single call. The variable keeps pointing at it until
    // the rounds below set it anew.
    const ProgramFolders alone = [this] {
        qputenv("QUILLMARK_DATA", dir.filePath("alone").toLocal8Bit());
        return ResolveProgramFolders();
    }();
    QString error;
    ASSERT_TRUE(LayDownDataFolder(alone, &error)) << error.toStdString();
    const auto expected = folderContents(alone.DataFolder);
    // Guards the comparison: two empty folders would be equal too.
    ASSERT_GT(expected.size(), 20u);

    constexpr int kStarts = 6;
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        // A new folder for each round, shared0 to shared3, since a folder already laid down would
        // give the threads nothing to compete for.
        qputenv("QUILLMARK_DATA", dir.filePath(QStringLiteral("shared%1").arg(round)).toLocal8Bit());
        const ProgramFolders folders = ResolveProgramFolders();
        // Holds the threads back until the sixth has arrived, so that the calls overlap as far as
        // possible instead of running one after the other.
        std::latch ready(kStarts);
        // Sized before the threads start: each thread writes its own element, so no lock is needed
        // and no element moves.
        std::vector<QString> errors(kStarts);
        std::vector<std::thread> starts;
        for (int i = 0; i < kStarts; ++i)
            starts.emplace_back([&, i] {
                ready.arrive_and_wait();
                // A failure without a text gets one here, because the check after the join
                // recognises a failure by its text alone.
                if (!LayDownDataFolder(folders, &errors[static_cast<size_t>(i)]) &&
                    errors[static_cast<size_t>(i)].isEmpty())
                    errors[static_cast<size_t>(i)] = QStringLiteral("failed");
            });
        // The threads hold references to the latch, the errors and the folders of this round, so
        // they must end before the errors are read and the round's variables go.
        for (std::thread& t : starts)
            t.join();
        for (const QString& e : errors)
            EXPECT_TRUE(e.isEmpty()) << e.toStdString();
        EXPECT_EQ(folderContents(folders.DataFolder), expected) << "no file missing, no stray temporary file";
    }
}

// A start that finds the settings file finds every other file too: the
// settings file, which marks a laid-down folder, is laid down last.
TEST_F(FirstStartTest, TheSettingsFileIsLaidDownLast)
{
    const ProgramFolders folders = ResolveProgramFolders();
    // A file where the settings folder belongs: the lay-down stops at the settings.
    ASSERT_TRUE(QDir().mkpath(folders.DataFolder));
    QFile blocker(folders.SettingsFolder);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    QString error;
    EXPECT_FALSE(LayDownDataFolder(folders, &error));
    // The error has to name the settings file, which shows where the lay-down stopped; the two
    // files found below were therefore written before it.
    EXPECT_TRUE(error.contains(folders.settingsFile())) << error.toStdString();
    EXPECT_TRUE(QFile::exists(folders.LanguagesFolder + "/English.lan"));
    EXPECT_TRUE(QFile::exists(folders.ProjectsFolder + "/Default.mpr"));
}

// The start counter is changed under a lock, so starts at the same time all count.
TEST_F(FirstStartTest, StartsAtOnceAreAllCounted)
{
    Quillmark first(host);
    QString error;
    ASSERT_TRUE(StartCore(first, &error)) << error.toStdString();
    const QString settings = first.folders.settingsFile();
    // Loads the file anew on each call, so it gives the count on disk and not one remembered from
    // before the threads ran.
    auto startsIn = [&settings] {
        IniFile ini;
        ini.load(settings);
        return ini.readInteger(QStringLiteral("Settings"), QStringLiteral("Starts"));
    };
    const int before = startsIn();
    constexpr int kThreads = 8;
    constexpr int kEach = 15;
    std::latch ready(kThreads);
    std::atomic<int> failures{0};
    std::vector<std::thread> runs;
    for (int t = 0; t < kThreads; ++t)
        runs.emplace_back([&] {
            ready.arrive_and_wait();
            // Reading the count and writing the next one both happen inside the callback. Were the
            // count read outside it, two threads could read the same number and one of the starts
            // would be lost. Eight threads with 15 updates each must add exactly 120.
            for (int k = 0; k < kEach; ++k)
                if (!UpdateSettingsFile(settings, [](IniFile& ini) {
                        ini.writeInteger(QStringLiteral("Settings"), QStringLiteral("Starts"), NextStartCount(ini));
                    }))
                    ++failures;
        });
    for (std::thread& t : runs)
        t.join();
    EXPECT_EQ(failures, 0);
    EXPECT_EQ(startsIn(), before + kThreads * kEach);
}

TEST_F(FirstStartTest, TheStartCounterStopsAtTheLargestNumber)
{
    // A missing or unreadable number counts as 0 and so gives 1, while a negative one is simply
    // raised by one. From 2147483646 the count still reaches 2147483647 and then stays there,
    // since one more would overflow an int.
    const struct {
        const char* stored;
        int next;
    } cases[] = {
        {"", 1},
        {"41", 42},
        {"2147483646", 2147483647},
        {"2147483647", 2147483647},
        {"99999999999", 2147483647}, // beyond any integer: held, not wrapped
        {"-5", -4},
        {"many", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        const IniFile ini = IniFile::fromBytes(QByteArray("[Settings]\r\nStarts=") + c.stored + "\r\n");
        EXPECT_EQ(NextStartCount(ini), c.next);
    }
    Quillmark q(host);
    QString error;
    ASSERT_TRUE(StartCore(q, &error));
    IniFile ini;
    ASSERT_TRUE(ini.load(q.folders.settingsFile()));
    // The same limit through a whole start: both the count in memory and the one written back have
    // to stay at the largest int.
    ini.writeInteger(QStringLiteral("Settings"), QStringLiteral("Starts"), std::numeric_limits<int>::max());
    ASSERT_TRUE(ini.save(q.folders.settingsFile()));
    Quillmark again(host);
    ASSERT_TRUE(StartCore(again, &error));
    EXPECT_EQ(again.Starts, std::numeric_limits<int>::max());
    ASSERT_TRUE(ini.load(q.folders.settingsFile()));
    EXPECT_EQ(ini.readInteger(QStringLiteral("Settings"), QStringLiteral("Starts")), std::numeric_limits<int>::max());
}

// A data folder that cannot take the first start's files says why.
TEST_F(FirstStartTest, ADataFolderThatIsAFileOrReadOnlyIsNamed)
{
    // An empty file takes the place of the data folder, so the folder can neither be used nor
    // made.
    QFile file(dir.filePath("data"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    Quillmark q(host);
    QString error;
    EXPECT_FALSE(StartCore(q, &error));
    EXPECT_EQ(error, QStringLiteral("the data folder \"%1\" is a file, not a folder").arg(dir.filePath("data")));

    // A read-only folder; the superuser writes anywhere, and /proc stands in.
    ASSERT_TRUE(QDir().mkpath(dir.filePath("locked")));
    QFile::setPermissions(dir.filePath("locked"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // Asks the system whether the missing write right really holds for this user; for the
    // superuser access() returns 0 and the locked folder would prove nothing.
    const bool permissionsBind = ::access(QFile::encodeName(dir.filePath("locked")).constData(), W_OK) != 0;
    const QString locked = permissionsBind ? dir.filePath("locked") : QStringLiteral("/proc");
    // Two cases: the folder itself exists but takes no files, and a folder below it cannot be
    // made. They have different messages, so the loop tells them apart by made.
    for (const QString& data : {locked, locked + QStringLiteral("/Quillmark")}) {
        SCOPED_TRACE(data.toStdString());
        qputenv("QUILLMARK_DATA", data.toLocal8Bit());
        Quillmark r(host);
        EXPECT_FALSE(StartCore(r, &error));
        EXPECT_TRUE(error.startsWith(QStringLiteral("the data folder \"%1\"").arg(data))) << error.toStdString();
        const bool made = data == locked;
        // With /proc in use the wording for the existing folder is left open, and just the start
        // of the message, checked above, has to fit. The message for the folder that cannot be
        // made is checked either way.
        EXPECT_TRUE(made ? error.contains(QStringLiteral(" is read-only: ")) || !permissionsBind
                         : error.contains(QStringLiteral(" cannot be made in the folder \"%1\": ").arg(locked)))
            << error.toStdString();
    }
    // Gives the owner the write right back before dir removes its tree at the end of the test.
    QFile::setPermissions(dir.filePath("locked"),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// A damaged language file is named, and the installed English texts stand in.
TEST_F(FirstStartTest, ADamagedLanguageFileIsNamed)
{
    Quillmark first(host);
    QString error;
    ASSERT_TRUE(StartCore(first, &error));
    const QString english = first.folders.LanguagesFolder + "/English.lan";
    // Taken from a start with the undamaged file, as the text the damaged start has to show again.
    const QString startCaption = first.StartBtn.caption();
    ASSERT_FALSE(startCaption.isEmpty());
    QFile damaged(english);
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    // The length is given because the data holds zero bytes; without it QByteArray would stop at
    // the first of them. Opening with WriteOnly has already emptied the file, so nothing of the
    // old text remains.
    damaged.write(QByteArray("\x89PNG\r\n\x1a\n\0\0\0garbage", 18));
    damaged.close();

    // A host of its own, so that the count of messages below covers the damaged start alone.
    ScriptedHost again;
    Quillmark q(again);
    ASSERT_TRUE(StartCore(q, &error)) << error.toStdString();
    ASSERT_EQ(again.messages.size(), 1u);
    EXPECT_EQ(again.messages[0].kind, MessageKind::Warning);
    EXPECT_TRUE(again.messages[0].text.contains(QStringLiteral("\"%1\"").arg(english)))
        << again.messages[0].text.toStdString();
    EXPECT_EQ(q.StartBtn.caption(), startCaption) << "the installed English texts";
}

// A start of the command line leaves out the font lists and the codec list and
// leaves the settings file as it is; the rest of the state is the same as the
// window's start.
TEST_F(FirstStartTest, AStartWithoutSomePartsLeavesOnlyThemOut)
{
    Quillmark window(host);
    QString error;
    ASSERT_TRUE(StartCore(window, &error)) << error.toStdString();
    QFile settings(window.folders.settingsFile());
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    // The whole content is kept, not just the start count, so that any write by the second start
    // would be noticed.
    const QByteArray settingsBefore = settings.readAll();
    settings.close();

    Quillmark command(host);
    // The options left out here keep their defaults. The folders are those of the window's start,
    // so both states are read from the same files.
    ASSERT_TRUE(StartCore(command, &error, {.fonts = false, .codecList = false, .writeSettings = false}))
        << error.toStdString();
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    EXPECT_EQ(settings.readAll(), settingsBefore);
    EXPECT_EQ(command.Starts, window.Starts) << "not counted as a start";
    EXPECT_EQ(command.FontsBox.count(), 0);
    EXPECT_TRUE(command.CodecEncoders.isEmpty());
    EXPECT_GE(window.FontsBox.count(), 18);
    EXPECT_FALSE(window.CodecEncoders.isEmpty());
    // The font and codec controls are not among these names, because their lists differ on
    // purpose. Comparing valueText() covers bars, boxes and lists alike.
    for (const char* name : {"CBEx4", "FontSizeBar", "MaskBox", "CanvasSizeBar", "ColorSchemeBox", "VidBar"}) {
        SCOPED_TRACE(name);
        const Control* a = window.findControl(QLatin1String(name));
        const Control* b = command.findControl(QLatin1String(name));
        // Stops before a null pointer is used, should a control have been renamed.
        ASSERT_TRUE(a && b);
        EXPECT_EQ(a->valueText(), b->valueText());
    }
    EXPECT_TRUE(command.StartupFinished);
}

} // namespace
} // namespace qm::test
