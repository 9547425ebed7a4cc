/*
 * Checks the colour arithmetic behind the word colours: conversion to and from HSL, the fade from
 * an effect colour to the background over the word list, the preview strip and the colour dialogs.
 * Most tests set the effect colour, background and number of words through the fixture and then
 * ask for the colour of word n. Results are rounded to whole channel values, so HSL figures are
 * compared with tolerances derived from one channel step.
 */
#include "core/colour/colour_effect.h"
#include "core/colour/word_colour.h"
#include "support/quillmark_fixture.h"

#include <cmath>

namespace qm::test {
namespace {

// Colours hold red in the lowest byte, then green, then blue, so 0x0000FF is red and 0xFF0000 is
// blue.
constexpr std::uint32_t kRed = 0x0000FFu;
constexpr std::uint32_t kWhite = 0xFFFFFFu;
// One step of a 0..255 channel, in HSL units: the tolerance of a rounded colour.
constexpr double kStep = 1.0 / 255 + 1e-9;

TEST(HslTest, ConversionsRoundTripAndKnowGreys)
{
    const std::uint32_t kColours[] = {0x000000, 0xFFFFFF, 0x808080, kRed, 0x00FF00, 0xFF0000, 0x3366CC, 0xC0FFEE};
    for (std::uint32_t c : kColours) {
        SCOPED_TRACE(testing::Message() << std::hex << c);
        // The way back must be exact, with no tolerance: a colour that passes through HSL may not
        // shift by even one channel step.
        EXPECT_EQ(HslToRgb(RgbToHsl(c)), c);
    }
    const Hsl red = RgbToHsl(kRed);
    EXPECT_DOUBLE_EQ(red.hue, 0);
    EXPECT_DOUBLE_EQ(red.saturation, 1);
    EXPECT_DOUBLE_EQ(red.lightness, 0.5);
    const Hsl grey = RgbToHsl(0x808080);
    EXPECT_DOUBLE_EQ(grey.saturation, 0);
    EXPECT_NEAR(RgbToHsl(0x00FF00).hue, 1.0 / 3, 1e-12);
}

class ColourEffectTest : public QuillmarkFixture {
protected:
    // The number of words matters as much as the colours, because the fade of word n depends on
    // its place within that amount.
    void useEffect(std::uint32_t fx, std::uint32_t background, int words = 100)
    {
        q().FxColour = fx;
        q().Panel11.setColour(background);
        q().AmountBar.setMax(250);
        q().AmountBar.setPosition(words);
    }
};

TEST_F(ColourEffectTest, RedOnWhiteFadesWord51ToLightness0755)
{
    useEffect(kRed, kWhite);
    const Hsl word51 = RgbToHsl(ApplyColourEffect(q(), 51));
    // Word 51 of 100 keeps (100 - 51) / 100 = 0.49 of the effect colour. Red has lightness 0.5, so
    // on white the result is 1 - 0.5 * 0.49 = 0.755.
    EXPECT_NEAR(word51.lightness, 0.755, kStep);
    // Saturation is the channel spread divided by a range that shrinks towards white, so one step
    // of rounding weighs more there; at 0.755 the tolerance comes to about 0.032.
    EXPECT_NEAR(word51.saturation, 1.0, 2 * kStep / (1 - word51.lightness));
    EXPECT_NEAR(word51.hue, 0.0, 1e-9);
}

TEST_F(ColourEffectTest, RedOnBlackFadesWord51ToLightness0245)
{
    useEffect(kRed, 0x000000);
    // On black the same share of 0.49 scales the lightness down: 0.5 * 0.49 = 0.245.
    EXPECT_NEAR(RgbToHsl(ApplyColourEffect(q(), 51)).lightness, 0.245, kStep);
}

TEST_F(ColourEffectTest, LightnessRunsFromTheEffectColourTowardsTheBackground)
{
    useEffect(kRed, kWhite);
    double previous = 0;
    for (int n = 2; n <= 100; ++n) {
        const double l = RgbToHsl(ApplyColourEffect(q(), n)).lightness;
        // Rounding may give neighbouring words the same lightness, so the test asks only that it
        // does not fall.
        EXPECT_GE(l + 1e-9, previous) << n;
        previous = l;
    }
    EXPECT_NEAR(RgbToHsl(ApplyColourEffect(q(), 2)).lightness, 1 - 0.5 * 0.98, kStep);
    // The last word has a share of 0 left and must be exactly the background.
    EXPECT_EQ(ApplyColourEffect(q(), 100), kWhite);
}

TEST_F(ColourEffectTest, WordOneTakesTheBaseColour)
{
    useEffect(kRed, kWhite);
    q().BaseColor.setColour(0x00AA00);
    EXPECT_EQ(ApplyColourEffect(q(), 1), 0x00AA00u);
    q().CBColorFX.setChecked(true);
    q().ColorBox.setChecked(true);
    // With both boxes ticked, the general choice of word colour has to give the same base colour
    // for word 1 as the direct call.
    EXPECT_EQ(ChooseWordColour(q(), 1), 0x00AA00u);
}

TEST_F(ColourEffectTest, GreyEffectGivesOnlyGreys)
{
    for (std::uint32_t grey : {0x000000u, 0x606060u, 0xC8C8C8u}) {
        SCOPED_TRACE(grey);
        useEffect(grey, kWhite, 50);
        for (int n = 2; n <= 50; ++n) {
            const std::uint32_t c = ApplyColourEffect(q(), n);
            // A grey has three equal channels, so even a one-step difference from rounding would
            // show as a tint.
            EXPECT_EQ(c & 0xFF, (c >> 8) & 0xFF);
            EXPECT_EQ(c & 0xFF, (c >> 16) & 0xFF);
        }
    }
}

TEST_F(ColourEffectTest, LuminanceOnlyKeepsTheEffectSaturation)
{
    const std::uint32_t fx = 0x5080C0; // red 0xC0, green 0x80, blue 0x50
    useEffect(fx, kWhite, 40);
    q().CBLumOnly.setCheckedSilently(true);
    const double s = RgbToHsl(fx).saturation;
    for (int n = 2; n <= 30; ++n) {
        const Hsl h = RgbToHsl(ApplyColourEffect(q(), n));
        // The rounding of each channel disturbs the saturation more near white.
        EXPECT_NEAR(h.saturation, s, 3 * kStep / (1 - std::abs(2 * h.lightness - 1))) << n;
    }
    // Without it the saturation rises towards 1 for the last words.
    q().CBLumOnly.setCheckedSilently(false);
    // Word 36 of 40 has only 0.1 of the effect left, far enough along for the rise to be clear of
    // rounding.
    EXPECT_GT(RgbToHsl(ApplyColourEffect(q(), 36)).saturation, s + 0.1);
}

TEST_F(ColourEffectTest, StripShowsTheFadeInBlocksOfFour)
{
    useEffect(kRed, kWhite);
    QImage old(171, 21, QImage::Format_ARGB32);
    // Opaque green does not occur in a red fade, so columns that were not redrawn can be
    // recognised.
    old.fill(0xFF00FF00u);
    q().FillColor.setImage(old);
    DrawEffectStrip(q());
    const QImage strip = q().FillColor.image();
    ASSERT_EQ(strip.size(), QSize(171, 21));
    // 42 whole blocks; the last three columns keep what they showed.
    EXPECT_EQ(strip.pixel(0, 0), ToArgb(EffectFadeColour(kRed, 167.0f / 171.0f, false, false)));
    EXPECT_EQ(strip.pixel(3, 20), strip.pixel(0, 0));
    // Column 167 ends the 42nd block, whose share is (171 - 4 * 42) / 171 = 3/171; the first block
    // has (171 - 4) / 171.
    EXPECT_EQ(strip.pixel(167, 10), ToArgb(EffectFadeColour(kRed, 3.0f / 171.0f, false, false)));
    EXPECT_EQ(strip.pixel(168, 10), 0xFF00FF00u);
    EXPECT_EQ(strip.pixel(170, 10), 0xFF00FF00u);
}

TEST_F(ColourEffectTest, FillColourDialogSetsTheEffectColourUnlessBusy)
{
    host.colourAnswers.push_back(0x00FF00u);
    SetFXColors(q(), &q().FillColor);
    EXPECT_EQ(q().FxColour, 0x00FF00u);
    // Cancel changes nothing.
    SetFXColors(q(), &q().FillColor);
    EXPECT_EQ(q().FxColour, 0x00FF00u);
    // While a project loads no dialog opens, but the strip follows the loaded colour.
    host.colourAnswers.push_back(0x0000FFu);
    q().FxColour = kRed;
    q().RedrawBusy = true;
    SetFXColors(q(), &q().FillColor);
    EXPECT_EQ(q().FxColour, kRed);
    // The prepared answer is still waiting, which proves that no dialog asked for it.
    EXPECT_EQ(host.colourAnswers.size(), 1u);
    EXPECT_EQ(q().FillColor.image().pixel(0, 0), ToArgb(EffectFadeColour(kRed, 167.0f / 171.0f, false, false)));
}

TEST_F(ColourEffectTest, EffectBackgroundAlsoSetsThePaletteBackground)
{
    host.colourAnswers.push_back(0x000000u);
    SetFXColors(q(), &q().Panel11);
    EXPECT_EQ(q().Panel11.colour(), 0x000000u);
    EXPECT_EQ(q().BackPanel.colour(), 0x000000u);
    // This colour differs from the black set by the dialog above, so a BackPanel that did not
    // follow would be noticed.
    q().Panel11.setColour(0x334455);
    q().CBColorFX.setChecked(true);
    EXPECT_EQ(q().BackPanel.colour(), 0x334455u);
}

} // namespace
} // namespace qm::test
