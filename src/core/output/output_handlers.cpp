/*
 * Connects the video and save controls held in `q` to the functions that carry out their commands.
 * Each handler captures `q` by reference, so `q` has to stay alive as long as a control can fire.
 */
#include "core/state/handlers.h"

#include "core/output/picture_export.h"
#include "core/output/vector_export.h"
#include "core/output/video_plan.h"
#include "core/output/video_player_commands.h"
#include "core/state/quillmark.h"

namespace qm {

void bindOutputHandlers(Quillmark& q)
{
    q.VideoTypeBox.onChange = [&q](Control* s) { SelectVideoType(q, s); };
    q.VideoSizesBox.onChange = [&q](Control* s) { SelectVideoSize(q, s); };
    // The lambda captures only `q`, not the loop's `bar`; which slider moved reaches VidBarChange
    // through the sender.
    for (Slider* bar : {&q.VidBar, &q.VidExplBar, &q.RotVarBar, &q.SizeVarBar})
        bar->onChange = [&q](Control* s) { VidBarChange(q, s); };
    for (RadioButton* rate : {&q.CB24, &q.CB25, &q.CB30})
        rate->onClick = [&q](Control* s) { VidBarChange(q, s); };
    for (CheckBox* box : {&q.CBLeadIn, &q.CBLeadOut, &q.CBShuffle})
        box->onClick = [&q](Control*) { ShowVideoSize(q); };
    for (RadioButton* path : {&q.RBPath1, &q.RBPath2, &q.RBPath3, &q.RBPath4})
        path->onClick = [&q](Control* s) { SetVideoPath(q, s); };
    q.VideoBar.onChange = [&q](Control* s) { VideoBarChange(q, s); };
    q.CBTest.onClick = [&q](Control* s) { CBTestClick(q, s); };
    // This and Savemask1 share SavePicture, which compares the sender's address with Savemask1, so
    // a mask save needs `s` passed on.
    q.Savepicture1.onClick = [&q](Control* s) { SavePicture(q, s); };
    q.Savemask1.onClick = [&q](Control* s) { SavePicture(q, s); };
    q.Saveasmetafile1.onClick = [&q](Control* s) { SaveMetafile(q, s); };
    q.SaveasPDF1.onClick = [&q](Control* s) { SaveAsPDFFile(q, s); };
    q.SaveasSVG1.onClick = [&q](Control* s) { SaveAsSvgFile(q, s); };
}

} // namespace qm
