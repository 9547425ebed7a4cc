// What start-up prepares for a generation run: masks, palettes, colour
// variation, fonts and personal colours.

#include "core/colour/word_colour.h"
#include "support/quillmark_fixture.h"

#include <set>

namespace qm::test {
namespace {

using StartListsTest = QuillmarkFixture;

TEST_F(StartListsTest, StartUpPreparesEverythingARunNeeds)
{
    EXPECT_EQ(q().MaskBox.count(), q().MaskCount + 1);
    EXPECT_EQ(q().MaskIndex, 0);
    // The next check needs at least two palettes: with exactly two, only entry 0 is below count -
    // 1.
    ASSERT_GE(q().GifColorBox.count(), 2);
    EXPECT_LT(q().GifColorBox.itemIndex(), q().GifColorBox.count() - 1); // never the last palette
    EXPECT_GT(q().PaletteCount, 0);
    // White closes the palette at count + 1 and black at count + 2, so this position is the black
    // entry that the panel shows.
    EXPECT_EQ(q().BackColorBar.position(), q().PaletteCount + 2); // black at start
    EXPECT_EQ(q().BackPanel.colour(), 0x000000u);
    EXPECT_EQ(q().VariationHues[1], q().HSVBox.hue());
    EXPECT_EQ(q().PaletteImg.image().size(), QSize(113, 22));
    EXPECT_EQ(q().FontsBox.itemIndex(), 0);
    EXPECT_EQ(q().SelFontsList.count(), 1);
    EXPECT_EQ(q().BaseFontSize, 56);
    EXPECT_TRUE(q().AntialiasFlag);
    EXPECT_EQ(q().CustomImg24.image().size(), QSize(231, 21));
    EXPECT_NE(q().PersonalColours[1], q().PersonalColours[2]);
    EXPECT_FALSE(q().SizeLbl.text().isEmpty());
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(StartListsTest, AStartedProgramColoursWordsFromItsPalette)
{
    // Takes entries 1 to PaletteCount. Entry 0 and the closing white and black stay outside, so a
    // word drawn in one of those fails the test, unless the palette holds the same colour itself.
    std::set<std::uint32_t> palette(q().PaletteColours.begin() + 1, q().PaletteColours.begin() + 1 + q().PaletteCount);
    for (int n = 1; n <= 50; ++n)
        ASSERT_TRUE(palette.count(ChooseWordColour(q(), n)));
}

} // namespace
} // namespace qm::test
