// SizeShapeChange: the shared handler of the shape and size sliders and of the
// mask list, and the paper unit switch.

#include "core/mask/mask_library.h"
#include "core/mask/paper_sizes.h"
#include "core/state/quillmark.h"

#include <cstdio>

namespace qm {

namespace {

// Below this word angle a random angle makes no sense and is switched off.
constexpr int kRandomAngleMinimum = 10;

// The unit is decoded as UTF-8 because the degree sign takes more than one byte there; a value of
// 45 with that unit ends the label in ": 45°".
QString withNumber(const QString& text, int value, const char* unit = "")
{
    return text + QStringLiteral(": %1").arg(value) + QString::fromUtf8(unit);
}

void refreshShapeLabels(Quillmark& q)
{
    q.AmountLbl.setText(withNumber(q.lang.interface(7), q.AmountBar.position()));
    // The names of the size ranges follow the caption in the interface texts, so slider position 1
    // shows text 70 and position 2 text 71.
    q.SizeRangeLbl.setText(q.lang.interface(69) + QStringLiteral(": ") +
                           q.lang.interface(69 + q.SizeRangeBar.position()));
    q.DensityLbl.setText(withNumber(q.lang.interface(15), q.DensityBar.position(), "%"));
    q.WordAngleLbl.setText(withNumber(q.lang.interface(92), q.WordAngleBar.position(), "°"));
    q.PenThickLbl.setText(withNumber(q.lang.interface(26), q.PenThickBar.position()));
    q.WordCutLbl.setText(withNumber(q.lang.interface(29), q.WordCutBar.position()));
    char factor[32];
    // The slider counts in twentieths: position 20 shows 1.00x and position 30 shows 1.50x.
    std::snprintf(factor, sizeof factor, ": %2.2fx", q.FontSizeBar.position() / 20.0);
    q.FontSizeLbl.setText(q.lang.interface(14) + QString::fromLatin1(factor));
    q.ProbabilityLbl.setText(withNumber(q.lang.interface(27), q.ProbabilityBar.position(), "%"));
    q.MinSizeLbl.setText(withNumber(q.lang.interface(241), q.MinSizeBar.position(), " pt"));
    // Item 1 selects ANSI paper; every other index, including no selection, counts as metric.
    const bool ansi = q.CBMetric.itemIndex() == 1;
    const PaperLabel paper = PaperAt(ansi ? PaperUnit::Ansi : PaperUnit::Metric, q.CanvasSizeBar.position());
    q.CanvasSizeLbl.setText(q.lang.interface(10) + QStringLiteral(": ") + paper.name);
    q.SizeLbl.setText(q.lang.interface(213) + QStringLiteral(": %1 x %2 %3 (%4)")
                                                  .arg(paper.shortSide, paper.longSide,
                                                       ansi ? QStringLiteral("inch") : QStringLiteral("cm"),
                                                       paper.name));
}

} // namespace

void SizeShapeChange(Quillmark& q, Control* sender)
{
    refreshShapeLabels(q);
    // The mask entry is applied only when the mask list itself sent the event. If that fails, the
    // handler stops here with the labels already refreshed.
    if (sender == &q.MaskBox && !ApplyMaskEntry(q))
        return;
    // At 9 the box is unticked as well as disabled, so no random angle stays on out of the user's
    // reach. At 10 it can be used again but is not ticked again.
    if (q.WordAngleBar.position() < kRandomAngleMinimum) {
        q.RandomAngleBox.setChecked(false);
        q.RandomAngleBox.setEnabled(false);
    } else {
        q.RandomAngleBox.setEnabled(true);
    }
    q.Panel12.setColour(q.BackShape.colour());
    q.SchemePanel.setColour(q.BackShape.colour());
}

void CBMetricChange(Quillmark& q, Control* sender)
{
    (void)sender;
    // The null sender cannot match the mask list, so a change of unit rewrites the labels without
    // applying the mask entry again.
    SizeShapeChange(q, nullptr);
}

} // namespace qm
