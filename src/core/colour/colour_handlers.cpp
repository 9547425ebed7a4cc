/*
 * Connects the colour controls to the functions that act on them, then builds the first scheme and
 * previews. Several controls share one handler, so the lambdas pass on the control that fired;
 * SetFXColors, for one, picks its action by that pointer.
 */
#include "core/colour/colour_effect.h"
#include "core/colour/colour_page.h"
#include "core/colour/colour_scheme.h"
#include "core/colour/colour_variation.h"
#include "core/colour/palettes.h"
#include "core/colour/personal_colours.h"
#include "core/state/handlers.h"
#include "core/state/quillmark.h"

namespace qm {

// The lambdas hold q by reference, so q must stay at its address for as long as the controls can
// fire.
void bindColourHandlers(Quillmark& q)
{
    q.ColorsBar.onChange = [&q](Control* s) { DefineColors(q, s); };
    q.HSVBox.onChange = [&q](Control* s) { DefineColors(q, s); };
    q.ColorDistanceBar.onChange = [&q](Control* s) { DefineColors(q, s); };
    q.RandomBar.onChange = [&q](Control* s) { DefineColors(q, s); };
    q.ColorBox.onClick = [&q](Control* s) { SelectColorSet(q, s); };
    q.SchemeBox.onClick = [&q](Control* s) { SelectColorSet(q, s); };
    q.CustomBox2.onClick = [&q](Control* s) { SelectColorSet(q, s); };
    q.BackColorBar.onChange = [&q](Control* s) { BackColorBarChange(q, s); };
    q.GifColorBox.onChange = [&q](Control* s) { GIFPalette(q, s); };
    q.CustomBar.onChange = [&q](Control* s) { CreateCustomColors(q, s); };
    q.CustomSaveBtn.onClick = [&q](Control*) { SaveCustomPalette(q); };
    q.SchemeHSVBox.onChange = [&q](Control* s) { CreateColors(q, s); };
    q.ColorShiftBar.onChange = [&q](Control* s) { CreateColors(q, s); };
    q.ColorSchemeBox.onChange = [&q](Control* s) { CreateColors(q, s); };
    q.CBColorFX.onClick = [&q](Control* s) { SetFXColors(q, s); };
    q.CBLumOnly.onClick = [&q](Control* s) { SetFXColors(q, s); };
    q.GroupBox4Folded.onClick = [&q](Control* s) { ChangeRollUpState(q, s); };
    q.GroupBox7Folded.onClick = [&q](Control* s) { ChangeRollUpState(q, s); };

    // The scheme table and the effect strip exist from the design values on,
    // before start-up or a project sets them again.
    BuildScheme(q);
    // Reads the colours and group count that BuildScheme has just stored, so it must come second.
    // Calling the two directly, not through CreateColors, avoids recolouring a picture here.
    DrawColorPatches(q);
    DrawEffectStrip(q);
}

} // namespace qm
