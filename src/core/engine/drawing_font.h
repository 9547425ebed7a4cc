#pragma once

#include <QString>

#include <cstdint>

namespace qm {

// The font a drawing surface carries: the drawing members read it and leave
// their settings on it, as the program's bitmaps keep a current font.
struct DrawingFont {
    QString family = QStringLiteral("DejaVu Sans");
    int sizePt = 10;          // points, drawn at 96 pixels per inch
    std::uint32_t colour = 0; // RGB colour value, red in the low byte
    bool bold = false;        // weight 800 (ExtraBold)
    bool italic = false;
};

} // namespace qm
