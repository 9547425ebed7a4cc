#include "core/colour/colour_state.h"
#include "core/colour/word_colour.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

TEST(HsvToRgb, ConvertsWrapsAndClamps)
{
    // RGB colour values: red in the low byte.
    const struct {
        int h, s, v;
        std::uint32_t rgb;
    } kCases[] = {
        {0, 99, 99, 0x0000FF},                          // pure red; 99 is the top of the scale
        {120, 99, 99, 0x00FF00},                        // green
        {240, 99, 99, 0xFF0000},                        // blue
        {360, 99, 99, 0x0000FF},                        // 360 wraps to 0
        {-10, 99, 99, 0x2C00FF},                        // -10 wraps to 350: blue round(17 / 99 * 255) = 44
        {60, 50, 99, 0x7EFFFF},                         // yellow at half saturation: blue round(49 / 99 * 255) = 126
        {200, 0, 50, 0x818181},                         // no saturation: grey round(50 / 99 * 255) = 129
        {200, 0, 99, 0xFFFFFF},  {30, 99, 0, 0x000000}, // no value: black
        {0, 150, 99, 0x0000FF},                         // saturation clamped to 99
        {0, 99, -5, 0x000000},                          // value clamped to 0
        {0, 99, 140, 0x0000FF},                         // value clamped to 99
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.h << ", " << c.s << ", " << c.v);
        EXPECT_EQ(HsvToRgb(c.h, c.s, c.v), c.rgb);
    }
}

TEST(ColourValues, ButtonFaceResolvesToALightGrey)
{
    const std::uint32_t face = ResolveSystemColour(kButtonFaceColour);
    EXPECT_EQ(face & 0xFF000000u, 0u);
    EXPECT_GT(ToQColor(kButtonFaceColour).lightness(), 200);
    EXPECT_EQ(ToArgb(0x0000FFu), 0xFFFF0000u); // red in the low byte becomes 0xAARRGGBB red
}

} // namespace
} // namespace qm
