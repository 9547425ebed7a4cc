/*
 * Checks how a word and the background get their colours. ChooseWordColour picks from the source
 * that is switched on, and the tests turn on several at once to settle which one wins: no colours
 * and picture mode go before the variation, and so does the scheme. Palette picks depend on the
 * table, the cursor and the background entry, which the tests set by hand. Variation picks depend
 * on hues that the HSV box and its sliders recompute when they are set, so tests read those hues
 * only afterwards.
 */
#include "core/colour/colour_variation.h"
#include "core/colour/word_colour.h"
#include "support/quillmark_fixture.h"

#include <set>

namespace qm::test {
namespace {

class WordColourTest : public QuillmarkFixture {
protected:
    // A palette of three colours: 1 red, 2 green, 3 blue, then white and black.
    void useThreeColourPalette()
    {
        // Fills the table directly, without a file or any handler, in the layout a loaded palette
        // has: colours from 1, white at count + 1, black at count + 2. BackgroundIndex is not
        // touched, so a test that depends on it sets it itself.
        q().PaletteCount = 3;
        q().PaletteColours[1] = 0x0000FF;
        q().PaletteColours[2] = 0x00FF00;
        q().PaletteColours[3] = 0xFF0000;
        q().PaletteColours[4] = 0xFFFFFF;
        q().PaletteColours[5] = 0x000000;
        q().PaletteCursor = 1;
    }
};

TEST_F(WordColourTest, SequentialPaletteStartsAtEntryOneAndCycles)
{
    useThreeColourPalette();
    q().CBRandColor.setChecked(true);
    std::vector<std::uint32_t> colours;
    for (int n = 1; n <= 5; ++n)
        colours.push_back(ChooseWordColour(q(), n));
    // After entry 3 the cursor goes back to 1, so the fourth word is red again and not the white
    // in entry 4.
    EXPECT_EQ(colours, (std::vector<std::uint32_t>{0x0000FF, 0x00FF00, 0xFF0000, 0x0000FF, 0x00FF00}));
}

TEST_F(WordColourTest, RandomPaletteNeverTakesTheBackgroundEntry)
{
    useThreeColourPalette();
    // Words in the background's own colour could not be seen, so green must never come up. With
    // 300 draws, both other colours are practically certain to appear.
    q().BackgroundIndex = 2;
    std::set<std::uint32_t> seen;
    for (int n = 1; n <= 300; ++n)
        seen.insert(ChooseWordColour(q(), n));
    EXPECT_EQ(seen, (std::set<std::uint32_t>{0x0000FF, 0xFF0000}));
}

TEST_F(WordColourTest, RandomPickEndsWhenNoOtherEntryExists)
{
    // With one colour, the only entry is also the background, so drawing again until another turns
    // up would never end. With none, entry 1 is already the closing white. Both cases must return
    // entry 1.
    for (int count : {0, 1}) {
        SCOPED_TRACE(count);
        q().PaletteCount = count;
        q().PaletteColours[1] = count == 1 ? 0x123456u : 0xFFFFFFu;
        q().BackgroundIndex = 1;
        EXPECT_EQ(ChooseWordColour(q(), 1), q().PaletteColours[1]);
    }
}

TEST_F(WordColourTest, NoColoursGivesBlackWordsAndAWhiteNewBackground)
{
    useThreeColourPalette();
    // Sequential palette and variation are both on, to show that the switch for no colours
    // overrides them.
    q().CBRandColor.setChecked(true);
    q().ColorBox.setChecked(true);
    q().CBNoCols.setChecked(true);
    EXPECT_EQ(ChooseWordColour(q(), 1), 0u);
    EXPECT_EQ(q().PaletteCursor, 1); // the cursor did not move
    q().BackShape.setColour(0x336699);
    ChooseBackgroundColour(q(), false);
    EXPECT_EQ(q().BackgroundColour, 0xFFFFFFu);
    // The flag is true for a redraw. The ordinary rule then applies, and as the variation is on,
    // it takes the colour of BackShape.
    ChooseBackgroundColour(q(), true); // a redraw keeps the rule without the white case
    EXPECT_EQ(q().BackgroundColour, 0x336699u);
}

TEST_F(WordColourTest, PictureModeGivesWhiteOnBlackOrBlackOnWhite)
{
    useThreeColourPalette();
    q().ColorBox.setChecked(true); // the picture colour wins over the variation
    q().PictureBox.setChecked(true);
    // The radio button names the background, and the words take the opposite: black background,
    // white words.
    q().RadioBlack.setChecked(true);
    EXPECT_EQ(ChooseWordColour(q(), 1), 0xFFFFFFu);
    ChooseBackgroundColour(q(), false);
    EXPECT_EQ(q().BackgroundColour, 0x000000u);
    q().RadioWhite.setChecked(true);
    EXPECT_EQ(ChooseWordColour(q(), 2), 0x000000u);
    ChooseBackgroundColour(q(), false);
    EXPECT_EQ(q().BackgroundColour, 0xFFFFFFu);
}

TEST_F(WordColourTest, BackgroundFollowsTheActiveColourSource)
{
    // Two different colours show which control was read: the palette takes its background from
    // BackPanel, the scheme from BackShape.
    q().BackShape.setColour(0x112233);
    q().BackPanel.setColour(0x445566);
    ChooseBackgroundColour(q(), false);
    EXPECT_EQ(q().BackgroundColour, 0x445566u);
    q().SchemeBox.setChecked(true);
    ChooseBackgroundColour(q(), false);
    EXPECT_EQ(q().BackgroundColour, 0x112233u);
}

TEST_F(WordColourTest, VariationWithoutRandomnessUsesTheExactHues)
{
    useThreeColourPalette();
    q().ColorBox.setChecked(true);
    q().HSVBox.setHsv(100, 70, 90);
    q().ColorsBar.setPosition(4);
    q().ColorDistanceBar.setPosition(25);
    // At 0 the hue, saturation and value are used unchanged, so each word must match one of the
    // four hues at exactly 70 and 90.
    q().RandomBar.setPosition(0);
    std::set<std::uint32_t> allowed;
    for (int k = 1; k <= 4; ++k)
        allowed.insert(HsvToRgb(q().VariationHues[std::size_t(k)], 70, 90));
    std::set<std::uint32_t> seen;
    for (int n = 1; n <= 200; ++n) {
        const std::uint32_t c = ChooseWordColour(q(), n);
        ASSERT_TRUE(allowed.count(c)) << std::hex << c;
        seen.insert(c);
    }
    // Equality also demands that every hue was drawn; with four hues, 200 words make a miss
    // practically impossible.
    EXPECT_EQ(seen, allowed);
}

TEST_F(WordColourTest, RandomnessStaysWithinTheSlider)
{
    q().ColorBox.setChecked(true);
    q().HSVBox.setHsv(200, 90, 90);
    // One colour leaves a single base hue to measure from, and 200 lies far enough from 0 that a
    // plain difference works without wrapping.
    q().ColorsBar.setPosition(1);
    q().RandomBar.setPosition(10);
    for (int n = 1; n <= 200; ++n) {
        const QColor c = ToQColor(ChooseWordColour(q(), n));
        // Hue 200 ± 9 degrees, value 90 ± 9 of 99.
        ASSERT_NEAR(c.hue(), 200, 12);
        // In integers this is 231 with a tolerance of 23 + 2 = 25. The extra 2, like the 12
        // degrees allowed for a hue shift of 9, leaves room for rounding in the conversion to RGB
        // and back.
        ASSERT_NEAR(c.value(), 90 * 255 / 99, 9 * 255 / 99 + 2);
    }
}

TEST_F(WordColourTest, SchemeColourWinsOverTheVariation)
{
    q().ColorBox.setChecked(true);
    // The ordinary setter would run the handler that unticks the variation, and the two could not
    // be on together.
    q().SchemeBox.setCheckedSilently(true); // both on, as a loaded project may leave them
    q().SchemeGroupCount = 1;
    // Entry i is a grey with i in every channel, for example 0x030303 for entry 3, so a multiple
    // of 0x010101 from 1 to 5 proves that the colour came from the one group.
    for (int i = 1; i <= 5; ++i)
        q().SchemeColours[std::size_t(i)] = 0x010101u * std::uint32_t(i);
    for (int n = 1; n <= 50; ++n) {
        const std::uint32_t c = ChooseWordColour(q(), n);
        ASSERT_TRUE(c >= 0x010101u && c <= 0x050505u && c % 0x010101u == 0) << std::hex << c;
    }
}

TEST_F(WordColourTest, MultipleSourcesWithoutPersonalColoursChangeNothing)
{
    useThreeColourPalette();
    // Word n looks up index n, so words 1 to 3 come from source texts 1 to 3.
    q().ChosenSources = {0, 1, 2, 3};
    q().rng.fixSeed(7);
    std::vector<std::uint32_t> plain;
    for (int n = 1; n <= 3; ++n)
        plain.push_back(ChooseWordColour(q(), n));
    q().CBDual.setChecked(true);
    // The same seed repeats the same draws, so a difference from the first run could only come
    // from the setting.
    q().rng.fixSeed(7);
    for (int n = 1; n <= 3; ++n)
        EXPECT_EQ(ChooseWordColour(q(), n), plain[std::size_t(n - 1)]);
    // With personal colours each word takes the colour of its source text.
    q().CustomBox2.setChecked(true);
    for (int n = 1; n <= 3; ++n)
        EXPECT_EQ(ChooseWordColour(q(), n), q().PaletteColours[std::size_t(n)]);
}

TEST_F(WordColourTest, VariationHuesAreSpreadAndNotReducedAt360)
{
    const struct {
        int baseHue;
        int first;
        int second;
    } kCases[] = {{350, 350, 2}, {348, 348, 360}};
    // Both cases step by 12 degrees. 350 + 12 = 362 is above 360 and becomes 2, while 348 + 12 =
    // 360 is kept as it is. The conversion to RGB wraps 360 to 0, so the colour is still right.
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.baseHue);
        q().ColorsBar.setPosition(2);
        q().ColorDistanceBar.setPosition(10);
        q().HSVBox.setHsv(c.baseHue, 80, 80);
        DefineColors(q());
        EXPECT_EQ(q().VariationHues[1], c.first);
        EXPECT_EQ(q().VariationHues[2], c.second);
    }
    EXPECT_EQ(HsvToRgb(360, 80, 80), HsvToRgb(0, 80, 80));
}

