/*
 * Copies the texts of the print options dialog and of the editor menus out of the loaded
 * LanguageTexts into plain structs of strings, without touching a window. The structs do not
 * follow a later LanguageTexts::load, so they have to be fetched again after it.
 */
#include "core/lang/dialog_captions.h"

#include "core/lang/language_texts.h"

namespace qm {

namespace {

// The blanks are added here because the pad lists of LanguageTexts name no printer slot (190 to
// 199): printer(5) is slot 194 and arrives bare.
PrintOptionsCaptions printOptionsCaptions(const LanguageTexts& t)
{
    PrintOptionsCaptions c;
    c.Form2 = t.printer(9);
    c.Label2 = t.printer(1);
    c.Label4 = t.printer(2);
    c.OKBtn = t.printer(3);
    c.CancelBtn = t.printer(4);
    // The check boxes and radio buttons of the dialog start with a blank, as the
    // padded captions of the main window do.
    c.CenterBox = u' ' + t.printer(5);
    c.FillBox = u' ' + t.printer(6);
    c.Orient1 = u' ' + t.printer(7);
    c.Orient2 = u' ' + t.printer(8);
    return c;
}

// Interface keys from 100 up sit 100 slots higher, so key 246 reads slot 346. None of the slots
// used here is padded.
EditorCaptions editorCaptions(const LanguageTexts& t)
{
    EditorCaptions c;
    c.FileMenu = t.interface(246);
    c.EditMenu = t.interface(247);
    c.FormatMenu = t.interface(248);
    c.UpdateText = t.interface(207);
    c.SaveAs = t.interface(208);
    c.Save = t.interface(209);
    c.SaveFreqFile = t.interface(210);
    c.ReopenFile = t.interface(211);
    c.Revert = t.interface(221);
    c.Capitalise = t.interface(222);
    c.Lowercase = t.interface(223);
    c.Uppercase = t.interface(225);
    c.Find = t.interface(226);
    c.Replace = t.interface(227);
    c.WordWrap = t.interface(230);
    c.Font = t.interface(232);
    return c;
}

} // namespace

DialogCaptions ApplyDialogCaptions(const LanguageTexts& texts)
{
    return {printOptionsCaptions(texts), editorCaptions(texts)};
}

PrintOptionsHints ApplyDialogHints(const LanguageTexts& t)
{
    PrintOptionsHints h;
    h.Orient1 = t.hint(173);
    h.Orient2 = t.hint(174);
    h.CenterBox = t.hint(175);
    h.FillBox = t.hint(176);
    h.ScaleBar = t.hint(177);
    h.DivsUD = t.hint(178);
    h.OKBtn = t.hint(179);
    h.CancelBtn = t.hint(180);
    return h;
}

} // namespace qm
