#pragma once

// Character bending: a word drawn letter by letter along a curve (a circle, a
// sine wave, a parabola, or a crossword column of upright letters). Each curve
// member only lays the letters out (a point and an angle per letter); the
// drawing puts every letter centred on its point with the straight-word
// primitive, so a bent word looks like its letters drawn one at a time.

#include "core/engine/drawing_font.h"
#include "core/engine/word_drawing.h"

#include <QImage>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <vector>

namespace qm {

class Quillmark;

enum class BendCurve { Circular, Wave, Parabolic, Crossword };

// What a curve member reads besides the word: the checked curve, the three
// slider positions, the base font size and the wave's measuring text.
struct BendSettings {
    BendCurve curve = BendCurve::Circular;
    int p1 = 110;          // BendBar1: curvature
    int p2 = -180;         // BendBar2: angle (circle preview), steepness (parabola)
    int p3 = 100;          // BendBar3: kerning
    int baseFontSize = 56; // points
    QString waveText;      // BendText: its width sets the wave length
};

// One letter of a bent word: the text drawn (one letter, or the whole word for
// a straight crossword entry), the point it is centred on in bitmap pixels and
// its angle in degrees (clockwise).
struct BentLetter {
    QString text;
    QPoint point;
    float angle = 0;
};

// The settings of the bending controls as they stand now.
BendSettings BendSettingsOf(const Quillmark& q);

// The letters of `text`: its grapheme clusters (a character with its
// combining marks, a whole emoji sequence), a cluster ending in a virama
// joined with the next one.
QStringList SplitLetters(const QString& text);

// The letters as the curves draw them, from left to right: a word of a
// right-to-left script goes last letter first, and a letter of a cursive
// script (Arabic) carries a zero-width joiner on each side where the word
// joins, so it keeps the form it has inside the word. The crossword column
// reads from the top and takes the letters as SplitLetters gives them.
QStringList LettersAlongCurve(const QString& text);

// The curve members. `font` is the drawing font (its point size is s, its
// metrics give the letter widths), (cx, cy) the origin in bitmap pixels, and
// `angle` the word angle in degrees.
//
// Circle: radius R = s × p1 / base around the origin, the first letter at
// `angle` from straight up, clockwise, each letter turned along the circle.
std::vector<BentLetter> BendCircle(const BendSettings& b, const DrawingFont& font, int cx, int cy, const QString& text,
                                   float angle);
// Wave: amplitude s × p1 / base / 2, wave length the width of waveText times the
// spacing factor, starting at the origin; `angle` only turns a one-letter word.
std::vector<BentLetter> BendWave(const BendSettings& b, const DrawingFont& font, int cx, int cy, const QString& text,
                                 float angle);
// Parabola x² / A² − x / B from the origin (turned over when p1 < 100); `angle`
// is not used.
std::vector<BentLetter> BendParabola(const BendSettings& b, const DrawingFont& font, int cx, int cy,
                                     const QString& text);
// Crossword: at angle 45 the whole word as one straight entry at the origin,
// otherwise a column of upright letters going down from the origin.
std::vector<BentLetter> BendCrossword(const BendSettings& b, const DrawingFont& font, int cx, int cy,
                                      const QString& text, float angle, Antialias antialias);

// Top and bottom ink rows of `letter` drawn at the top-left corner of a white
// bitmap the size of "M" in `font`; a letter without ink gives top 0, bottom 10.
struct InkRows {
    int top = 0;
    int bottom = 10;
};
InkRows LetterInkRows(const DrawingFont& font, const QString& letter, Antialias antialias);

// The letters of the curve of `b`.
std::vector<BentLetter> LayOutBentWord(const BendSettings& b, const DrawingFont& font, int cx, int cy,
                                       const QString& text, float angle, Antialias antialias);

// Draws `text` bent with the current bending settings onto `bitmap` in `font`
// (the program's smoothing choice), origin (cx, cy) in pixels, and returns the
// letters it drew. Records nothing.
std::vector<BentLetter> DrawBentLetters(const Quillmark& q, QImage& bitmap, const DrawingFont& font, int cx, int cy,
                                        const QString& text, float angle);

// DrawBentWord: draws as DrawBentLetters and appends every letter drawn to
// BentChars (with font index `fontIndex`, the font's colour and size) while
// FinalDrawing is set.
void DrawBentWord(Quillmark& q, QImage& bitmap, const DrawingFont& font, int cx, int cy, const QString& text,
                  int fontIndex, float angle);

// Appends one bent character to BentChars when FinalDrawing is set; otherwise
// does nothing.
void AppendBentChar(Quillmark& q, int x, int y, int fontIndex, const QString& text, float angle,
                    const DrawingFont& font);

} // namespace qm
