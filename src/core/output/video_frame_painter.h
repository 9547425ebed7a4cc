#pragma once

#include "core/engine/drawing_font.h"
#include "core/engine/word_drawing.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QSize>
#include <QString>

#include <cstdint>
#include <unordered_map>

namespace qm {

// The fonts and sizes of the words of a video, kept from frame to frame: a
// video draws the same words over and over, mostly at the same sizes, so each
// word's font, ascent and extent are found once per size instead of per frame.
class VideoWordFaces {
public:
    struct Face {
        QFont font;     // the drawing font
        int ascent = 0; // of the drawing font, pixels
        QSize extent;   // TextExtent of the word
    };

    // The face of word `index` drawn as `text` in `font`; made on first use.
    const Face& face(int index, const DrawingFont& font, const QString& text, Antialias antialias);
    void clear() { m_faces.clear(); }

private:
    struct Entry {
        DrawingFont font; // what the face was made for (colour aside)
        QString text;
        Antialias antialias = Antialias::Off;
        Face face;
    };
    std::unordered_map<std::uint64_t, Entry> m_faces; // by word index and point size
};

// Draws the words of one frame with a single painter, exactly as DrawWordRotated
// draws each of them (same font, corner and turn), only without its per-word set-up.
class VideoFramePainter {
public:
    VideoFramePainter(QImage& frame, Antialias antialias);
    // Draws word `face` in `rgb` (red in the low byte) centred on (centreX, centreY).
    void drawWord(const VideoWordFaces::Face& face, const QString& text, std::uint32_t rgb, float angleTenths,
                  float centreX, float centreY);

private:
    QPainter m_painter;
    Antialias m_antialias;
};

} // namespace qm
