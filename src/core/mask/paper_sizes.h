#pragma once

#include <QString>

namespace qm {

enum class PaperUnit { Metric, Ansi };

// The paper of CanvasSizeBar position `position` (1 to 8, clamped) in `unit`:
// its name ("A4", "ANSI A") and its short and long sides as shown to the user
// (centimetres for metric, inches for ANSI, no trailing zeros).
struct PaperLabel {
    QString name;
    QString shortSide;
    QString longSide;
};
PaperLabel PaperAt(PaperUnit unit, int position);

} // namespace qm
