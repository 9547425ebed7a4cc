/*
 * Checks the language menu and what a change of language does to the main window. Menu tests fill
 * a private folder with small files, while the tests that compare captions read the installed
 * English and German files. BuildLanguageMenu turns the folder into numbered items, and
 * ReloadLanguage takes such an item's position, moves the check mark and loads its texts. Other
 * tests call ReadLanguageFile directly, after setting the folder and LanguageName it depends on.
 */
#include "core/lang/language_file.h"
#include "core/lang/language_menu.h"
#include "core/state/quillmark.h"
#include "support/quillmark_fixture.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace qm {
namespace {

const QString kInstalledLanguages = QStringLiteral(QUILLMARK_RESOURCE_DIR "/languages");

class LanguageMenuTest : public test::QuillmarkFixture {
protected:
    // A private languages folder holding the given files.
    void makeFolder(const QStringList& files)
    {
        const QString folder = path(QStringLiteral("Languages"));
        // A fatal failure here leaves only this helper, not the calling test, so LanguagesFolder
        // would keep its former value.
        ASSERT_TRUE(QDir().mkpath(folder));
        for (const QString& f : files)
            writeFile(QStringLiteral("Languages/") + f, QByteArrayLiteral("[interface]\r\n1=Go\r\n"));
        q().folders.LanguagesFolder = folder;
    }

    // The installed English and German files, read as at start-up in English.
    void useInstalledLanguages()
    {
        // The order matters: the folder and the name decide which file is read, and the hints are
        // applied from the texts that reading has loaded.
        q().folders.LanguagesFolder = kInstalledLanguages;
        q().LanguageName = QStringLiteral("English");
        ReadLanguageFile(q());
        ApplyMainHints(q());
    }

    int positionOf(const std::vector<LanguageMenuItem>& menu, const QString& name)
    {
        // Gives -1 for a name that is not in the menu, a position ReloadLanguage refuses.
        for (size_t i = 0; i < menu.size(); ++i)
            if (menu[i].name == name)
                return static_cast<int>(i);
        return -1;
    }
};

TEST_F(LanguageMenuTest, SingleGermanFileGivesOneNumberedItem)
{
    makeFolder({QStringLiteral("Deutsch.lan")});
    q().LanguageName = QStringLiteral("Deutsch");
    std::vector<LanguageMenuItem> menu = BuildLanguageMenu(q());
    ASSERT_EQ(menu.size(), 1u);
    EXPECT_EQ(menu[0].caption, "1.  Deutsch");
    EXPECT_EQ(menu[0].name, "Deutsch");
    EXPECT_TRUE(menu[0].checked);

    // Only the case differs from the file name. The item is still listed, since the folder decides
    // that, but it loses its check mark.
    q().LanguageName = QStringLiteral("deutsch");
    menu = BuildLanguageMenu(q());
    ASSERT_EQ(menu.size(), 1u);
    EXPECT_FALSE(menu[0].checked) << "the name must match with its case";
}

TEST_F(LanguageMenuTest, ListsOnlyLanguageFilesInNameOrder)
{
    // The names are given out of order to show the sorting. "notes.txt" and "backup.lan.old" must
    // drop out because ".lan" is not at their end.
    makeFolder({QStringLiteral("Zulu.lan"), QStringLiteral("English.lan"), QStringLiteral("notes.txt"),
                QStringLiteral("Deutsch.lan"), QStringLiteral("backup.lan.old")});
    // A folder whose name ends in ".lan" must not become a menu item, so three items remain.
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("Languages/Folder.lan"))));
    q().LanguageName = QStringLiteral("English");
    const std::vector<LanguageMenuItem> menu = BuildLanguageMenu(q());
    ASSERT_EQ(menu.size(), 3u);
    EXPECT_EQ(menu[0].caption, "1.  Deutsch");
    EXPECT_EQ(menu[1].caption, "2.  English");
    EXPECT_EQ(menu[2].caption, "3.  Zulu");
    EXPECT_FALSE(menu[0].checked);
    EXPECT_TRUE(menu[1].checked);
    EXPECT_FALSE(menu[2].checked);
}

