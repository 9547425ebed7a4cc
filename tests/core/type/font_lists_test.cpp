/*
 * Checks how the font boxes are filled and how the selected fonts, size and style flags follow the
 * controls. The fixture marks start-up as finished, because until then the controls leave the
 * drawing state alone. A change in FontsBox reduces the selection to that one font, and the add
 * button appends entries from FontsSelBox. ChooseWordFont then draws a font index from the
 * selection, so an entry listed twice comes up twice as often.
 */
#include "core/type/font_choice.h"
#include "core/type/font_lists.h"
#include "support/quillmark_fixture.h"

#include <QDir>
#include <QFontDatabase>

#include <map>

namespace qm::test {
namespace {

// Own names match without regard to case and keep the spelling of the available list: "Andika"
// lets "andika" through. "Caladea" is not available and so is not added. ARIAL and Verdana are not
// among the own names, so they pass as built-in ones.
TEST(KeptFontFamilies, KeepsBuiltInAndOwnNamesUnlessSystemFontsAreLoaded)
{
    const QStringList available = {"Hack", "ARIAL", "andika", "Zapfino", "Verdana", "DejaVu Sans Mono"};
    const QSet<QString> own = {"Andika", "Caladea"};
    EXPECT_EQ(KeptFontFamilies(available, own, false), (QStringList{"andika", "ARIAL", "Verdana"}));
    EXPECT_EQ(KeptFontFamilies(available, own, true),
              (QStringList{"andika", "ARIAL", "DejaVu Sans Mono", "Hack", "Verdana", "Zapfino"}));
}

class FontListTest : public QuillmarkFixture {
protected:
    void SetUp() override
    {
        QuillmarkFixture::SetUp();
        q().StartupFinished = true;
    }

