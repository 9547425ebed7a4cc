/*
 * Checks what the sliders, the unit box and the background swatch leave in the labels, the random
 * angle box and the preview panels. Each test sets controls on q() and reads the dependent ones
 * back. Apart from the paper sizes and the choice of no mask, no update function is called: moving
 * a slider must itself bring the rest up to date. Expected labels take their words from the
 * language table by number, so only the values after them are fixed here.
 */
#include "core/mask/mask_library.h"
#include "core/mask/paper_sizes.h"
#include "support/quillmark_fixture.h"

namespace qm::test {
namespace {

using SizeShapeTest = QuillmarkFixture;

TEST_F(SizeShapeTest, PaperLabelsFollowPositionAndUnit)
{
    // The same position means another paper in each unit: 8 is Double E in inches and 2A0 in
    // centimetres.
    const struct {
        int unit; // CBMetric entry
        int position;
        const char* canvas;
        const char* size;
    } kCases[] = {
        {1, 8, ": Double E", ": 44 x 68 inch (Double E)"},
        {1, 1, ": Quarter A", ": 4.25 x 5.5 inch (Quarter A)"},
        {0, 3, ": A4", ": 21 x 29.7 cm (A4)"},
        {0, 8, ": 2A0", ": 118.9 x 168.2 cm (2A0)"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.size);
        q().CBMetric.setItemIndex(c.unit);
        q().CanvasSizeBar.setPosition(c.position);
        SizeShapeChange(q(), nullptr);
        EXPECT_EQ(q().CanvasSizeLbl.text(), q().lang.interface(10) + QString::fromUtf8(c.canvas));
        EXPECT_EQ(q().SizeLbl.text(), q().lang.interface(213) + QString::fromUtf8(c.size));
    }
}

TEST_F(SizeShapeTest, SliderLabelsShowTheirValues)
{
    q().AmountBar.setPosition(120);
    // The label shows a factor, not the position: 25 reads 1.25x.
    q().FontSizeBar.setPosition(25);
    q().WordAngleBar.setPosition(45);
    q().DensityBar.setPosition(70);
    EXPECT_EQ(q().AmountLbl.text(), q().lang.interface(7) + QStringLiteral(": 120"));
    EXPECT_EQ(q().FontSizeLbl.text(), q().lang.interface(14) + QStringLiteral(": 1.25x"));
    EXPECT_EQ(q().WordAngleLbl.text(), q().lang.interface(92) + QStringLiteral(": 45°"));
    EXPECT_EQ(q().DensityLbl.text(), q().lang.interface(15) + QStringLiteral(": 70%"));
    // The name of the chosen range is found in the language table at 69 plus the bar's position,
    // so those entries must stay in the bar's order.
    EXPECT_EQ(q().SizeRangeLbl.text(),
              q().lang.interface(69) + QStringLiteral(": ") + q().lang.interface(69 + q().SizeRangeBar.position()));
}

TEST_F(SizeShapeTest, SmallWordAnglesSwitchRandomAngleOff)
{
    q().WordAngleBar.setPosition(30);
    q().RandomAngleBox.setChecked(true);
    // 9 is the largest angle that switches the box off and 10 the smallest that allows it. Going
    // back to 10 only enables the box; the tick lost at 9 does not return.
    q().WordAngleBar.setPosition(9);
    EXPECT_FALSE(q().RandomAngleBox.checked());
    EXPECT_FALSE(q().RandomAngleBox.enabled());
    q().WordAngleBar.setPosition(10);
    EXPECT_TRUE(q().RandomAngleBox.enabled());
    EXPECT_FALSE(q().RandomAngleBox.checked());
}

TEST_F(SizeShapeTest, PreviewPanelsTakeTheBackgroundSwatchColour)
{
    q().BackShape.setColour(0x123456);
    // Moving any slider by one step is enough to carry the swatch's colour to the panels.
    q().AmountBar.setPosition(q().AmountBar.position() + 1);
    EXPECT_EQ(q().Panel12.colour(), 0x123456u);
    EXPECT_EQ(q().SchemePanel.colour(), 0x123456u);
    // Choosing no mask stops before the panels.
    q().BackShape.setColour(0x654321);
    // The swatch now differs from the panels, so the old colour read below proves that they were
    // not touched.
    SelectAndApplyMask(q(), 0);
    EXPECT_EQ(q().Panel12.colour(), 0x123456u);
}

} // namespace
} // namespace qm::test
