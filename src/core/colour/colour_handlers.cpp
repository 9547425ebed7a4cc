#include "core/colour/colour_variation.h"
#include "core/colour/palettes.h"
#include "core/colour/personal_colours.h"
#include "core/state/handlers.h"
#include "core/state/quillmark.h"

namespace qm {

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
}

} // namespace qm
