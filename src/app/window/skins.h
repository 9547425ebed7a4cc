#pragma once

// The 13 named skins of the window: a look only, as Qt palettes on the Fusion
// style. The skin's index is the setting "Skin".

#include <QColor>
#include <QPalette>
#include <QStringList>

namespace qm {

// The names of the built-in skins; the first is the default.
QStringList SkinNames();

// The palette of skin `index`; an index outside the list gives the default skin.
QPalette SkinPalette(int index);

// The button-face colour of a skin: the background of the viewer and the other
// picture areas.
QColor SkinButtonFace(int index);

// Gives the whole application the skin (Fusion style and the skin's palette).
void ApplySkin(int index);

} // namespace qm
