#include "core/type/bend_controls.h"

#include "core/mask/mask_library.h"
#include "core/state/quillmark.h"
#include "core/type/bent_word.h"
#include "core/type/font_choice.h"
#include "core/type/font_lists.h"
#include "platform/rounding.h"

#include <QGuiApplication>

#include <numbers>
#include <optional>

namespace qm {

namespace {

// Every drawn preview text is at least this long, so that short texts still
// show the curve.
constexpr int kPreviewTextLength = 12;
constexpr int kPreviewSizePt = 24;
constexpr int kPreviewMaxHeightPx = 28;

struct Range {
    int min;
    int max;
};

// The slider ranges and the controls each curve leaves unused.
struct CurveControls {
    std::optional<Range> bar1, bar2, bar3; // none: the range stays as it is
    bool bar1Enabled, bar2Enabled, angleEnabled;
};

CurveControls controlsOf(BendCurve curve)
{
    switch (curve) {
    case BendCurve::Wave:
        return {Range{-100, 100}, std::nullopt, Range{-100, 50}, true, false, false};
    case BendCurve::Parabolic:
        return {Range{0, 200}, Range{5, 20}, Range{-100, 50}, true, true, false};
    case BendCurve::Crossword:
        return {std::nullopt, std::nullopt, Range{-100, 150}, false, false, false};
    case BendCurve::Circular:
        break;
    }
    return {Range{30, 320}, Range{-180, 180}, Range{50, 200}, true, true, true};
}

void applyRange(Slider& bar, const std::optional<Range>& range)
{
    if (range)
        bar.setRange(range->min, range->max);
}

QString labelText(const QString& name, int value)
{
    return name + QStringLiteral(": %1").arg(value);
}

// The preview's origin and angle for each curve.
QPoint previewOrigin(const Quillmark& q, BendCurve curve)
{
    switch (curve) {
    case BendCurve::Wave:
        return {10, 100};
    case BendCurve::Parabolic:
        return {20, 100};
    case BendCurve::Crossword:
        return {120, 10};
    case BendCurve::Circular:
        break;
    }
    const int centre = roundEven(q.BendBar1.position() / 2.0) + 40;
    return {centre, centre};
}

} // namespace

void SelectBendType(Quillmark& q, Control*)
{
    const BendCurve curve = BendSettingsOf(q).curve;
    // The word angle only turns circles; the other curves ignore it.
    if (curve != BendCurve::Circular)
        SizeShapeChange(q, nullptr);
    const CurveControls c = controlsOf(curve);
    applyRange(q.BendBar1, c.bar1);
    applyRange(q.BendBar2, c.bar2);
    applyRange(q.BendBar3, c.bar3);
    q.BendBar1.setEnabled(c.bar1Enabled);
    q.BendLbl1.setEnabled(c.bar1Enabled);
    q.BendBar2.setEnabled(c.bar2Enabled);
    q.BendLbl2.setEnabled(c.bar2Enabled);
    q.WordAngleBar.setEnabled(c.angleEnabled);
    q.WordAngleLbl.setEnabled(c.angleEnabled);
    UpdatePreview(q);
}

void ShowBendLabels(Quillmark& q)
{
    const int p1 = q.BendBar1.position();
    q.BendLbl1.setText(labelText(q.lang.interface(165), p1 <= 100 ? p1 - 200 : p1));
    q.BendLbl2.setText(labelText(q.lang.interface(166), q.BendBar2.position()));
    q.BendLbl3.setText(labelText(q.lang.interface(167), q.BendBar3.position()));
}

void BendBarChange(Quillmark& q, Control*)
{
    // A project being loaded keeps its own font: its bars are set while RedrawBusy holds.
    if (!q.RedrawBusy)
        SelectRandomFont(q);
    q.CanvasFont.family = FontNameAt(q, q.FontsBox.itemIndex());
    ShowBendLabels(q);
    if (q.BendText.text().size() < kPreviewTextLength)
        q.BendText.setText(q.BendText.text().leftJustified(kPreviewTextLength, u' '));
    if (q.FirstActivationDone)
        UpdatePreview(q);
}

QImage MakeBendPreview(const Quillmark& q)
{
    QImage preview(kBendPreviewWidth, kBendPreviewHeight, QImage::Format_ARGB32);
    preview.fill(0xFFFFFFFFu);
    DrawingFont font = q.CanvasFont;
    font.sizePt = kPreviewSizePt;
    font.colour = 0;
    while (font.sizePt > 1 && TextExtent(font, q.BendText.text()).height() > kPreviewMaxHeightPx)
        --font.sizePt;
    const BendCurve curve = BendSettingsOf(q).curve;
    const QPoint origin = previewOrigin(q, curve);
    constexpr double pi = std::numbers::pi;
    const float angle = static_cast<float>(roundEven(q.BendBar2.position() / 10.0 / pi * 180 / pi));
    DrawBentLetters(q, preview, font, origin.x(), origin.y(), q.BendText.text(), angle);
    return preview;
}

void UpdatePreview(Quillmark& q)
{
    // A command line command that draws nothing runs without a QGuiApplication:
    // no fonts to draw with, and nobody to see the preview.
    if (!q.FirstActivationDone || !qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    q.Viewer32.setImage(MakeBendPreview(q));
}

} // namespace qm
