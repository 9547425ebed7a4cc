#pragma once

#include <QString>

#include <cstdint>

namespace qm {

// One placed word or one bent character: everything needed to draw it again.
struct TPlaced {
    std::int32_t X = 0; // centre of the rotated text box (straight word), drawing origin (bent word)
    std::int32_t Y = 0;
    std::uint32_t Color = 0; // RGB colour value, red in the low byte
    QString Text;
    std::int32_t FontIndex = 0; // entry of FontsBox at the time of the run
    std::int32_t FontSize = 0;  // points
    float Angle = 0;            // degrees, positive turns clockwise
    std::uint8_t VideoTag = 0;
    std::int32_t FirstCharIndex = 0; // first BentChars entry of a bent word
    std::int32_t Count = 0;
    // The word's index in ChosenWords, 0 when unknown. Not stored in raw data
    // files: reading one finds the entry again.
    std::int32_t ChosenIndex = 0;
};

// The word number a placed word is coloured by: its chosen entry, so that a
// redraw colours it as the run did (by source, by rank); placed word n when
// the entry is unknown.
inline int WordColourNumber(const TPlaced& e, int n)
{
    return e.ChosenIndex > 0 ? e.ChosenIndex : n;
}

// Word number n stored in the word index map: red = n mod 256, green = (n div 256)
// mod 256, blue 0, opaque. A blocked cell (opaque black) reads 0, a free white
// cell 65535.
inline std::uint32_t EncodeWordNumber(std::int32_t n)
{
    return 0xFF000000u | (static_cast<std::uint32_t>((n >> 8) & 0xFF) << 8) | static_cast<std::uint32_t>(n & 0xFF);
}

inline std::int32_t DecodeWordNumber(std::uint32_t argb)
{
    return static_cast<std::int32_t>(((argb >> 8) & 0xFF) * 256 + (argb & 0xFF));
}

} // namespace qm
