/*
 * Connects the controls of the educational layout to their handlers and hides two tabs at the
 * start. The handlers capture the Quillmark object by reference, so it must outlive the controls'
 * use of them.
 */
#include "core/edu/edu_thumbnails.h"
#include "core/edu/educational_layout.h"
#include "core/state/handlers.h"
#include "core/state/quillmark.h"

namespace qm {

void bindEduHandlers(Quillmark& q)
{
    q.CBEducat.onClick = [&q](Control* s) { SetInstallationType(q, s); };
    // The five bars share one handler, which gets the sender passed on to it. The loop variable is
    // not captured, as it ends with the loop while the handlers stay.
    for (Slider* slider :
         {&q.EduAmountBar, &q.EduFontSizeBar, &q.EduSizeRangeBar, &q.EduDensitybar, &q.EduWordAngleBar})
        slider->onChange = [&q](Control* s) { EduBarChange(q, s); };
    q.EduShapeScrollBar.onChange = [&q](Control* s) { EduScrollBarChange(q, s); };
    q.EduPictScrollbar.onChange = [&q](Control* s) { EduScrollBarChange(q, s); };
    q.MultiMask.onSelect = [&q](Control* s) { MultiMaskImageSelect(q, s); };
    q.MultiPict.onSelect = [&q](Control* s) { MultiPictImageSelect(q, s); };
    q.EduNoShapeBox.onClick = [&q](Control* s) { NoEduShape(q, s); };
    q.EduSaveMaskBtn.onClick = [&q](Control* s) { SaveEduMask(q, s); };
    q.GifColorEduBox.onChange = [&q](Control* s) { GIFPEduPalette(q, s); };
    q.BackColorEduBar.onChange = [&q](Control* s) { BackColorEduBarChange(q, s); };
    q.CBUseEduText.onClick = [&q](Control* s) { SetUseEduText(q, s); };
    // Hidden until the layout is entered, or a run makes a video.
    q.EduTab.setVisible(false);
    q.TabVideo.setVisible(false);
}

} // namespace qm
