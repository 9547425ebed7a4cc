#pragma once

// The placement's fast view of the occupancy grid: per grid row, the running
// count of blocked cells, so that a horizontal run of footprint cells is tested
// with one subtraction. Kept in step with GridCells by mark().

#include <QPoint>

#include <cstdint>
#include <limits>
#include <vector>

namespace qm {

// A horizontal run of footprint cells in one row, relative to the footprint's
// top-left cell: columns first to last, both included.
struct FootprintRun {
    int row;
    int first;
    int last;
};

// Joins footprint cells (row by row, left to right) into runs.
std::vector<FootprintRun> FootprintRuns(const std::vector<QPoint>& cells);

class OccupancyIndex {
public:
    // Builds the index of a byte grid (1 blocked, 0 free) of width x height cells.
    void rebuild(const std::vector<std::uint8_t>& cells, int width, int height);

    // True when no run, shifted by (dx, dy), covers a blocked cell; cells
    // outside the grid are free.
    bool fits(const std::vector<FootprintRun>& runs, int dx, int dy) const;

    // Re-counts the rows [firstRow, lastRow] after cells were blocked there,
    // in the columns [firstColumn, lastColumn]: the other cells are as they
    // were last counted.
    void refreshRows(const std::vector<std::uint8_t>& cells, int firstRow, int lastRow, int firstColumn = 0,
                     int lastColumn = std::numeric_limits<int>::max());

private:
    int m_width = 0;
    int m_height = 0;
    // (width + 1) per row: blocked cells left of each column. Rows of the
    // largest paper at the finest cells hold 10200 cells, well below 65536.
    std::vector<std::uint16_t> m_prefix;
};

} // namespace qm
