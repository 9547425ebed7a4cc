#include "core/colour/colour_scheme.h"
#include "core/colour/word_colour.h"
#include "support/quillmark_fixture.h"

#include <array>
#include <set>

namespace qm::test {
namespace {

std::uint32_t rgb(int r, int g, int b)
{
    return std::uint32_t(r) | (std::uint32_t(g) << 8) | (std::uint32_t(b) << 16);
}

TEST(SchemeCurveTest, HueRemappingFollowsThePolynomial)
{
    const std::pair<int, int> kCases[] = {{0, -34},   {80, 45},   {180, 125}, {230, 204},
                                          {270, 258}, {290, 279}, {360, 364}};
    for (const auto& [hue, remapped] : kCases) {
        SCOPED_TRACE(hue);
        EXPECT_EQ(SchemeHue(hue), remapped);
        EXPECT_EQ(SchemeCurve(hue, 5), remapped);
    }
}

TEST(SchemeCurveTest, ValueCurvesDarkenBluesAndPurples)
{
    // (remapped hue, curve kind, value in HSV units), the polynomial taken at
    // x = hue / 360 in single precision.
    const int kCases[][3] = {{141, 0, 100}, {141, 1, 74}, {141, 2, 64}, {141, 3, 99}, {204, 0, 71},
                             {204, 2, 44},  {258, 1, 49}, {258, 3, 81}, {279, 0, 75}, {330, 2, 47}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << "hue " << c[0] << " kind " << c[1]);
        EXPECT_EQ(SchemeCurve(c[0], c[1]), c[2]);
    }
    EXPECT_EQ(SchemeCurve(200, 3), SchemeCurve(200, 4)); // shades 3 and 4 share one curve
}

struct HueCase {
    const char* name;
    int type;
    int hue;
    int shift;
    std::vector<int> hues;
};

TEST(SchemeGroupHuesTest, EachSchemeTypeGivesItsHarmony)
{
    const HueCase kCases[] = {
        {"one colour", 0, 0, 30, {0}},
        {"complementary at 180 keeps 360", 1, 180, 30, {180, 360}},
        {"complementary wraps", 1, 200, 30, {200, 20}},
        {"triad", 2, 80, 30, {80, 290, 230}},
        {"tetrad", 3, 80, 30, {80, 110, 290, 260}},
        {"analogic", 4, 10, 30, {10, 40, 340}},
        {"accented analogic", 5, 350, 30, {350, 20, 320, 170}},
    };
    for (const HueCase& c : kCases) {
        SCOPED_TRACE(c.name);
        std::array<int, 4> hues{};
        const int groups = SchemeGroupHues(c.type, c.hue, c.shift, hues);
        ASSERT_EQ(groups, static_cast<int>(c.hues.size()));
        EXPECT_EQ(std::vector<int>(hues.begin(), hues.begin() + groups), c.hues);
    }
}

// Shades as red, green, blue, worked from the value and saturation rules, the
// value polynomials (x = w / 360 in single precision) and the HSV conversion
// with truncating integer division, channels round(c / 99 x 255).
using Shades = std::array<std::uint32_t, 5>;

TEST(SchemeShadesTest, FixedValuesUpTo140AndCurvesAbove)
{
    // w = 140: values 100, 65, 75, 100, 100 and saturations 100, 100, 75, 75,
    // 55 (100 is taken as 99). w = 141: the curves give 100, 64, 74, 99, 99.
    EXPECT_EQ(SchemeShades(140),
              (Shades{rgb(0, 255, 85), rgb(0, 167, 57), rgb(49, 193, 98), rgb(62, 255, 126), rgb(113, 255, 162)}));
    EXPECT_EQ(SchemeShades(141),
              (Shades{rgb(0, 255, 90), rgb(0, 165, 59), rgb(46, 191, 98), rgb(62, 255, 131), rgb(113, 255, 165)}));
}

TEST(SchemeShadesTest, BlueVioletBandLowersSaturation)
{
    // At w = 270 the dip is at its deepest: d = sin(60 x pi / 120) = 1, so the
    // saturations are 89, 94, 67, 67 and 49; the values 73, 43, 50, 82, 82.
    EXPECT_EQ(SchemeShades(270),
              (Shades{rgb(106, 21, 188), rgb(59, 8, 111), rgb(88, 44, 129), rgb(142, 70, 211), rgb(160, 108, 211)}));
    // Outside the band the base saturations stay: w = 200, values 72, 45, 51, 83, 83.
    EXPECT_EQ(SchemeShades(200),
              (Shades{rgb(0, 124, 185), rgb(0, 77, 116), rgb(33, 100, 131), rgb(54, 162, 214), rgb(95, 175, 214)}));
}

using BuildSchemeTest = QuillmarkFixture;

// The design scheme: hue 80, "Triad", shift 30. The group hues 80, 290 and
// 230 are remapped to 45, 279 and 204. Group 1 (w = 45) takes the fixed values;
// group 2 (w = 279) lies in the blue-violet band, d = sin(69 x pi / 120) =
// 0.9724, saturations 89, 94, 67, 67, 49, values 75, 44, 51, 82, 82; group 3
// (w = 204) keeps the base saturations, values 71, 44, 51, 83, 83.
TEST_F(BuildSchemeTest, DesignTriadGivesEveryKnownShade)
{
    q().SchemeHSVBox.setHsv(80, 99, 99);
    q().ColorShiftBar.setPosition(30);
    q().ColorSchemeBox.setItemIndex(2);
    BuildScheme(q());
    EXPECT_EQ(q().SchemeGroupCount, 3);
    const std::uint32_t expected[16] = {
        0,
        rgb(255, 193, 0),
        rgb(167, 126, 0),
        rgb(193, 157, 49),
        rgb(255, 209, 62),
        rgb(255, 222, 113),
        rgb(134, 21, 193),
        rgb(77, 8, 113),
        rgb(100, 44, 131),
        rgb(162, 70, 211),
        rgb(175, 108, 211),
        rgb(0, 111, 183),
        rgb(0, 70, 113),
        rgb(33, 93, 131),
        rgb(54, 149, 214),
        rgb(95, 167, 214),
    };
    for (int i = 1; i <= 15; ++i)
        EXPECT_EQ(q().SchemeColours[std::size_t(i)], expected[i]) << "entry " << i;
    EXPECT_EQ(q().ColorShiftLbl.text(), QStringLiteral("30°"));
}

TEST_F(BuildSchemeTest, EntriesBeyondTheGroupsKeepTheirColours)
{
    for (int i = 11; i <= 20; ++i)
        q().SchemeColours[std::size_t(i)] = 0x123456;
    q().ColorSchemeBox.setItemIndex(1);
    BuildScheme(q());
    EXPECT_EQ(q().SchemeGroupCount, 2);
    for (int i = 11; i <= 20; ++i)
        EXPECT_EQ(q().SchemeColours[std::size_t(i)], 0x123456u) << i;
}

TEST_F(BuildSchemeTest, OneColourAtHueZeroWrapsTheRemappedHue)
{
    q().SchemeHSVBox.setHsv(0, 99, 99);
    q().ColorSchemeBox.setItemIndex(0);
    BuildScheme(q());
    EXPECT_EQ(q().SchemeGroupCount, 1);
    EXPECT_EQ(q().SchemeColours[1], rgb(255, 0, 147)); // hue 326, saturation and value 99
}

TEST_F(BuildSchemeTest, ControlsRebuildTheTableAndPreviews)
{
    q().ColorSchemeBox.setItemIndex(3); // Tetrad
    EXPECT_EQ(q().SchemeGroupCount, 4);
    const std::uint32_t before = q().SchemeColours[6];
    q().ColorShiftBar.setPosition(60);
    EXPECT_NE(q().SchemeColours[6], before);
    EXPECT_EQ(q().ColorShiftLbl.text(), QStringLiteral("60°"));
    // While a project load or export runs, the scheme handler does nothing.
    q().RedrawBusy = true;
    q().ColorShiftBar.setPosition(20);
    EXPECT_EQ(q().ColorShiftLbl.text(), QStringLiteral("60°"));
}

TEST_F(BuildSchemeTest, PatchesShowMainShadesAboveAndFourShadesBelow)
{
    q().ColorSchemeBox.setItemIndex(2);
    q().SchemeBox.setChecked(true);
    DrawColorPatches(q());
    const QImage preview = q().SchemeImg32.image();
    ASSERT_EQ(preview.size(), QSize(149, 30));
    // cw = round(149 / 3) = 50, third = 10.
    EXPECT_EQ(preview.pixel(0, 0), ToArgb(q().SchemeColours[1]));
    EXPECT_EQ(preview.pixel(60, 19), ToArgb(q().SchemeColours[6]));
    EXPECT_EQ(preview.pixel(5, 25), ToArgb(q().SchemeColours[2]));    // m = 0: x 0..12
    EXPECT_EQ(preview.pixel(45, 25), ToArgb(q().SchemeColours[5]));   // m = 3: x 38..50
    EXPECT_EQ(preview.pixel(140, 25), ToArgb(q().SchemeColours[15])); // m = 11: x 138..150
    const QImage strip = q().EditImg.image();
    ASSERT_EQ(strip.width(), 300);
    EXPECT_EQ(strip.pixel(10, 5), ToArgb(q().SchemeColours[1]));
    EXPECT_EQ(strip.pixel(50, 5), ToArgb(q().SchemeColours[11]));
    EXPECT_EQ(strip.pixel(70, 5), ToArgb(q().SchemeColours[2]));   // patch n = 3: shade 1 of group 0
    EXPECT_EQ(strip.pixel(290, 5), ToArgb(q().SchemeColours[15])); // patch 14: shade 4 of group 2
}

TEST_F(BuildSchemeTest, SchemeWordsDrawOnlyFromTheBuiltGroups)
{
    q().ColorSchemeBox.setItemIndex(1);
    q().SchemeBox.setChecked(true);
    std::set<std::uint32_t> allowed(q().SchemeColours.begin() + 1, q().SchemeColours.begin() + 11);
    std::set<std::uint32_t> seen;
    for (int n = 1; n <= 400; ++n)
        seen.insert(ChooseWordColour(q(), n));
    for (std::uint32_t c : seen)
        EXPECT_TRUE(allowed.count(c)) << std::hex << c;
    EXPECT_GE(seen.size(), 8u);
}

} // namespace
} // namespace qm::test
