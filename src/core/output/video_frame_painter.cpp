/*
 * Keeps each video word's font, ascent and extent between frames, so that a caller can fetch a
 * face and hand it to drawWord with that frame's colour, angle and centre.
 */
#include "core/output/video_frame_painter.h"

#include "core/colour/word_colour.h"

#include <QFontMetrics>

namespace qm {

namespace {

// Colour is not compared because drawWord takes it separately, so a colour change keeps the cached
// face.
bool sameFont(const DrawingFont& a, const DrawingFont& b)
{
    return a.family == b.family && a.sizePt == b.sizePt && a.bold == b.bold && a.italic == b.italic;
}

} // namespace

const VideoWordFaces::Face& VideoWordFaces::face(int index, const DrawingFont& font, const QString& text,
                                                 Antialias antialias)
{
    // The index fills the high 32 bits and the size the low 32; the cast through uint32_t stops a
    // negative size from spreading its sign bits over the index.
    const std::uint64_t key =
        (static_cast<std::uint64_t>(static_cast<std::uint32_t>(index)) << 32) | static_cast<std::uint32_t>(font.sizePt);
    Entry& e = m_faces[key];
    if (!e.face.font.family().isEmpty() && sameFont(e.font, font) && e.text == text && e.antialias == antialias)
        return e.face;
    e.font = font;
    e.text = text;
    e.antialias = antialias;
    e.face.font = MakeFont(font, antialias);
    e.face.ascent = QFontMetrics(e.face.font).ascent();
    e.face.extent = TextExtent(font, text);
    return e.face;
}

VideoFramePainter::VideoFramePainter(QImage& frame, Antialias antialias) : m_painter(&frame), m_antialias(antialias)
{
    m_painter.setRenderHint(QPainter::TextAntialiasing, antialias == Antialias::On);
    m_painter.setRenderHint(QPainter::Antialiasing, antialias == Antialias::On);
}

void VideoFramePainter::drawWord(const VideoWordFaces::Face& face, const QString& text, std::uint32_t rgb,
                                 float angleTenths, float centreX, float centreY)
{
    const TurnedWordPlace place = PlaceTurnedWord(face.extent, angleTenths, centreX, centreY, m_antialias);
    m_painter.setFont(face.font);
    m_painter.setPen(ToQColor(rgb));
    QTransform turn;
    // Points are turned first and then moved, so the text's corner lands on place.corner.
    // setTransform replaces the previous word's transform instead of adding to it.
    turn.translate(place.corner.x(), place.corner.y());
    turn.rotate(place.degrees);
    m_painter.setTransform(turn);
    // drawText takes the baseline, hence the ascent as y.
    m_painter.drawText(QPointF(0, face.ascent), text);
}

} // namespace qm
