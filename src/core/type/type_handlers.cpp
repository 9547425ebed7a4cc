/*
 * Connects the font and bending controls to their handlers. Related controls share one handler,
 * which is passed the control that fired, and font_lists.cpp tells its buttons apart by comparing
 * that pointer with the members of `q`. The lambdas hold `q` by reference, so it must stay alive
 * and in place as long as a control can fire.
 */
#include "core/state/handlers.h"
#include "core/state/quillmark.h"
#include "core/type/bend_controls.h"
#include "core/type/font_lists.h"
#include "core/type/font_sheet.h"

namespace qm {

void bindTypeHandlers(Quillmark& q)
{
    q.FontsBox.onChange = [&q](Control* s) { FontsBoxChange(q, s); };
    for (Button* button : {&q.AddFontBtn, &q.DelFontBtn, &q.AddAllFontsBtn, &q.DelAllFontsBtn})
        button->onClick = [&q](Control* s) { AddOrDelFont(q, s); };
    // The sender has to reach SetFontSize: a null one is taken as start-up and makes it read every
    // flag from the controls.
    for (ComboBox* box : {&q.FontSizeBox, &q.QualityBox, &q.OptimBox})
        box->onChange = [&q](Control* s) { SetFontSize(q, s); };
    for (Button* button : {&q.IncBtn, &q.DecBtn})
        button->onClick = [&q](Control* s) { SetFontSize(q, s); };
    for (CheckBox* box : {&q.BoldBtn, &q.ItalicBtn, &q.AliasBtn})
        box->onClick = [&q](Control* s) { SetFontSize(q, s); };
    q.FontBtn.onClick = [&q](Control* s) { PrintFontExamples(q, s); };
    q.CBSysfonts.onClick = [&q](Control* s) { SetSystemFonts(q, s); };
    for (RadioButton* button : {&q.RBCirc, &q.RBWave, &q.RBPara, &q.RBCros})
        button->onClick = [&q](Control* s) { SelectBendType(q, s); };
    q.BendBox.onClick = [&q](Control* s) { SelectBendType(q, s); };
    for (Slider* bar : {&q.BendBar1, &q.BendBar2, &q.BendBar3})
        bar->onChange = [&q](Control* s) { BendBarChange(q, s); };
    // The preview follows the sample text as it is typed.
    q.BendText.onChange = [&q](Control*) { UpdatePreview(q); };
}

} // namespace qm
