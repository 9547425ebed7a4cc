#pragma once

// Where a rectangle of free cells fits anywhere in the occupancy grid: the
// grid's rows as bit sets (a set bit is a blocked cell), so that a sweep over
// every grid position tests 64 positions per machine word. The search of the
// whole shape uses it to find the gaps between the spiral's steps, and to
// give up at once on a word whose solid core fits nowhere.

#include "core/engine/occupancy_index.h"

#include <QPoint>
#include <QRect>

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

namespace qm {

// The largest rectangle of cells that a footprint covers completely, relative
// to the footprint's top-left cell; empty for an empty footprint. A footprint
// can fit only where this rectangle's cells are all free.
QRect SolidCore(const std::vector<FootprintRun>& runs);

class FreeRectIndex {
public:
    // Builds the index of a byte grid (1 blocked, 0 free) of width x height
    // cells and forgets which rectangles found no room.
    void rebuild(const std::vector<std::uint8_t>& cells, int width, int height);

    // Re-reads the rows [firstRow, lastRow] after cells were blocked there,
    // in the columns [firstColumn, lastColumn]: the others are as they were
    // last read.
    void refreshRows(const std::vector<std::uint8_t>& cells, int firstRow, int lastRow, int firstColumn = 0,
                     int lastColumn = std::numeric_limits<int>::max());

    // Finds every place in the grid where a w x h rectangle lies on free cells
    // only, for the queries below; false when there is none. A size that fits
    // nowhere is remembered: cells only ever get blocked until the next
    // rebuild, so it and every larger size are answered at once from then on.
    bool prepare(int w, int h);

    // The prepared places (top-left cells) within the columns [minX, maxX] and
    // rows [minY, maxY], row by row, appended to `out`.
    void placesIn(QRect limits, std::vector<QPoint>& out) const;
    // How many prepared places lie within the limits, and the k-th of them
    // (0-based, row by row). countIn keeps each row's count, so that placeAt
    // with the same limits goes straight to the row of its place.
    int countIn(QRect limits);
    QPoint placeAt(QRect limits, int k) const;

    // prepare(w, h), then the places within the columns [minX, maxX] and rows
    // [minY, maxY].
    std::vector<QPoint> freePlaces(int w, int h, int minX, int maxX, int minY, int maxY);

    // True when a w x h rectangle is already known to fit nowhere.
    bool knownFull(int w, int h) const;

    // The places (top-left cells) within `limits` where every run of the
    // footprint lies on free cells inside the grid: for each row of the limits
    // from the top, (limits.width() + 63) / 64 words, bit b of word k standing
    // for column limits.left() + 64 k + b. The same places
    // OccupancyIndex::fits accepts, except that a cell outside the grid counts
    // as blocked here. With `preparedAt`, only places where the prepared
    // rectangle, put at that offset from the place, fits too: with the
    // footprint's solid core prepared, the same places, found faster. Words of
    // places that lie wholly inside `skip` (places already looked at) are
    // left empty without being worked out.
    void fitsIn(const std::vector<FootprintRun>& runs, std::optional<QPoint> preparedAt, QRect limits,
                std::vector<std::uint64_t>& out, QRect skip = QRect()) const;

private:
    // The 64 places from column x of row y on: bit b is set when the `length`
    // cells from x + b rightwards are all free.
    std::uint64_t freeSpan(int y, int x, int length) const;
    // Row y of the span level k: bit x is set when the 2^k cells from x
    // rightwards are all free (level 0 is m_free itself).
    const std::uint64_t* levelRow(int k, int y) const;
    void windowRows(int w);
    void noteFull(int w, int h);
    // The bits of row y's prepared places between columns x0 and x1 (both
    // included), one word (64 columns from `word` * 64) at a time.
    std::uint64_t wordBits(int y, int word, int x0, int x1) const;

    int m_width = 0;
    int m_height = 0;
    int m_words = 0;                   // 64-bit words per row
    std::vector<std::uint64_t> m_free; // per row: a set bit is a free cell
    // Levels 1 to kSpanLevels of free spans, each laid out as m_free, so that
    // any run of free cells is tested with a few reads however long it is.
    std::vector<std::uint64_t> m_spans;
    std::vector<std::uint64_t> m_run; // the prepared places: a set bit is a place
    std::vector<QSize> m_full;        // sizes that fit nowhere, none larger than another
    QRect m_counted;                  // the limits of the last countIn
    std::vector<int> m_placesBefore;  // per row of m_counted: its places before that row
};

} // namespace qm
