/*
 * Checks how the colour page reacts to the user. The first test takes group tops and page heights
 * straight from the layout function, and the second reaches the same numbers by ticking the fold
 * boxes. The last test follows a drag in the HSV box from press to release, down to the variation
 * hues and the painted preview.
 */
#include "core/colour/colour_page.h"
#include "core/colour/colour_variation.h"
#include "core/colour/word_colour.h"
#include "support/quillmark_fixture.h"

namespace qm::test {
namespace {

TEST(ColourPageLayoutTest, FoldedGroupsShortenThePage)
{
    struct Case {
        bool variations, schemes;
        int schemeTop, height;
    };
    // Folding the variations lifts the scheme group by 330 (365 to 35) but shortens the page by
    // only 185 (535 to 350), so the height cannot be derived from the group top alone.
    const Case kCases[] = {
        {false, false, 365, 535},
        {false, true, 365, 395},
        {true, false, 35, 350},
        {true, true, 35, 220},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.variations << c.schemes);
        const ColourPageLayout layout = ColourPageLayoutFor(c.variations, c.schemes, 5);
        EXPECT_EQ(layout.schemeGroupTop, c.schemeTop);
        EXPECT_EQ(layout.pageHeight, c.height);
    }
}

using ColourPageTest = QuillmarkFixture;

TEST_F(ColourPageTest, RollingAGroupUpLaysOutThePageAfterStartUp)
{
    q().StartupFinished = false;
    q().GroupBox4Folded.setChecked(true);
    EXPECT_EQ(q().ColourPageHeight, 535) << "nothing moves before the window was shown";
    q().StartupFinished = true;
    // The layout reads both boxes, so the fold ticked before start-up finished counts now and
    // gives 220, the height with both groups folded.
    q().GroupBox7Folded.setChecked(true);
    EXPECT_EQ(q().ColourPageHeight, 220);
    q().GroupBox4Folded.setChecked(false);
    EXPECT_EQ(q().ColourPageHeight, 395);
    EXPECT_EQ(q().SchemeGroupTop, 365);
}

TEST_F(ColourPageTest, DraggingInTheHsvBoxFollowsTheMouseOnlyWhilePressed)
{
    // No randomness and a single colour, so pixel (0, 0) of the preview must show exactly the hue
    // under the mouse.
    q().RandomBar.setPosition(0);
    q().ColorsBar.setPosition(1);
    HSVBoxMouseMove(q(), 200, 50, 50);
    EXPECT_NE(q().HSVBox.hue(), 200) << "a move without a press changes nothing";
    HSVBoxMouseDown(q());
    HSVBoxMouseMove(q(), 200, 50, 50);
    EXPECT_EQ(q().HSVBox.hue(), 200);
    EXPECT_EQ(q().VariationHues[1], 200);
    EXPECT_EQ(q().PaletteImg.image().pixel(0, 0), ToArgb(HsvToRgb(200, 50, 50)));
    HSVBoxMouseMove(q(), 10, 60, 70);
    EXPECT_EQ(q().VariationHues[1], 10);
    HSVBoxMouseUp(q());
    HSVBoxMouseMove(q(), 90, 60, 70);
    EXPECT_EQ(q().VariationHues[1], 10);
}

} // namespace
} // namespace qm::test
