/*
 * Connects the mask controls to the functions that handle them. The lambdas hold a reference to q,
 * so that object must outlive every handler set here.
 */
#include "core/mask/layered_mask.h"
#include "core/mask/mask_editor.h"
#include "core/mask/mask_library.h"
#include "core/mask/picture_mask.h"
#include "core/state/handlers.h"
#include "core/state/quillmark.h"

namespace qm {

void bindMaskHandlers(Quillmark& q)
{
    // These sliders and MaskBox share one handler, which is passed the control that changed.
    for (Slider* slider : {&q.AmountBar, &q.SizeRangeBar, &q.DensityBar, &q.WordAngleBar, &q.PenThickBar, &q.WordCutBar,
                           &q.FontSizeBar, &q.ProbabilityBar, &q.CanvasSizeBar})
        slider->onChange = [&q](Control* s) { SizeShapeChange(q, s); };
    q.MaskBox.onChange = [&q](Control* s) { SizeShapeChange(q, s); };
    q.CBMetric.onChange = [&q](Control* s) { CBMetricChange(q, s); };
    // SetDrawMode works out the colour from the buttons' checked states and ignores the sender, so
    // one handler serves all four.
    for (RadioButton* button : {&q.CBPen, &q.CBErase, &q.RBMask1, &q.RBMask2})
        button->onClick = [&q](Control* s) { SetDrawMode(q, s); };
    q.CBAsMask.onClick = [&q](Control* s) { CBAsMaskClick(q, s); };
    q.ResetMaskBtn.onClick = [&q](Control* s) { ResetMaskBtnClick(q, s); };
    q.Resetmask1.onClick = [&q](Control* s) { ResetMaskBtnClick(q, s); };
    q.OpenLayerMask.onClick = [&q](Control* s) { OpenLayeredMask(q, s); };
    q.CloseLayerMask.onClick = [&q](Control* s) { RemoveLayeredMask(q, s); };
}

} // namespace qm
