#pragma once

#include <QString>

namespace qm {

class Quillmark;

// Checks the folder of a chosen save path. True when it exists; otherwise shows
// an error box with the two lines of text and returns false. `fileName` may be
// rewritten to a real folder.
bool CheckSaveFolder(Quillmark& q, QString& fileName, const QString& errorText, const QString& errorText2);

} // namespace qm
