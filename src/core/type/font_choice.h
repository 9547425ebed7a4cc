#pragma once

#include <QString>

namespace qm {

class Quillmark;

// The font index of the next word: the selected entry of FontsBox, or, when
// the selected-fonts list has more than one entry, one of its entries at random.
int ChooseWordFont(Quillmark& q);

// The family name of FontsBox entry `fontIndex` (empty when out of range).
QString FontNameAt(const Quillmark& q, int fontIndex);

} // namespace qm
