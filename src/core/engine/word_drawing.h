#pragma once

// The family that draws one straight word on a 32-bit bitmap, centred on a
// point and turned by an angle, in the bitmap's current font. A positive angle
// turns the text clockwise on screen; angles are given in tenths of a degree.

#include "core/engine/drawing_font.h"

#include <QFont>
#include <QImage>
#include <QPointF>
#include <QSize>
#include <QString>

namespace qm {

enum class Antialias { Off, On };

// Pixel height of a point size at 96 pixels per inch, rounded as MulDiv rounds.
int PixelSizeForPoints(int sizePt);

// The Qt font of a drawing font: pixel size from the point size, weight
// ExtraBold when bold, plain glyphs unless antialiased.
QFont MakeFont(const DrawingFont& font, Antialias antialias);

// Width (horizontal advance) and height (ascent + descent) of `text`, unrotated, in pixels,
// as the font measures it unsmoothed (MakeFont with Antialias::Off).
QSize TextExtent(const DrawingFont& font, const QString& text);

// The font that measures `text` exactly as `plain` does, where `smooth` is
// the same font smoothed: `smooth` when that is sure, else `plain`.
// Words are drawn smoothed, so that font is set up at every size anyway;
// the plain one, needed for nothing else, would be a second font to set up
// at each size, with every letter loaded hinted just for its advance. Both
// take their hinting from the same place (fontconfig, or the font's
// hinting preference), so when the smooth font takes its glyphs' design
// advances (hinting none or slight), so does the plain one, and the two
// measure alike, unless a character comes from a fallback font, whose
// hinting may differ.
QFont MeasuringFont(const QFont& smooth, const QFont& plain, const QString& text);

// While one lives, TextExtent on its thread measures with the plain font
// only: the words are drawn plain then, so that is the font set up anyway.
class WordsDrawnPlain {
public:
    explicit WordsDrawnPlain(bool plain);
    ~WordsDrawnPlain();
    WordsDrawnPlain(const WordsDrawnPlain&) = delete;
    WordsDrawnPlain& operator=(const WordsDrawnPlain&) = delete;

private:
    bool m_before;
};

// Whether a WordsDrawnPlain on this thread asks for the plain font.
bool WordsAreDrawnPlain();

// To be called when the fonts the program registers change: TextExtent keeps
// its last answer until then.
void FontsChanged();

// Where DrawWordRotated puts a word of unturned size `extent` centred on
// (centreX, centreY): the unturned box's top-left corner, in whole pixels, and
// the angle in degrees it turns the word by about that corner.
struct TurnedWordPlace {
    QPointF corner;
    double degrees = 0;
};
TurnedWordPlace PlaceTurnedWord(QSize extent, float angleTenths, float centreX, float centreY, Antialias antialias);

// Draws `text` centred on (centreX, centreY) of `bitmap` (Format_ARGB32),
// turned by angleTenths, in the font's colour, without a background. With
// Antialias::On this is DrawWordSmooth; otherwise straight and quarter-turned
// words are drawn 0.1 degree off the exact angle.
void DrawWordRotated(QImage& bitmap, const DrawingFont& font, const QString& text, float angleTenths, float centreX,
                     float centreY, Antialias antialias);

// The antialiased member: the exact angle, the text laid into its turned box.
void DrawWordSmooth(QImage& bitmap, const DrawingFont& font, const QString& text, float angleTenths, float centreX,
                    float centreY);

// Draws `text` with its unturned top-left corner at (0, 0), turned about that
// corner; the plain member adds 0.1 degree at multiples of 90 degrees.
void DrawWordAtCorner(QImage& bitmap, const DrawingFont& font, const QString& text, float angleTenths,
                      Antialias antialias);

} // namespace qm
