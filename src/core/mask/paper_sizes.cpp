#include "core/mask/paper_sizes.h"

#include <algorithm>

namespace qm {

namespace {

// Each paper's long side is the next paper's short side, so one list of sides
// per unit serves: paper p shows sides p and p + 1.
constexpr const char* kMetricNames[] = {"A6", "A5", "A4", "A3", "A2", "A1", "A0", "2A0"};
constexpr const char* kMetricSides[] = {"10.5", "14.8", "21", "29.7", "42", "59.4", "84.1", "118.9", "168.2"};
constexpr const char* kAnsiNames[] = {"Quarter A", "Half A", "ANSI A", "ANSI B",
                                      "ANSI C",    "ANSI D", "ANSI E", "Double E"};
constexpr const char* kAnsiSides[] = {"4.25", "5.5", "8.5", "11", "17", "22", "34", "44", "68"};

} // namespace

PaperLabel PaperAt(PaperUnit unit, int position)
{
    const int p = std::clamp(position, 1, 8) - 1;
    const bool metric = unit == PaperUnit::Metric;
    const char* const* names = metric ? kMetricNames : kAnsiNames;
    const char* const* sides = metric ? kMetricSides : kAnsiSides;
    return {QString::fromLatin1(names[p]), QString::fromLatin1(sides[p]), QString::fromLatin1(sides[p + 1])};
}

} // namespace qm
