#pragma once

// The project and raw data options the picture commands share.

#include <QString>

namespace qm {
class Quillmark;
}

namespace qm::cli {

// Applies the project file at `path` (read where it lies) through the
// controls' setters. False after printing the reason when it cannot be read.
bool applyProjectFile(Quillmark& q, const QString& path);

// Writes the placed words of the finished picture as a raw data file at `path`.
// False after printing the reason.
bool writeRawDataFile(Quillmark& q, const QString& path);

} // namespace qm::cli
