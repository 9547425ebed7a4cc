/*
 * Connects the text controls to the commands that serve them, and lets edits of the web address or
 * the special characters set a flag that later work reads. The handlers hold a reference to q, so
 * q must outlive them.
 */
#include "core/state/handlers.h"

#include "core/state/quillmark.h"
#include "core/text/supersize.h"
#include "core/text/word_analysis.h"
#include "core/text/word_list.h"

namespace qm {

void bindTextHandlers(Quillmark& q)
{
    q.IncreaseAmount.onClick = [&q](Control*) { ToggleIncreaseAmount(q); };
    q.StringGrid.onKeyUp = [&q](Control*) { OverviewGridKeyUp(q); };
    q.EachBtn.onClick = [&q](Control*) { EachCharacterCommand(q); };
    q.TransferBtn.onClick = [&q](Control*) { TransferUsedCharacters(q); };
    q.SuperStartBtn.onClick = [&q](Control*) { AnalyseSuperFile(q); };
    q.OpenSuperBtn.onClick = [&q](Control*) { SuperTextFile(q); };
    q.URL.onChange = [&q](Control*) { q.URLChanged = true; };
    // Any change of a special-character group marks the text for a fresh analysis.
    auto markEdited = [&q](Control*) { q.TextDirty = true; };
    for (CheckBox* box : {&q.CBEx1, &q.CBEx2, &q.CBEx3, &q.CBEx4})
        box->onClick = markEdited;
    // Except5 has no check box above: CollectSpecialCharacters takes its characters in every case.
    for (EditField* group : {&q.Except1, &q.Except2, &q.Except3, &q.Except4, &q.Except5})
        group->onChange = markEdited;
}

} // namespace qm
