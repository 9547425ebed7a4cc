#pragma once

#include <QString>

namespace qm {

class Quillmark;

// The characters removed from the text at a run: the checked special-character
// groups, then the free group, without blanks (and without colons in a data text).
QString CollectSpecialCharacters(const Quillmark& q);
// Decides whether SourceLines is a frequency data text and removes empty lines.
void DetectTextType(Quillmark& q);

} // namespace qm