TEST_F(LanguageMenuTest, MissingFolderGivesAnEmptyMenu)
{
    q().folders.LanguagesFolder = path(QStringLiteral("nowhere"));
    EXPECT_TRUE(BuildLanguageMenu(q()).empty());
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(LanguageMenuTest, ChangingTheLanguageSetsCaptionsAndResetsTheSizingLists)
{
    useInstalledLanguages();
    EXPECT_EQ(q().NoMaskLbl.text(), "No mask");
    // These positions differ from the ones expected after the change (1, 4 and 1), so a list that
    // was not reset would be noticed.
    q().SizeEngineBox.setItemIndex(7);
    q().QualityBox.setItemIndex(0);
    q().OptimBox.setItemIndex(2);
    // Starts as true so that the check below also fails if the handler never runs.
    bool finishedDuringChange = true;
    q().SizeEngineBox.onChange = [&](Control*) { finishedDuringChange = q().StartupFinished; };

    std::vector<LanguageMenuItem> menu = BuildLanguageMenu(q());
    const int german = positionOf(menu, QStringLiteral("Deutsch"));
    ASSERT_GE(german, 0);
    // The menu is changed in place: the check mark moves to the German item, and the same vector
    // serves again for the way back to English.
    ASSERT_TRUE(ReloadLanguage(q(), menu, german));

    EXPECT_EQ(q().LanguageName, "Deutsch");
    for (size_t i = 0; i < menu.size(); ++i)
        EXPECT_EQ(menu[i].checked, static_cast<int>(i) == german);
    EXPECT_EQ(q().NoMaskLbl.text(), QString::fromUtf8("Keine Maske"));
    EXPECT_EQ(q().BoldBtn.caption(), " Fett ");
    EXPECT_EQ(q().RBMask2.caption(), " Maske  2");
    EXPECT_EQ(q().StatusPanel.text(), " Bereit");
    // Nine entries are the eight size curves, 0 to 7, and the random sizes at 8. Entry 1 is the
    // steep rank curve in both languages.
    EXPECT_EQ(q().SizeEngineBox.count(), 9);
    EXPECT_EQ(q().SizeEngineBox.itemIndex(), 1);
    EXPECT_EQ(q().SizeEngineBox.text(), "Steil nach Rang");
    EXPECT_EQ(q().QualityBox.itemIndex(), 4);
    EXPECT_EQ(q().QualityBox.text(), "Am besten");
    EXPECT_EQ(q().OptimBox.itemIndex(), 1);
    EXPECT_EQ(q().OptimBox.text(), QString::fromUtf8("Nur Wortfläche"));
    EXPECT_EQ(q().StartBtn.hint(), "Ein Tagloom aus dem aktuellen Text erstellen");
    EXPECT_FALSE(finishedDuringChange) << "handlers run while start-up counts as unfinished";
    EXPECT_TRUE(q().StartupFinished);
    EXPECT_TRUE(host.messages.empty());

    ASSERT_TRUE(ReloadLanguage(q(), menu, positionOf(menu, QStringLiteral("English"))));
    EXPECT_EQ(q().NoMaskLbl.text(), "No mask");
    EXPECT_EQ(q().SizeEngineBox.text(), "Steep rank");
    EXPECT_EQ(q().QualityBox.text(), "Best");
}

TEST_F(LanguageMenuTest, PositionOutsideTheMenuChangesNothing)
{
    useInstalledLanguages();
    std::vector<LanguageMenuItem> menu = BuildLanguageMenu(q());
    // A copy, because ReloadLanguage receives the menu itself and could alter its check marks.
    const std::vector<LanguageMenuItem> before = menu;
    // The two positions just outside the valid range, one at each end.
    for (int position : {-1, static_cast<int>(menu.size())}) {
        EXPECT_FALSE(ReloadLanguage(q(), menu, position));
        EXPECT_EQ(q().LanguageName, "English");
        EXPECT_EQ(q().NoMaskLbl.text(), "No mask");
        for (size_t i = 0; i < menu.size(); ++i)
            EXPECT_EQ(menu[i].checked, before[i].checked);
    }
}

TEST_F(LanguageMenuTest, MissingLanguageFileGivesEmptyTextsAndNoError)
{
    useInstalledLanguages();
    // No installed file has this name, so the English texts loaded just before must be emptied
    // rather than left standing.
    q().LanguageName = QStringLiteral("Klingon");
    ReadLanguageFile(q());
    ApplyMainHints(q());
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(q().lang.interface(1), "");
    EXPECT_EQ(q().lang.messages(47), "");
    EXPECT_EQ(q().lang.dialogText(1), "");
    EXPECT_EQ(q().StartBtn.caption(), "");
    EXPECT_EQ(q().StartBtn.hint(), "");
    EXPECT_EQ(q().NoMaskLbl.text(), "");
    EXPECT_EQ(q().SizeEngineBox.count(), 9) << "the lists keep their shape with empty entries";
    EXPECT_EQ(q().QualityBox.count(), 6);
    EXPECT_EQ(q().OptimBox.count(), 3);
    // The lists are reset to their usual positions even though their entries are blank.
    EXPECT_EQ(q().QualityBox.itemIndex(), 4);
}

TEST_F(LanguageMenuTest, ALanguageChangeKeepsCaptionsThatShowWhatIsGoingOn)
{
    useInstalledLanguages();
    // Each flag set here gives one caption a meaning of its own: the exclusion file in use, the
    // stop button of a running job and the educational start button. Reading the German file may
    // translate the last two but must not put back their idle texts.
    q().ExclusionsActive = true;
    q().ExclPanel.setText(QStringLiteral("stopwords.txt"));
    q().SuperRunning = true;
    // Checking the box must switch the layout through its handler; the assertion below confirms
    // it, since the start button's caption depends on it.
    q().CBEducat.setChecked(true); // the educational layout
    ASSERT_TRUE(q().EducationalLayout);
    q().LanguageName = QStringLiteral("Deutsch");
    ReadLanguageFile(q());
    EXPECT_EQ(q().ExclPanel.text(), "stopwords.txt") << "an active exclusion list stays shown";
    EXPECT_EQ(q().SuperStartBtn.caption(), "Abbrechen") << "a running supersize job can still be stopped";
    EXPECT_EQ(q().StartBtn.caption(), "Mein Tagloom erstellen") << "the educational start button stays";

    q().ExclusionsActive = false;
    q().SuperRunning = false;
    q().CBEducat.setChecked(false);
    // The language stays the same; only the flags have changed, so the idle captions now appear.
    ReadLanguageFile(q());
    EXPECT_EQ(q().ExclPanel.text(), QString::fromUtf8(" Keine Ausschlüsse "));
    EXPECT_EQ(q().SuperStartBtn.caption(), "Start");
    EXPECT_EQ(q().StartBtn.caption(), "Start");
}

TEST_F(LanguageMenuTest, BoldAndItalicButtonsFitTheirCaptions)
{
    useInstalledLanguages();
    // The width is a fixed number of pixels per character of the caption, blanks included: " Bold"
    // has 5 characters at 13 each, 65 in all, and " Italic " has 8 at 8 each, 64.
    EXPECT_EQ(BoldBtnWidth(q().lang), 13 * 5) << "\" Bold\"";
    EXPECT_EQ(ItalicBtnWidth(q().lang), 8 * 8) << "\" Italic \"";
}

} // namespace
} // namespace qm