    // Needs at least one entry, since the first is read unconditionally. That one has to go
    // through FontsBox before the others are added, because a change there discards the selection
    // made so far.
    void selectFonts(std::initializer_list<int> entries)
    {
        q().FontsBox.setItemIndex(*entries.begin());
        for (auto it = entries.begin() + 1; it != entries.end(); ++it) {
            q().FontsSelBox.setItemIndex(*it);
            q().AddFontBtn.click();
        }
    }
};

TEST_F(FontListTest, ListsTheProgramsOwnFontsSorted)
{
    const QStringList& fonts = q().FontsBox.items();
    EXPECT_GE(fonts.size(), 18);
    EXPECT_EQ(q().FontsSelBox.items(), fonts);
    for (const char* family : {"Andika", "Lato", "Tuffy"})
        EXPECT_TRUE(fonts.contains(QString::fromLatin1(family))) << family;
    // Installed system fonts that are neither built in nor in the fonts folder
    // are left out; Hack is such a font (scripts/setup installs fonts-hack).
    ASSERT_TRUE(QFontDatabase::families().contains(QStringLiteral("Hack")))
        << "the font Hack is not installed; scripts/setup installs it (Debian package fonts-hack)";
    EXPECT_FALSE(fonts.contains(QStringLiteral("Hack")));
    QStringList sorted = fonts;
    std::sort(sorted.begin(), sorted.end(),
              [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    EXPECT_EQ(fonts, sorted);
    EXPECT_EQ(q().FontFiles.size(), q().FontFileIds.size());
    // After loading, the selection holds just the main font.
    EXPECT_EQ(q().SelFontsList.items(), QStringList{q().FontsBox.text()});
}

TEST_F(FontListTest, SystemFontsStayWhenAskedFor)
{
    ReleaseFonts(q());
    q().CBSysfonts.setCheckedSilently(true);
    LoadFontLists(q());
    // Every family the font database knows, each once.
    const QStringList families = QFontDatabase::families();
    const QSet<QString> expected(families.begin(), families.end());
    const QStringList& listed = q().FontsBox.items();
    EXPECT_EQ(QSet<QString>(listed.begin(), listed.end()), expected);
    // The sets hide repeats, so the equal sizes are what rule out a family listed twice.
    EXPECT_EQ(listed.size(), expected.size());
}

TEST_F(FontListTest, AChangeOfTheMainFontLeavesItAlone)
{
    selectFonts({2, 3, 4});
    EXPECT_EQ(q().SelFontsList.count(), 3);
    q().FontsBox.setItemIndex(5);
    EXPECT_EQ(q().SelFontsList.items(), QStringList{q().FontsBox.item(5)});
    EXPECT_EQ(q().SelIndexList.items(), QStringList{"5"});
    // With one entry left in the selection every draw has to give 5; an entry surviving from 2, 3,
    // 4 would show up within the 20 draws.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(ChooseWordFont(q()), 5);
    EXPECT_EQ(FontNameAt(q(), 5), q().FontsBox.item(5));
    // The count is one past the last valid index and yields an empty name.
    EXPECT_TRUE(FontNameAt(q(), q().FontsBox.count()).isEmpty());
}

TEST_F(FontListTest, WordsTakeEachSelectedFontInProportion)
{
    selectFonts({1, 2, 2}); // font 2 stands twice
    std::map<int, int> counts;
    for (int i = 0; i < 3000; ++i)
        ++counts[ChooseWordFont(q())];
    // Stops here if a font was never drawn, as counts[1] would otherwise insert a zero and be the
    // divisor. Of 3000 draws about 1000 fall on font 1 and 2000 on font 2; the tolerance admits
    // ratios from 1.65 to 2.35.
    ASSERT_EQ(counts.size(), 2u);
    EXPECT_NEAR(counts[2] / double(counts[1]), 2.0, 0.35);
}

TEST_F(FontListTest, DeletingNeverEmptiesTheList)
{
    selectFonts({1, 2});
    q().SelFontsList.setItemIndex(0);
    q().DelFontBtn.click();
    EXPECT_EQ(q().SelIndexList.items(), QStringList{"2"});
    // Entry 2 is now the sole one, and deleting it is refused.
    q().SelFontsList.setItemIndex(0);
    q().DelFontBtn.click();
    EXPECT_EQ(q().SelIndexList.items(), QStringList{"2"});
    q().AddAllFontsBtn.click();
    EXPECT_EQ(q().SelIndexList.count(), q().FontsSelBox.count());
    q().DelAllFontsBtn.click();
    // Clearing falls back to index 1, which selectFonts set in FontsBox, although that entry was
    // deleted from the selection above.
    EXPECT_EQ(q().SelIndexList.items(), QStringList{"1"});
}

TEST_F(FontListTest, SizeButtonsStopAtTheEndsOfTheList)
{
    q().FontSizeBox.setItemIndex(q().FontSizeBox.count() - 1);
    q().IncBtn.click();
    EXPECT_EQ(q().FontSizeBox.text(), QStringLiteral("1000"));
    EXPECT_EQ(q().BaseFontSize, 1000);
    q().FontSizeBox.setItemIndex(0);
    q().DecBtn.click();
    EXPECT_EQ(q().BaseFontSize, 12);
    q().IncBtn.click();
    EXPECT_EQ(q().BaseFontSize, 14);
    q().BoldBtn.setChecked(true);
    q().ItalicBtn.setChecked(true);
    q().AliasBtn.setChecked(false);
    EXPECT_EQ(q().BoldFlag, 1);
    EXPECT_EQ(q().ItalicFlag, 1);
    EXPECT_FALSE(q().AntialiasFlag);
}

TEST_F(FontListTest, ControlsDoNothingBeforeStartUpHasFinished)
{
    q().StartupFinished = false;
    q().BoldBtn.setChecked(true);
    q().FontSizeBox.setItemIndex(0);
    EXPECT_EQ(q().BoldFlag, 0);
    // The box already shows the first size, 12, but the field keeps its earlier value.
    EXPECT_NE(q().BaseFontSize, 12);
    SetFontSize(q(), nullptr); // start-up and project loading take every value
    EXPECT_EQ(q().BoldFlag, 1);
    EXPECT_EQ(q().BaseFontSize, 12);
}

TEST_F(FontListTest, RandomFontComesFromTheFirstEighteen)
{
    q().RandomFontBox.setChecked(true);
    for (int i = 0; i < 300; ++i) {
        SelectRandomFont(q());
        ASSERT_LT(q().FontsBox.itemIndex(), 18);
        ASSERT_EQ(q().SelFontsList.items(), QStringList{q().FontsBox.text()});
    }
    q().RandomFontBox.setChecked(false);
    // The list has at least 18 entries, so the last index is 17 or more; without the random option
    // it must stay as set.
    const int last = q().FontsBox.count() - 1;
    q().FontsBox.setItemIndex(last);
    SelectRandomFont(q());
    EXPECT_EQ(q().FontsBox.itemIndex(), last);
}

} // namespace
} // namespace qm::test
