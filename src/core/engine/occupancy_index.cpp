/*
 * Answers whether a footprint fits at a grid position by comparing two running counts per run
 * instead of visiting its cells. FootprintRuns turns the footprint into runs, rebuild counts the
 * whole grid, and refreshRows must follow each change to the cells, or fits answers from old
 * counts.
 */
#include "core/engine/occupancy_index.h"

#include <QtGlobal>

#include <algorithm>

namespace qm {

// Cells must come row by row, left to right: columns 2, 3, 5 of one row give the runs 2-3 and 5-5.
std::vector<FootprintRun> FootprintRuns(const std::vector<QPoint>& cells)
{
    std::vector<FootprintRun> runs;
    for (const QPoint& c : cells) {
        if (!runs.empty() && runs.back().row == c.y() && runs.back().last + 1 == c.x())
            runs.back().last = c.x();
        else
            runs.push_back({c.y(), c.x(), c.x()});
    }
    return runs;
}

void OccupancyIndex::rebuild(const std::vector<std::uint8_t>& cells, int width, int height)
{
    Q_ASSERT(width < 65536);
    m_width = width;
    m_height = height;
    m_prefix.assign(static_cast<size_t>(width + 1) * static_cast<size_t>(height), 0);
    refreshRows(cells, 0, height - 1);
}

void OccupancyIndex::refreshRows(const std::vector<std::uint8_t>& cells, int firstRow, int lastRow, int firstColumn,
                                 int lastColumn)
{
    firstRow = std::max(firstRow, 0);
    lastRow = std::min(lastRow, m_height - 1);
    const int from = std::clamp(firstColumn, 0, m_width);
    // The lower bound from - 1 turns a reversed or outside column range into an empty one.
    const int to = std::clamp(lastColumn, from - 1, m_width - 1);
    for (int y = firstRow; y <= lastRow; ++y) {
        const std::uint8_t* src = cells.data() + static_cast<size_t>(y) * m_width;
        std::uint16_t* prefix = m_prefix.data() + static_cast<size_t>(y) * (m_width + 1);
        prefix[0] = 0;
        // The old count must be saved before the loop overwrites it.
        const std::uint16_t before = prefix[to + 1];
        for (int x = from; x <= to; ++x)
            prefix[x + 1] = static_cast<std::uint16_t>(prefix[x] + src[x]);
        // Right of the changed columns every count grows by the cells blocked
        // in them: one addition each, many at a time.
        const auto added = static_cast<std::uint16_t>(prefix[to + 1] - before);
        for (int x = to + 2; x <= m_width; ++x)
            prefix[x] = static_cast<std::uint16_t>(prefix[x] + added);
    }
}

bool OccupancyIndex::fits(const std::vector<FootprintRun>& runs, int dx, int dy) const
{
    for (const FootprintRun& r : runs) {
        const int y = r.row + dy;
        if (y < 0 || y >= m_height)
            continue;
        const int a = std::max(r.first + dx, 0);
        const int b = std::min(r.last + dx, m_width - 1);
        if (a > b)
            continue;
        const std::uint16_t* prefix = m_prefix.data() + static_cast<size_t>(y) * (m_width + 1);
        // Equal counts mean nothing is blocked from a to b. Cells 0 1 0 0 1 give the counts 0 0 1
        // 1 1 2; columns 2 to 3 compare prefix[4] = 1 with prefix[2] = 1 and are free.
        if (prefix[b + 1] != prefix[a])
            return false;
    }
    return true;
}

} // namespace qm
