#pragma once

#include <QString>

namespace qm {

class Quillmark;

// The part of start-up every face needs before it can work: resolve the
// program folders, make the private work folder, lay down the data folder at
// the first start, and read the language named in the settings file.
// Returns false with a reason when the folders cannot be prepared.
bool StartCore(Quillmark& q, QString* error);

} // namespace qm
