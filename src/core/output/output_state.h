#pragma once

#include "core/engine/placed_word.h"

#include <QImage>
#include <QString>

#include <functional>

namespace qm {

// Draws one placed word (straight or bent, as the picture drew it) onto a 32-bit
// bitmap in the given opaque colour, with the word's own font and size.
using PlacedWordPainter = std::function<void(QImage& bitmap, const TPlaced& word, QRgb colour)>;

// State of the output commands that lives for the whole run of the program.
struct OutputState {
    // The name last chosen in the picture save dialog, proposed again next time.
    QString SavePictureFileName;
    // Draws the words of a transparent picture; when empty, the engine's word
    // drawing is used (tests put a painter of their own here).
    PlacedWordPainter PaintPlacedWord;
};

} // namespace qm
