#pragma once

#include "core/engine/placed_word.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace qm {

// The plain lines of a raw data file:
//   1  the background colour as six upper-case hex digits, red first (FF0000)
//   2  the canvas width, 3 the canvas height
//   4… one line per placed word: n,X,Y,"RRGGBB","Text",Count,FontIndex,"FontName",FontSize,Angle
// A double quote inside a text is written doubled, as CSV does; the reader also
// takes the older form with a single quote inside the field.
QStringList RawDataLines(std::uint32_t background, int width, int height, const std::vector<TPlaced>& placed,
                         int placedCount, const std::function<QString(int fontIndex)>& fontName);

struct RawDataContent {
    bool valid = false;
    std::uint32_t background = 0xFFFFFFu;
    std::optional<int> width;  // when line 2 is a whole number
    std::optional<int> height; // when line 3 is a whole number
    std::vector<TPlaced> words; // 1-based, element 0 empty
};

// Parses the plain lines. `valid` is false when a word line's numeric fields do
// not parse or a colour is malformed; the canvas size check is the caller's.
RawDataContent ParseRawDataLines(const QStringList& lines);

// Six hex digits RRGGBB ↔ RGB colour value (red in the low byte).
QString ColourToHex(std::uint32_t rgb);
std::optional<std::uint32_t> HexToColour(const QString& hex);

// Splits one comma-separated line with double-quote quoting.
QStringList SplitQuotedFields(const QString& line);

} // namespace qm