TEST_F(WordColourTest, DefineColorsPaintsThePreviewAndTheStrip)
{
    // DefineColors is not called here: setting the box and the bars has to repaint the preview,
    // the strip and the labels through their handlers.
    q().ColorBox.setChecked(true);
    q().HSVBox.setHsv(0, 99, 99);
    q().RandomBar.setPosition(8);
    q().ColorsBar.setPosition(3);
    const QImage& preview = q().PaletteImg.image();
    ASSERT_EQ(preview.size(), QSize(113, 22));
    EXPECT_EQ(preview.pixel(5, 3), ToArgb(HsvToRgb(0, 99, 99)));  // upper two thirds: the hue
    EXPECT_EQ(preview.pixel(5, 20), ToArgb(HsvToRgb(8, 99, 99))); // lower third: the hue + randomness
    EXPECT_EQ(q().EditImg.image().size(), QSize(120, 18));        // 40 pixels per colour
    EXPECT_TRUE(q().ColorsLbl.text().endsWith(QStringLiteral(": 3")));
    EXPECT_TRUE(q().RandomLbl.text().endsWith(QStringLiteral(":  2")));
    EXPECT_TRUE(q().ColorDistanceLbl.text().endsWith(QStringLiteral(": 10%")));
}

TEST_F(WordColourTest, VariationAndSchemeExcludeEachOther)
{
    q().ColorBox.setChecked(true);
    // Ticking either box runs a handler that unticks the other, checked in both directions.
    q().SchemeBox.setChecked(true);
    EXPECT_FALSE(q().ColorBox.checked());
    q().ColorBox.setChecked(true);
    EXPECT_FALSE(q().SchemeBox.checked());
}

