#pragma once

#include <QString>

namespace qm {

class Quillmark;

// Reads an exclusion list and makes it the current one: ExclusionLines,
// CurrentExclusionFile, ExclPanel, ExclusionsActive. When the file cannot be read
// the error is shown and the previous exclusion state stays; returns false.
bool LoadExclusionList(Quillmark& q, const QString& path);
// Opens an exclusion list (LoadExclusionList) and reads the current text again,
// so the lists shown follow it. Nothing happens for an empty path.
bool OpenExclusionFile(Quillmark& q, const QString& path);
// Stops using the exclusion list; CurrentExclusionFile is kept.
void OffLoadExclusions(Quillmark& q);
// Drops the chosen words 1..WordAmount that equal a line of the exclusion list
// (ASCII case ignored, no trimming) and lowers WordAmount; the list is reread
// from CurrentExclusionFile first (when that fails, the last lines read are used).
void ApplyExclusions(Quillmark& q);

} // namespace qm
