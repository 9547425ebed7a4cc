/*
 * Checks the switch between the normal and the educational layout and the links between the
 * controls of both. CBEducat enters and leaves the layout, which resets some normal controls to
 * fixed values and hides pages and commands. While the layout is shown, its sliders and palette
 * box pass their values on to the normal controls, and the tests read them there. Entering has to
 * come before moving a slider, since outside the layout the sliders tested here change nothing in
 * the normal controls.
 */
#include "core/edu/educational_layout.h"
#include "core/shell/activation.h"
#include "support/quillmark_fixture.h"

#include <set>

namespace qm::test {
namespace {

// Panel colours are compared without an alpha byte, unlike the QRgb values of an image.
constexpr quint32 kWhite = 0xFFFFFFu;
constexpr quint32 kBlack = 0x000000u;

using EducationalLayoutTest = QuillmarkFixture;

// The values a class always starts from: canvas size 2, font size entry 20
// (112 points), size method "Steepest rank".
void expectFixedValues(Quillmark& q)
{
    EXPECT_EQ(q.CanvasSizeBar.position(), 2);
    EXPECT_EQ(q.FontSizeBox.itemIndex(), 20);
    EXPECT_EQ(q.FontSizeBox.text(), "112");
    EXPECT_EQ(q.SizeEngineBox.itemIndex(), 0);
    // The slider position is the entry number of FontSizeBox itself, so both have to read 20.
    EXPECT_EQ(q.EduFontSizeBar.position(), 20);
}

TEST_F(EducationalLayoutTest, EnteringAndLeavingSetTheThreeValuesAndLeaveTheCaption)
{
    const QString caption = q().WindowCaption.text();
    // Values away from the fixed ones, set before entering and again before leaving; otherwise an
    // unchanged control would pass as a reset one.
    q().CanvasSizeBar.setPosition(5);
    q().FontSizeBox.setItemIndex(9);
    q().SizeEngineBox.setItemIndex(3);
    q().CBEducat.setChecked(true);
    ASSERT_TRUE(q().EducationalLayout);
    expectFixedValues(q());
    EXPECT_EQ(q().WindowCaption.text(), caption);
    EXPECT_EQ(q().StartBtn.caption(), q().lang.educational(2));
    EXPECT_EQ(EduStartButtonWidth(q()), 135);
    EXPECT_EQ(q().EduAmountBar.max(), 250);

    q().CanvasSizeBar.setPosition(7);
    q().FontSizeBox.setItemIndex(30);
    q().SizeEngineBox.setItemIndex(4);
    q().CBEducat.setChecked(false);
    ASSERT_FALSE(q().EducationalLayout);
    expectFixedValues(q());
    EXPECT_EQ(q().WindowCaption.text(), caption);
    EXPECT_EQ(q().StartBtn.caption(), q().lang.interface(1));
    EXPECT_EQ(EduStartButtonWidth(q()), 91);
}

TEST_F(EducationalLayoutTest, TheLayoutHidesTheTextPageTheVideoPageAndSixCommands)
{
    // The video page is left out of this list and handled on its own, because it has to be made
    // visible first.
    const std::vector<Control*> hidden = {
        &q().TabTekst,   &q().N1,        &q().Openexclusionlist1, &q().Newexclusionlist1, &q().Discardexclusionlist1,
        &q().Savevideo1, &q().SaveasPDF1};
    q().TabVideo.setVisible(true); // a run made a video
    q().CBEducat.setChecked(true);
    for (Control* c : hidden)
        EXPECT_FALSE(c->visible()) << c->name().toStdString();
    EXPECT_FALSE(q().TabVideo.visible());
    EXPECT_TRUE(q().EduTab.visible());
    q().CBEducat.setChecked(false);
    for (Control* c : hidden)
        EXPECT_TRUE(c->visible()) << c->name().toStdString();
    EXPECT_TRUE(q().TabVideo.visible());
    EXPECT_FALSE(q().EduTab.visible());
}

TEST_F(EducationalLayoutTest, EnteringClearsTheExtrasAndLeavingDoesNotBringThemBack)
{
    std::vector<CheckBox*> extras = {&q().RandomFontBox, &q().CustomBox,   &q().ColorBox,  &q().SchemeBox,
                                     &q().CBRandColor,   &q().CBRandAngle, &q().CBColorFX, &q().BendBox,
                                     &q().CBShuffle,     &q().PictureBox};
    // Ticked without running the change handlers, so that the boxes cannot influence one another
    // before the layout clears them.
    for (CheckBox* box : extras)
        box->setCheckedSilently(true);
    // Another case mode is chosen first, so that RadioBtn2 being checked afterwards is the work of
    // the layout.
    q().RadioBtn1.setChecked(true);
    q().CBEducat.setChecked(true);
    for (CheckBox* box : extras)
        EXPECT_FALSE(box->checked()) << box->name().toStdString();
    EXPECT_FALSE(q().URLBox.checked());
    EXPECT_TRUE(q().RadioBtn2.checked()) << "case mode \"No change\"";
    q().CBEducat.setChecked(false);
    for (CheckBox* box : extras)
        EXPECT_FALSE(box->checked()) << box->name().toStdString();
    EXPECT_TRUE(q().RadioBtn2.checked());
}

TEST_F(EducationalLayoutTest, DuringStartUpTheBoxOnlyAsksAndTheFirstActivationEnters)
{
    // While this flag is false, ticking the box does not enter the layout. FormActivate later
    // finds the box ticked and enters, fixed values included, as the canvas size of 2 shows.
    q().StartupFinished = false;
    q().CBEducat.setChecked(true);
    EXPECT_FALSE(q().EducationalLayout) << "the settings file sets the box during start-up";
    q().StartupFinished = true;
    ASSERT_TRUE(FormActivate(q()));
    EXPECT_TRUE(q().EducationalLayout);
    EXPECT_EQ(q().CanvasSizeBar.position(), 2);
}

TEST_F(EducationalLayoutTest, TheFiveSlidersSetTheNormalControls)
{
    q().CBEducat.setChecked(true);
    q().EduAmountBar.setPosition(140);
    q().EduFontSizeBar.setPosition(8);
    q().EduSizeRangeBar.setPosition(2);
    q().EduDensitybar.setPosition(90);
    q().EduWordAngleBar.setPosition(45);
    EXPECT_EQ(q().AmountBar.position(), 140);
    // The slider position is taken as the entry number, not as a size in points: position 8 gives
    // "28", position 34 gives "256".
    EXPECT_EQ(q().FontSizeBox.itemIndex(), 8);
    EXPECT_EQ(q().FontSizeBox.text(), "28") << "entries 8 to 34 are 28 to 256 points";
    EXPECT_EQ(q().SizeRangeBar.position(), 2);
    EXPECT_EQ(q().DensityBar.position(), 90);
    EXPECT_EQ(q().WordAngleBar.position(), 45);
    q().EduFontSizeBar.setPosition(34);
    EXPECT_EQ(q().FontSizeBox.text(), "256");
}

TEST_F(EducationalLayoutTest, OutsideTheLayoutTheSlidersLeaveTheNormalControlsAlone)
{
    // A project loaded in the normal layout keeps its own amount and density.
    q().AmountBar.setPosition(60);
    q().DensityBar.setPosition(40);
    q().EduAmountBar.setPosition(200);
    q().EduDensitybar.setPosition(95);
    EXPECT_EQ(q().AmountBar.position(), 60);
    EXPECT_EQ(q().DensityBar.position(), 40);
}

TEST_F(EducationalLayoutTest, OwnWordsTakeShortWordsAndFixTheSizeDifference)
{
    // 5 differs from both results below: ticking gives 1, and unticking gives 3 rather than the 5
    // from before. The layout itself is not entered here, so the box works without it.
    q().WordCutBar.setPosition(5);
    q().CBUseEduText.setChecked(true);
    EXPECT_EQ(q().WordCutBar.position(), 1);
    EXPECT_FALSE(q().EduSizeRangeBar.enabled());
    q().CBUseEduText.setChecked(false);
    EXPECT_EQ(q().WordCutBar.position(), 3);
    EXPECT_TRUE(q().EduSizeRangeBar.enabled());
}

TEST_F(EducationalLayoutTest, ANewPaletteKeepsAWhiteBackgroundAndTurnsAnyOtherBlack)
{
    q().CBEducat.setChecked(true);
    // Three palettes are the least this test needs, as it moves between the entries 0, 1 and 2.
    ASSERT_GE(q().GifColorEduBox.count(), 3);
    EXPECT_EQ(q().GifColorEduBox.items(), q().PaletteNames);
    // Equal ranges let one position mean the same background in both bars.
    EXPECT_EQ(q().BackColorEduBar.max(), q().BackColorBar.max());

    // The palette's white entry, then another palette: white stays.
    q().BackColorEduBar.setPosition(q().BackColorEduBar.max() - 1);
    // White sits at max - 1 and black at max, while position 1 is a colour of the palette itself.
    EXPECT_EQ(q().BackPanel.colour(), kWhite);
    EXPECT_EQ(q().BackEduPanel.colour(), kWhite);
    // Picks an entry that surely differs from the current one (1 goes to 2, anything else to 1),
    // so the palette really changes.
    q().GifColorEduBox.setItemIndex(q().GifColorEduBox.itemIndex() == 1 ? 2 : 1);
    EXPECT_EQ(q().GifColorBox.itemIndex(), q().GifColorEduBox.itemIndex());
    EXPECT_EQ(q().BackColorEduBar.position(), q().BackColorEduBar.max() - 1);
    EXPECT_EQ(q().BackPanel.colour(), kWhite);
    EXPECT_EQ(q().BackEduPanel.colour(), kWhite);

    // A colour of the palette as background, then another palette: black.
    q().BackColorEduBar.setPosition(1);
    EXPECT_EQ(q().BackColorBar.position(), 1);
    const quint32 first = q().BackPanel.colour();
    // Without these two checks, a first colour that happened to be black or white would make the
    // turn to black below prove nothing.
    EXPECT_NE(first, kWhite);
    EXPECT_NE(first, kBlack);
    EXPECT_EQ(q().BackEduPanel.colour(), first);
    // Entry 0 is always a change here, because the step above left the box at 1 or 2.
    q().GifColorEduBox.setItemIndex(0);
    EXPECT_EQ(q().BackColorEduBar.position(), q().BackColorEduBar.max());
    EXPECT_EQ(q().BackPanel.colour(), kBlack);
    EXPECT_EQ(q().BackEduPanel.colour(), kBlack);
    EXPECT_EQ(q().PaletteEduImg32.image(), q().PaletteImg32.image()) << "the strip is copied";
}

TEST_F(EducationalLayoutTest, WithTheBoxTickedButTheLayoutNotYetShownAPaletteStillSetsTheBackground)
{
    // The silent tick leaves the box checked with the layout not entered, a state in which a new
    // palette must still turn a coloured background black.
    q().CBEducat.setCheckedSilently(true);
    ASSERT_FALSE(q().EducationalLayout);
    q().BackColorBar.setPosition(1);
    ASSERT_NE(q().BackPanel.colour(), kWhite);
    q().GifColorBox.setItemIndex(q().GifColorBox.itemIndex() == 1 ? 2 : 1);
    EXPECT_EQ(q().BackColorBar.position(), q().BackColorBar.max());
    EXPECT_EQ(q().BackPanel.colour(), kBlack);
}

TEST_F(EducationalLayoutTest, EnteringPicksARandomPaletteButNeverTheLast)
{
    std::set<int> seen;
    for (int k = 0; k < 40; ++k) {
        q().CBEducat.setChecked(true);
        const int n = q().GifColorEduBox.count();
        ASSERT_GE(n, 3);
        // With n palettes the entries run from 0 to n - 1, so a random pick may reach n - 2 at
        // most.
        EXPECT_LT(q().GifColorEduBox.itemIndex(), n - 1);
        EXPECT_GE(q().GifColorEduBox.itemIndex(), 0);
        seen.insert(q().GifColorEduBox.itemIndex());
        q().CBEducat.setChecked(false);
    }
    // At least four different entries must turn up in 40 rounds. As the last palette is never
    // picked, this needs five palettes or more.
    EXPECT_GT(seen.size(), 3u);
}

TEST_F(EducationalLayoutTest, TheOwnWordsGridGetsItsHeadsAndRowNumbers)
{
    q().CBEducat.setChecked(true);
    const Grid& g = q().EduStringGrid;
    // One head row and 50 rows for words, so the number in column 0 equals the row index.
    ASSERT_EQ(g.rowCount(), 51);
    EXPECT_EQ(g.cell(0, 0), "no.");
    EXPECT_EQ(g.cell(1, 0), q().lang.educational(6));
    EXPECT_EQ(g.cell(2, 0), q().lang.educational(4));
    EXPECT_EQ(g.cell(0, 1), "1");
    EXPECT_EQ(g.cell(0, 50), "50");
}

} // namespace
} // namespace qm::test