TEST_F(WordColourTest, BackColorBarPicksTheBackgroundEntry)
{
    useThreeColourPalette();
    // The helper fills only the table, so the bar's end is set here to match it: 3 colours + 2 =
    // 5.
    q().BackColorBar.setMax(5);
    q().BackColorBar.setPosition(2);
    EXPECT_EQ(q().BackgroundIndex, 2);
    EXPECT_EQ(q().BackPanel.colour(), 0x00FF00u);
    // Entry 0 is not a palette colour but the button face, which the helper leaves in place.
    q().BackColorBar.setPosition(0);
    EXPECT_EQ(q().BackPanel.colour(), kButtonFaceColour);
}

TEST_F(WordColourTest, BackShapeTakesTheChosenColourUnlessCancelled)
{
    // One answer for each press: a colour, then an empty optional for a cancelled dialog, which
    // must leave the colour from the first press.
    host.colourAnswers = {0x204060u, std::nullopt};
    BackShapeMouseUp(q());
    EXPECT_EQ(q().BackShape.colour(), 0x204060u);
    EXPECT_EQ(q().Panel12.colour(), 0x204060u);
    EXPECT_EQ(q().SchemePanel.colour(), 0x204060u);
    BackShapeMouseUp(q());
    EXPECT_EQ(q().BackShape.colour(), 0x204060u);
}

} // namespace
} // namespace qm::test
