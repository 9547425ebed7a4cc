#pragma once

#include <QString>
#include <QStringList>

namespace qm {

// The filters of a Qt file dialog from a design filter "Caption|*.ext;*.ext2|...":
// one entry per caption and pattern pair, "Caption (*.ext *.ext2)". Patterns in
// brackets at the end of a caption are replaced by the pair's patterns. A
// trailing caption without a pattern is dropped.
QStringList QtFileFilters(const QString& designFilter);

} // namespace qm
