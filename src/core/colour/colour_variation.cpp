/*
 * Connects the controls of the colour variation with the colours of the picture. DefineColors
 * turns the base hue and the bar positions into VariationHues, which ChooseWordColour later reads,
 * and paints its previews from the same values. SelectColorSet and the background handlers change
 * the state that a redraw depends on before they start one. A drag in HSVBox is held in
 * HsvDragging between press and release.
 */
#include "core/colour/colour_variation.h"

#include "core/colour/colour_preview.h"
#include "core/colour/word_colour.h"
#include "core/engine/redraw.h"
#include "core/state/quillmark.h"
#include "platform/rounding.h"

#include <algorithm>
#include <cstdio>

namespace qm {

namespace {

// Width in pixels of one patch of the colour strip on the viewer's edit panel.
constexpr int kStripPatch = 20;

} // namespace

void ShowVariationLabels(Quillmark& q)
{
    const int n = q.ColorsBar.position();
    const int randomness = q.RandomBar.position();
    q.ColorsLbl.setText(q.lang.interface(12) + QStringLiteral(": %1").arg(n));
    // The randomness is shown on a scale of 0 to 10, as "%2.0f" does it.
    char scaled[16];
    // A quarter of the bar position is shown: position 40 reads "10", and position 8 reads " 2",
    // padded to two characters.
    std::snprintf(scaled, sizeof scaled, "%2.0f", randomness / 4.0);
    q.RandomLbl.setText(q.lang.interface(28) + QStringLiteral(": ") + QString::fromLatin1(scaled));
    q.ColorDistanceLbl.setText(q.lang.interface(11) + QStringLiteral(": %1%").arg(q.ColorDistanceBar.position()));
}

void DefineColors(Quillmark& q, Control* sender)
{
    (void)sender;
    const int n = q.ColorsBar.position();
    const int randomness = q.RandomBar.position();
    // At 100 % neighbouring hues lie 120 degrees apart, at 50 % 60 degrees.
    const int step = roundEven(q.ColorDistanceBar.position() * 120 / 100.0);
    int hue = q.HSVBox.hue();
    const int s = q.HSVBox.saturation();
    const int v = q.HSVBox.value();
    QImage preview = BlankPreview(q.PaletteImg.designWidth(), q.PaletteImg.designHeight());
    const int w = preview.width();
    const int h = preview.height();
    // The main colour covers the upper two thirds and the shifted one the rest, including what
    // rounding leaves over: height 100 splits at row 66.
    const int third = roundEven(h / 3.0);
    const bool strip = q.ColorBox.checked();
    QImage stripImage = strip ? BlankPreview(2 * kStripPatch * n, q.EditImg.designHeight()) : QImage();
    for (int k = 1; k <= n; ++k) {
        // With base hue 200 and step 60 the hues run 200, 260, 320, 20. A hue of exactly 360
        // stays, as HsvToRgb folds it to 0.
        if (hue > 360)
            hue -= 360;
        const int x0 = roundEven((k - 1) * w / double(n));
        const int x1 = roundEven(k * w / double(n));
        const std::uint32_t main = HsvToRgb(hue, s, v);
        const std::uint32_t shifted = HsvToRgb(hue + randomness, s, v);
        FillPatch(preview, x0, 0, x1, 2 * third, main);
        FillPatch(preview, x0, 2 * third, x1, h, shifted);
        if (strip) {
            FillPatch(stripImage, kStripPatch * (k - 1), 0, kStripPatch * k, stripImage.height(), main);
            // The shifted colours follow all n main ones: with n = 3 the first starts at pixel 60.
            FillPatch(stripImage, kStripPatch * (n + k - 1), 0, kStripPatch * (n + k), stripImage.height(), shifted);
        }
        // Kept without the random shift, since ChooseWordColour adds its own spread for each word.
        // Entry 0 is not written.
        q.VariationHues[std::size_t(k)] = hue;
        hue += step;
    }
    q.PaletteImg.setImage(preview);
    if (strip)
        q.EditImg.setImage(stripImage);
    ShowVariationLabels(q);
    if (strip)
        RedrawTagloom(q, nullptr);
}

void SelectColorSet(Quillmark& q, Control* sender)
{
    // The box just clicked wins: switching it on clears the other, while switching it off leaves
    // the other on.
    if (sender == &q.ColorBox && q.SchemeBox.checked())
        q.SchemeBox.setChecked(!q.ColorBox.checked());
    if (sender == &q.SchemeBox && q.ColorBox.checked())
        q.ColorBox.setChecked(!q.SchemeBox.checked());
    if (q.CustomBox2.checked())
        RedrawTagloom(q, nullptr);
}

void BackColorBarChange(Quillmark& q, Control* sender)
{
    q.BackgroundIndex = q.BackColorBar.position();
    // The table's last entry is 102: up to 100 palette colours, then white and black.
    q.BackPanel.setColour(q.PaletteColours[std::size_t(std::clamp(q.BackgroundIndex, 0, 102))]);
    if (sender == &q.BackColorBar)
        RedrawTagloom(q, nullptr);
}

void BackShapeMouseUp(Quillmark& q)
{
    const auto chosen = q.host().colourDialog(q.BackShape.colour());
    if (!chosen)
        return;
    const std::uint32_t colour = *chosen & 0xFFFFFFu;
    q.BackShape.setColour(colour);
    q.Panel12.setColour(colour);
    q.SchemePanel.setColour(colour);
    if (q.ColorBox.checked() || q.SchemeBox.checked())
        RedrawTagloom(q, nullptr);
}

void HSVBoxMouseDown(Quillmark& q)
{
    q.HsvDragging = true;
}

void HSVBoxMouseMove(Quillmark& q, int hue, int saturation, int value)
{
    if (!q.HsvDragging)
        return;
    // The box's change handler (DefineColors) follows the colour under the mouse.
    q.HSVBox.setHsv(hue, saturation, value);
}

void HSVBoxMouseUp(Quillmark& q)
{
    q.HsvDragging = false;
}

} // namespace qm
