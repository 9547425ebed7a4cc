/*
 * Builds a picture with a transparent background by drawing the placed words twice, in white on
 * black and in their own colours on white. The grey level of the first drawing then becomes the
 * alpha of the second. The painter is a parameter, normally obtained from placedWordPainter.
 */
#include "core/output/transparent_picture.h"

#include "core/engine/word_drawing.h"
#include "core/state/quillmark.h"
#include "core/type/bent_word.h"
#include "core/type/font_choice.h"

namespace qm {

namespace {

// The stored colour has red in its lowest byte, the reverse of QRgb: 0x0080FF means red 255, green
// 128, blue 0. The result is opaque.
QRgb rgbValueToArgb(std::uint32_t colour)
{
    return qRgb(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

// The word drawn as the picture drew it: the engine's primitive (letter by
// letter along the curve when bending is on), with the program-wide bold,
// italic and smoothing choices.
void paintPlacedWord(const Quillmark& q, QImage& bitmap, const TPlaced& word, QRgb colour)
{
    DrawingFont font;
    font.family = FontNameAt(q, word.FontIndex);
    font.sizePt = word.FontSize;
    font.colour = static_cast<std::uint32_t>(qRed(colour)) | static_cast<std::uint32_t>(qGreen(colour)) << 8
                  | static_cast<std::uint32_t>(qBlue(colour)) << 16;
    font.bold = q.BoldFlag != 0;
    font.italic = q.ItalicFlag != 0;
    if (q.BendBox.checked()) {
        DrawBentLetters(q, bitmap, font, word.X, word.Y, word.Text, word.Angle);
        return;
    }
    // The straight drawing is given ten times the word's angle, so 45 is passed as 450, while the
    // bent drawing above takes the angle unchanged.
    DrawWordRotated(bitmap, font, word.Text, 10 * word.Angle, static_cast<float>(word.X), static_cast<float>(word.Y),
                    q.AntialiasFlag ? Antialias::On : Antialias::Off);
}

} // namespace

QImage MakeTransparentPicture(const Quillmark& q, const PlacedWordPainter& paint)
{
    const QSize size = q.CanvasBitmap.isNull() ? QSize(q.CanvasWidth, q.CanvasHeight) : q.CanvasBitmap.size();
    QImage alpha(size, QImage::Format_ARGB32);
    QImage colour(size, QImage::Format_ARGB32);
    alpha.fill(0xFF000000u);
    colour.fill(0xFFFFFFFFu);
    // Entry 0 is skipped, and the last index is held within the list even if PlacedCount is
    // larger. An empty list gives -1, so nothing is drawn.
    const int last = std::min<int>(q.PlacedCount, static_cast<int>(q.PlacedWords.size()) - 1);
    for (int i = 1; i <= last; ++i) {
        const TPlaced& word = q.PlacedWords[static_cast<std::size_t>(i)];
        // Both drawings must use the same painter and word so that their shapes coincide pixel for
        // pixel.
        paint(alpha, word, qRgb(255, 255, 255));
        paint(colour, word, rgbValueToArgb(word.Color));
    }
    // The grey level of the alpha drawing becomes the colour picture's alpha.
    for (int y = 0; y < size.height(); ++y) {
        // An untouched pixel is black here and gets alpha 0; full white gives 255, and an edge
        // pixel of grey 128 becomes about half transparent.
        const auto* grey = reinterpret_cast<const QRgb*>(alpha.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(colour.scanLine(y));
        for (int x = 0; x < size.width(); ++x)
            out[x] = (out[x] & 0x00FFFFFFu) | (static_cast<QRgb>(qGray(grey[x])) << 24);
    }
    return colour;
}

PlacedWordPainter placedWordPainter(const Quillmark& q)
{
    if (q.PaintPlacedWord)
        return q.PaintPlacedWord;
    // The returned painter refers to `q`, so it must not be used after `q` is gone.
    return [&q](QImage& bitmap, const TPlaced& word, QRgb colour) { paintPlacedWord(q, bitmap, word, colour); };
}

} // namespace qm
