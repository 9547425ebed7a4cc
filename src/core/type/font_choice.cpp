#include "core/type/font_choice.h"

#include "core/state/quillmark.h"

namespace qm {

// Placeholder font rules; the typography subsystem replaces them.
int ChooseWordFont(Quillmark& q)
{
    return std::max(q.FontsBox.itemIndex(), 0);
}

QString FontNameAt(const Quillmark& q, int fontIndex)
{
    return q.FontsBox.count() > 0 ? q.FontsBox.item(fontIndex) : QStringLiteral("DejaVu Sans");
}

} // namespace qm
