/*
 * Colours words by rank with shades of one effect colour, worked out in HSL, and shows the same
 * fade in a preview strip. SetFXColors stores what the user picks in the program state;
 * ApplyColourEffect and DrawEffectStrip read it from there. Both go through EffectFadeColour, so a
 * change of the fade rule reaches words and strip alike. The strip has to be drawn after a new
 * colour is stored.
 */
#include "core/colour/colour_effect.h"

#include "core/colour/colour_preview.h"
#include "core/colour/word_colour.h"
#include "core/engine/redraw.h"
#include "core/state/quillmark.h"
#include "platform/rounding.h"

#include <algorithm>
#include <cmath>

namespace qm {

namespace {

constexpr std::uint32_t kBlack = 0x000000u;
// Width in pixels of one block of the preview strip.
constexpr int kStripBlock = 4;

double channel(std::uint32_t rgb, int shift)
{
    return ((rgb >> shift) & 0xFF) / 255.0;
}

bool isGrey(std::uint32_t rgb)
{
    const std::uint32_t r = rgb & 0xFF;
    return r == ((rgb >> 8) & 0xFF) && r == ((rgb >> 16) & 0xFF);
}

// One channel of a hue: it climbs from p to q over the first sixth of the circle, stays at q up to
// the half, falls back by two thirds and then stays at p. Only one turn is added or taken off,
// enough for a hue from 0 to 1 shifted by a third.
double hueToChannel(double p, double q, double t)
{
    if (t < 0)
        t += 1;
    if (t > 1)
        t -= 1;
    if (t < 1.0 / 6)
        return p + (q - p) * 6 * t;
    if (t < 0.5)
        return q;
    if (t < 2.0 / 3)
        return p + (q - p) * (2.0 / 3 - t) * 6;
    return p;
}

int toByte(double x)
{
    return std::clamp(static_cast<int>(roundEven(x * 255.0)), 0, 255);
}

} // namespace

Hsl RgbToHsl(std::uint32_t rgb)
{
    const double r = channel(rgb, 0);
    const double g = channel(rgb, 8);
    const double b = channel(rgb, 16);
    const double max = std::max({r, g, b});
    const double min = std::min({r, g, b});
    Hsl out;
    out.lightness = (max + min) / 2;
    const double delta = max - min;
    // A grey leaves here with hue and saturation 0, before the divisions by delta and by the sums
    // below.
    if (delta <= 0)
        return out;
    // Two divisors keep the result within 1 for light colours too: channels 1, 0.5, 0.5 give 0.5 /
    // 0.5 = 1, where the other form would give 0.33.
    out.saturation = out.lightness > 0.5 ? delta / (2 - max - min) : delta / (max + min);
    double h = 0;
    // The largest channel picks the third of the circle, counted in sixths. Pure blue gives 4, so
    // hue 0.667; the 6 lifts reds that lean to blue out of the negative range.
    if (max == r)
        h = (g - b) / delta + (g < b ? 6 : 0);
    else if (max == g)
        h = (b - r) / delta + 2;
    else
        h = (r - g) / delta + 4;
    out.hue = h / 6;
    return out;
}

std::uint32_t HslToRgb(const Hsl& hsl)
{
    // Fades may overshoot 0 or 1, so both are limited here; the hue is not.
    const double l = std::clamp(hsl.lightness, 0.0, 1.0);
    const double s = std::clamp(hsl.saturation, 0.0, 1.0);
    double r = l;
    double g = l;
    double b = l;
    if (s > 0) {
        // q is the highest channel and p the lowest: lightness 0.5 at full saturation gives 1 and
        // 0.
        const double q = l < 0.5 ? l * (1 + s) : l + s - l * s;
        const double p = 2 * l - q;
        r = hueToChannel(p, q, hsl.hue + 1.0 / 3);
        g = hueToChannel(p, q, hsl.hue);
        b = hueToChannel(p, q, hsl.hue - 1.0 / 3);
    }
    return std::uint32_t(toByte(r)) | (std::uint32_t(toByte(g)) << 8) | (std::uint32_t(toByte(b)) << 16);
}

std::uint32_t EffectFadeColour(std::uint32_t fx, float c, bool luminanceOnly, bool blackBackground)
{
    // A system colour reference must become a real colour before its bytes are split into
    // channels.
    fx = ResolveSystemColour(fx);
    Hsl hsl = RgbToHsl(fx);
    const bool grey = isGrey(fx);
    // d: how far the lightness can travel; e: how far the saturation can.
    double d = 1;
    double e = 1;
    if (hsl.hue != 0 || hsl.saturation != 0) {
        d = 1 - hsl.lightness;
        e = 1 - hsl.saturation;
    }
    if (grey)
        d = 1 - hsl.lightness;
    const double cd = static_cast<double>(c);
    if (grey) {
        hsl.hue = 0;
        hsl.saturation = 0;
    } else if (!luminanceOnly && d < 1) {
        // Saturation runs from the colour's own at c = 1 to full at c = 0.
        hsl.saturation = 1 - e * cd;
    }
    // Pure red has lightness 0.5, so d is 0.5: at c = 0.5 the lightness is 0.75 on white and 0.25
    // on black. At c = 0 it reaches the background, 1 or 0.
    hsl.lightness = blackBackground ? d * cd : 1 - d * cd;
    return HslToRgb(hsl);
}

std::uint32_t ApplyColourEffect(Quillmark& q, int n)
{
    if (n == 1)
        return ResolveSystemColour(q.BaseColor.colour());
    const int total = std::max(1, q.AmountBar.position());
    // With 50 words, word 2 gets 0.96 and word 50 gets 0. A rank above the total makes c negative,
    // which HslToRgb's limits turn into the plain background.
    const float c = static_cast<float>(total - n) / static_cast<float>(total);
    return EffectFadeColour(q.FxColour, c, q.CBLumOnly.checked(), q.Panel11.colour() == kBlack);
}

void DrawEffectStrip(Quillmark& q)
{
    const int w = q.FillColor.designWidth();
    const int h = q.FillColor.designHeight();
    QImage strip = q.FillColor.image();
    // A picture of the right size is painted over, which is what keeps the columns past the last
    // whole block.
    if (strip.size() != QSize(w, h))
        strip = BlankPreview(w, h);
    const bool lumOnly = q.CBLumOnly.checked();
    const bool black = q.Panel11.colour() == kBlack;
    for (int i = 0; i < w / kStripBlock; ++i) {
        // For a width of 100 the first block gets 0.96 and the last one 0.
        const float c = static_cast<float>(w - kStripBlock * (i + 1)) / static_cast<float>(w);
        FillPatch(strip, kStripBlock * i, 0, kStripBlock * (i + 1), h, EffectFadeColour(q.FxColour, c, lumOnly, black));
    }
    q.FillColor.setImage(strip);
}

void SetFXColors(Quillmark& q, Control* sender)
{
    if (sender == &q.BaseColor) {
        const auto chosen = q.host().colourDialog(q.BaseColor.colour());
        if (!chosen)
            return;
        // The mask keeps the three colour bytes and drops the top byte, which marks system colour
        // references. The strip needs no repaint, since it starts at the second word.
        q.BaseColor.setColour(*chosen & 0xFFFFFFu);
    } else if (sender == &q.Panel11) {
        const auto chosen = q.host().colourDialog(q.Panel11.colour());
        if (!chosen)
            return;
        q.Panel11.setColour(*chosen & 0xFFFFFFu);
        q.BackPanel.setColour(*chosen & 0xFFFFFFu);
        // The strip fades towards the new background.
        DrawEffectStrip(q);
    } else if (sender == &q.FillColor) {
        if (!q.RedrawBusy) {
            const auto chosen = q.host().colourDialog(q.FxColour);
            if (!chosen)
                return;
            q.FxColour = *chosen & 0xFFFFFFu;
        }
        DrawEffectStrip(q);
    } else if (sender == &q.CBColorFX) {
        q.BackPanel.setColour(q.Panel11.colour());
    } else if (sender == &q.CBLumOnly) {
        DrawEffectStrip(q);
    }
    if (q.CBColorFX.checked() || q.CBLumOnly.checked())
        RedrawTagloom(q, nullptr);
}

} // namespace qm
