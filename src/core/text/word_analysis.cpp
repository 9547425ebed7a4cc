#include "core/text/word_analysis.h"

#include "core/state/quillmark.h"

namespace qm {

// Placeholder analysis helpers; the text subsystem replaces them.
QString CollectSpecialCharacters(const Quillmark& q)
{
    return QString();
}

void DetectTextType(Quillmark& q)
{
    q.IsDataText = false;
    q.TextDirty = true;
}

} // namespace qm
