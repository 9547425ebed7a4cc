/*
 * Chooses a word's font as a FontsBox index; SelIndexList holds such indices as text, and an
 * unreadable one falls back to the box's selection, or 0.
 */
#include "core/type/font_choice.h"

#include "core/state/quillmark.h"

namespace qm {

int ChooseWordFont(Quillmark& q)
{
    const int count = q.SelIndexList.count();
    if (count > 1) {
        bool ok = false;
        const int index = q.SelIndexList.items()[q.Random(count)].toInt(&ok);
        if (ok)
            return index;
    }
    return std::max(q.FontsBox.itemIndex(), 0);
}

QString FontNameAt(const Quillmark& q, int fontIndex)
{
    return q.FontsBox.item(fontIndex);
}

} // namespace qm
