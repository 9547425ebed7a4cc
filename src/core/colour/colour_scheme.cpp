/*
 * Builds a colour scheme from a base hue and paints its previews. BuildScheme reads the controls,
 * gets up to four hues from SchemeGroupHues, bends each with SchemeHue and lets MakeShades store
 * five shades per group, from entries 1, 6, 11 and 16 of SchemeColours. DrawColorPatches only
 * reads that table and SchemeGroupCount, so BuildScheme must run first. CreateColors keeps this
 * order and recolours the picture last.
 */
#include "core/colour/colour_scheme.h"

#include "core/colour/colour_preview.h"
#include "core/colour/word_colour.h"
#include "core/engine/redraw.h"
#include "core/state/quillmark.h"
#include "platform/rounding.h"

#include <cmath>
#include <numbers>

namespace qm {

namespace {

// Polynomial coefficients a5 .. a0 of the curves over x = hue / 360. Kinds 0 to
// 4 are the values of the shades (3 and 4 share one curve), kind 5 the hue remapping.
constexpr double kCurves[6][6] = {
    {144.4, -488.2, 642.5, -406.9, 122.2, -12.89}, {112.2, -379.8, 500.3, -317.3, 95.46, -10.13},
    {102.3, -346.5, 456.4, -289.5, 87.21, -9.316}, {74.97, -254.2, 335.5, -213.3, 64.34, -6.358},
    {74.97, -254.2, 335.5, -213.3, 64.34, -6.358}, {19.23, -52.14, 49.82, -19.1, 3.294, -0.094},
};

// Value of shades 0 to 4 for remapped hues up to 140, and the curve each shade
// follows above it.
constexpr int kFixedValues[5] = {100, 65, 75, 100, 100};
// Rows of kCurves; shades 1 and 2 take rows 2 and 1, not their own numbers.
constexpr int kValueCurves[5] = {0, 2, 1, 3, 4};
// Saturation of shades 0 to 4: the base, and how far the blue-violet band
// (210 < w < 330) lowers it at its middle.
constexpr int kSaturationBase[5] = {100, 100, 75, 75, 55};
constexpr int kSaturationDip[5] = {11, 6, 8, 8, 6};

constexpr int kStripPatch = 20;

// Takes off one turn at most, and 360 itself stays 360.
int reduceHue(int hue)
{
    return hue > 360 ? hue - 360 : hue;
}

std::uint32_t schemeEntry(const Quillmark& q, int index)
{
    return q.SchemeColours[std::size_t(std::clamp(index, 1, 20))];
}

} // namespace

int SchemeCurve(int h, int kind)
{
    const int k = (kind >= 0 && kind <= 5) ? kind : 5;
    // The float steps here and below belong to the result: pure double arithmetic could round to
    // another whole number near a half. Hue 0 with kind 5 gives -0.094 × 360, rounded to -34.
    const float x = static_cast<float>(h / 360.0);
    const double xd = static_cast<double>(x);
    const double* a = kCurves[k];
    const double poly = ((((a[0] * xd + a[1]) * xd + a[2]) * xd + a[3]) * xd + a[4]) * xd + a[5];
    const float c = static_cast<float>(poly);
    return roundEven(static_cast<double>(c) * (k == 5 ? 360.0 : 100.0));
}

int SchemeHue(int h)
{
    return SchemeCurve(h, 5);
}

int SchemeGroupHues(int type, int hue, int shift, std::array<int, 4>& hues)
{
    const int t = std::clamp(type, 0, 5);
    hues = {hue, 0, 0, 0};
    if (t == 0)
        return 1;
    // For type 2, hue 300 and shift 30, the second hue is 510, reduced to 150, and the third is
    // 450, reduced to 90.
    hues[1] = reduceHue(t == 1 ? hue + 180 : t == 2 ? hue + 180 + shift : hue + shift);
    if (t == 1)
        return 2;
    // The added 360 keeps the hue from going negative when the shift exceeds it: hue 10 with shift
    // 30 gives 340.
    hues[2] = reduceHue(t == 2 ? hue + 180 - shift : t == 3 ? hue + 180 + shift : hue + 360 - shift);
    if (t == 2 || t == 4)
        return 3;
    hues[3] = reduceHue(hue + 180);
    return 4;
}

std::array<std::uint32_t, 5> SchemeShades(int w)
{
    // Rises from 0 at 210 to 1 at 270 and is back at 0 at 330, so the dip has no jump at the
    // band's edges. Shade 0 falls from saturation 100 to 89 at 270.
    const double d = std::sin((w - 210) * std::numbers::pi / 120.0);
    const bool blueBand = w > 210 && w < 330;
    std::array<std::uint32_t, 5> shades{};
    for (int k = 0; k < 5; ++k) {
        // Negative remapped hues also take the fixed values.
        const int v = w <= 140 ? kFixedValues[k] : SchemeCurve(w, kValueCurves[k]);
        const int s = blueBand ? roundEven(kSaturationBase[k] - kSaturationDip[k] * d) : kSaturationBase[k];
        shades[std::size_t(k)] = HsvToRgb(w, s, v);
    }
    return shades;
}

void MakeShades(Quillmark& q, int w, int first)
{
    const auto shades = SchemeShades(w);
    for (int k = 0; k < 5; ++k)
        q.SchemeColours[std::size_t(std::clamp(first + k, 1, 20))] = shades[std::size_t(k)];
}

void BuildScheme(Quillmark& q)
{
    const int s = q.ColorShiftBar.position();
    // Before a scheme type was chosen the box shows "Triad" with no entry selected.
    const int type = q.ColorSchemeBox.itemIndex() >= 0 ? q.ColorSchemeBox.itemIndex() : 2;
    q.ColorShiftLbl.setText(QStringLiteral("%1°").arg(s));
    std::array<int, 4> hues{};
    const int groups = SchemeGroupHues(type, q.SchemeHSVBox.hue(), s, hues);
    for (int g = 0; g < groups; ++g) {
        MakeShades(q, SchemeHue(hues[std::size_t(g)]), 5 * g + 1);
        // Ends at the number of groups. Entries of an earlier, larger scheme stay in the table, so
        // readers must stop at this count.
        q.SchemeGroupCount = g + 1;
    }
}

void DrawColorPatches(Quillmark& q)
{
    const int n = std::clamp(q.SchemeGroupCount, 1, 4);
    QImage preview = BlankPreview(q.SchemeImg32.designWidth(), q.SchemeImg32.designHeight());
    // Three groups on a width of 100 get 33 pixels each, and the last column stays white. Rounding
    // up can pass the edge instead, which FillPatch clips.
    const int cw = roundEven(preview.width() / double(n));
    const int third = roundEven(preview.height() / 3.0);
    for (int g = 0; g < n; ++g) {
        FillPatch(preview, cw * g, 0, cw * (g + 1), 2 * third, schemeEntry(q, 5 * g + 1));
        for (int j = 0; j < 4; ++j) {
            // Counts the small patches across all groups, so that every fourth one starts exactly
            // at a group's left edge.
            const int m = 4 * g + j;
            FillPatch(preview, roundEven(m * cw / 4.0), 2 * third, roundEven((m + 1) * cw / 4.0), 3 * third,
                      schemeEntry(q, 5 * g + j + 2));
        }
    }
    q.SchemeImg32.setImage(preview);
    if (!q.SchemeBox.checked())
        return;
    QImage strip = BlankPreview(5 * kStripPatch * n, q.EditImg.designHeight());
    for (int g = 0; g < n; ++g) {
        FillPatch(strip, kStripPatch * g, 0, kStripPatch * (g + 1), strip.height(), schemeEntry(q, 5 * g + 1));
        for (int j = 0; j < 4; ++j) {
            // The strip shows the first shade of every group, then the other four group by group:
            // with two groups, patches 0 and 1, then 2 to 5 and 6 to 9.
            const int patch = n + 4 * g + j;
            FillPatch(strip, kStripPatch * patch, 0, kStripPatch * (patch + 1), strip.height(),
                      schemeEntry(q, 5 * g + j + 2));
        }
    }
    q.EditImg.setImage(strip);
}

void CreateColors(Quillmark& q, Control* sender)
{
    (void)sender;
    if (q.RedrawBusy)
        return;
    BuildScheme(q);
    DrawColorPatches(q);
    if (q.SchemeBox.checked())
        RedrawTagloom(q, nullptr);
}

} // namespace qm
