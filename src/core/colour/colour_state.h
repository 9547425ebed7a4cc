#pragma once

#include <QStringList>

#include <array>
#include <cstdint>

namespace qm {

// The button-face system colour reference used as palette entry 0.
constexpr std::uint32_t kButtonFaceColour = 0xFF00000Fu;

// Colour tables. RGB colour values have red in the low byte.
struct ColourState {
    std::array<std::uint32_t, 103> PaletteColours{}; // 0 button face, 1..PaletteCount, then white, black
    int PaletteCount = 0;
    int BackgroundIndex = 1;
    int PaletteCursor = 1;
    std::array<int, 11> VariationHues{};           // 1..10
    std::array<std::uint32_t, 21> SchemeColours{}; // 1..20
    int SchemeGroupCount = 1;
    std::array<std::uint32_t, 9> PersonalColours{}; // 1..8
    QStringList PaletteNames;                       // 1-based in use: index 0 is the first name
    std::uint32_t FxColour = 0;
    std::uint32_t BackgroundColour = 0xFFFFFFu;
    bool HsvDragging = false;   // a mouse button went down in HSVBox and is still held
    int SchemeGroupTop = 365;   // top of the "Color schemes" group on the colour page, pixels
    int ColourPageHeight = 535; // height of the colour page (and its window's client area), pixels
};

} // namespace qm
