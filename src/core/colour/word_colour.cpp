/*
 * Decides the colour of each word and of the background, and converts between the colour formats
 * in use. ChooseWordColour starts from a palette pick and lets variation or scheme, picture mode,
 * colour effect and source colours replace it in turn, so the last one that applies wins.
 * ChooseBackgroundColour follows the same switches, so that words and background contrast in
 * picture mode. Both random draws and PaletteCursor are shared state, which makes the number and
 * order of calls matter.
 */
#include "core/colour/word_colour.h"

#include "core/colour/colour_effect.h"
#include "core/colour/colour_state.h"
#include "core/state/quillmark.h"
#include "platform/rounding.h"

#include <algorithm>

namespace qm {

namespace {

// The light grey a button face has in the default desktop themes.
constexpr std::uint32_t kButtonFaceRgb = 0xF0F0F0u;
constexpr std::uint32_t kWhite = 0xFFFFFFu;
constexpr std::uint32_t kBlack = 0x000000u;

// A channel of 0..99 on the 0..255 scale (99 gives 255).
int scaleChannel(int x)
{
    // For example, 50 gives 128.79 and so 129.
    return static_cast<int>(roundEven(x / 99.0 * 255.0));
}

std::uint32_t rgb(int red, int green, int blue)
{
    return std::uint32_t(red) | (std::uint32_t(green) << 8) | (std::uint32_t(blue) << 16);
}

std::uint32_t paletteEntry(const Quillmark& q, int index)
{
    return q.PaletteColours[std::size_t(std::clamp(index, 0, int(q.PaletteColours.size()) - 1))];
}

// The random palette pick: any palette entry but the background one. With fewer
// than two palette colours there may be no such entry, so one draw is taken as it falls.
std::uint32_t randomPaletteColour(Quillmark& q)
{
    int j = q.Random(q.PaletteCount) + 1;
    if (q.PaletteCount >= 2)
        while (j == q.BackgroundIndex)
            j = q.Random(q.PaletteCount) + 1;
    return paletteEntry(q, j);
}

std::uint32_t sequentialPaletteColour(Quillmark& q)
{
    // The cursor is read before it moves: three colours come as 1, 2, 3, 1. Unlike the random
    // pick, this one does not skip the background entry.
    const std::uint32_t c = paletteEntry(q, q.PaletteCursor);
    ++q.PaletteCursor;
    if (q.PaletteCursor > q.PaletteCount)
        q.PaletteCursor = 1;
    return c;
}

// A variation colour around hue `hue`; the six draws are made in a fixed order.
std::uint32_t variationColour(Quillmark& q, int hue)
{
    // Adding one draw and subtracting another centres the spread on the base value, with small
    // shifts likeliest: r = 10 reaches from -9 to 9. HsvToRgb wraps or clamps what leaves the
    // range.
    const int r = q.RandomBar.position();
    int h = hue + q.Random(r);
    h -= q.Random(r);
    int s = q.HSVBox.saturation() + q.Random(r);
    s -= q.Random(r);
    int v = q.HSVBox.value() + q.Random(r);
    v -= q.Random(r);
    return HsvToRgb(h, s, v);
}

} // namespace

std::uint32_t HsvToRgb(int hue, int saturation, int value)
{
    // One turn is added or taken off: 380 becomes 20 and -5 becomes 355.
    int h = hue;
    if (h < 0)
        h += 360;
    else if (h > 359)
        h -= 360;
    const int s = std::clamp(saturation, 0, 99);
    const int v = std::clamp(value, 0, 99);
    // Without saturation the three channels stay equal, which gives a grey.
    int red = v;
    int green = v;
    int blue = v;
    if (s != 0) {
        // The sector picks which channel is highest and f is the position within it. 5940 is 99 *
        // 60, the full range of s times f. Hue 90 at full saturation and value has sector 1, f 30,
        // p 0 and qv 50, giving red 129, green 255, blue 0.
        const int f = h % 60;
        const int sector = h / 60;
        const int p = v - (s * v) / 99;
        const int qv = v - (s * v * f) / 5940;
        const int t = v - (s * v * (60 - f)) / 5940;
        switch (sector) {
        case 0:
            red = v, green = t, blue = p;
            break;
        case 1:
            red = qv, green = v, blue = p;
            break;
        case 2:
            red = p, green = v, blue = t;
            break;
        case 3:
            red = p, green = qv, blue = v;
            break;
        case 4:
            red = t, green = p, blue = v;
            break;
        default:
            red = v, green = p, blue = qv;
            break;
        }
    }
    return rgb(scaleChannel(red), scaleChannel(green), scaleChannel(blue));
}

std::uint32_t ChooseWordColour(Quillmark& q, int n)
{
    // Returns before the draws, so neither the random sequence nor the cursor moves.
    if (q.CBNoCols.checked())
        return kBlack;
    std::uint32_t c = q.CBRandColor.checked() ? sequentialPaletteColour(q) : randomPaletteColour(q);
    // Drawn even when the variation is off; moving or skipping it would shift the draws that
    // follow.
    const int k = q.Random(q.ColorsBar.position()) + 1;
    if (!q.CustomBox2.checked()) {
        if (q.ColorBox.checked())
            c = variationColour(q, q.VariationHues[std::size_t(std::clamp(k, 1, 10))]);
        // Each group has five colours, so two groups give indexes 1 to 10.
        if (q.SchemeBox.checked())
            c = q.SchemeColours[std::size_t(std::clamp(q.Random(5 * q.SchemeGroupCount) + 1, 1, 20))];
    }
    if (q.PictureBox.checked()) {
        // The radio buttons name the background, so the word takes the opposite.
        if (q.RadioBlack.checked())
            c = kWhite;
        else if (q.RadioWhite.checked())
            c = kBlack;
    }
    if (q.CBColorFX.checked())
        c = ApplyColourEffect(q, n);
    // Index 0 and words without a recorded source keep the colour found so far.
    if (q.CBDual.checked() && q.CustomBox2.checked() && n >= 1 && n < int(q.ChosenSources.size()))
        c = paletteEntry(q, q.ChosenSources[std::size_t(n)]);
    // Palette entry 0 is the button-face reference, which has to become a real colour here.
    return ResolveSystemColour(c);
}

void ChooseBackgroundColour(Quillmark& q, bool forRedraw)
{
    std::uint32_t c = (q.ColorBox.checked() || q.SchemeBox.checked()) ? q.BackShape.colour() : q.BackPanel.colour();
    if (q.PictureBox.checked()) {
        if (q.RadioBlack.checked())
            c = kBlack;
        else if (q.RadioWhite.checked())
            c = kWhite;
    }
    // Applied last, so a new picture without colours is white even in picture mode; a redraw keeps
    // the choice made above.
    if (!forRedraw && q.CBNoCols.checked())
        c = kWhite;
    q.BackgroundColour = c;
}

std::uint32_t ResolveSystemColour(std::uint32_t rgb)
{
    return rgb == kButtonFaceColour ? kButtonFaceRgb : (rgb & 0xFFFFFFu);
}

QColor ToQColor(std::uint32_t rgb)
{
    const std::uint32_t c = ResolveSystemColour(rgb);
    return QColor(int(c & 0xFF), int((c >> 8) & 0xFF), int((c >> 16) & 0xFF));
}

std::uint32_t ToArgb(std::uint32_t rgb)
{
    const std::uint32_t c = ResolveSystemColour(rgb);
    // Red and blue change places and alpha is set to full: 0x0080FF becomes 0xFFFF8000.
    return 0xFF000000u | ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF);
}

} // namespace qm
