#pragma once

#include <QByteArray>
#include <QString>

namespace qm {

// Writes `bytes` to a temporary file beside `path` and renames it over `path`
// only when everything was written, so a failed write (full disk, no rights,
// a crash) never leaves half a file in place of a good one. False with
// "cannot write "<path>": <reason>" in *error.
bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* error = nullptr);

} // namespace qm
