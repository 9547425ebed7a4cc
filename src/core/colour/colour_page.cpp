/*
 * Works out the position of the schemes group and the height of the colour page from the two
 * folded states, and stores both in the program state.
 */
#include "core/colour/colour_page.h"

#include "core/state/quillmark.h"

namespace qm {

namespace {

// The variations group's top on the colour page, pixels.
constexpr int kVariationGroupTop = 5;

} // namespace

ColourPageLayout ColourPageLayoutFor(bool variationsFolded, bool schemesFolded, int variationGroupTop)
{
    // With the group's top at 5 the schemes group moves up to 35; unfolded, the top passed in
    // plays no part.
    if (variationsFolded)
        return {variationGroupTop + 30, schemesFolded ? 220 : 350};
    return {365, schemesFolded ? 395 : 535};
}

void ChangeRollUpState(Quillmark& q, Control* sender)
{
    (void)sender;
    if (!q.StartupFinished)
        return;
    const ColourPageLayout layout =
        ColourPageLayoutFor(q.GroupBox4Folded.checked(), q.GroupBox7Folded.checked(), kVariationGroupTop);
    q.SchemeGroupTop = layout.schemeGroupTop;
    q.ColourPageHeight = layout.pageHeight;
}

} // namespace qm
