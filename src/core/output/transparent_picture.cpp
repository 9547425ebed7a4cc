#include "core/output/transparent_picture.h"

#include "core/state/quillmark.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>

namespace qm {

namespace {

// Fonts are sized in points drawn at 96 pixels per inch.
constexpr double kPixelsPerPoint = 96.0 / 72.0;

QRgb rgbValueToArgb(std::uint32_t colour)
{
    return qRgb(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
}

// Stand-in for the engine's drawing: the word centred on (X, Y), turned
// clockwise by Angle degrees, in the face of its FontsBox entry.
void paintStraightWord(const Quillmark& q, QImage& bitmap, const TPlaced& word, QRgb colour)
{
    QFont font(q.FontsBox.item(word.FontIndex));
    font.setPixelSize(std::max(1, qRound(word.FontSize * kPixelsPerPoint)));
    font.setWeight(q.BoldFlag ? QFont::ExtraBold : QFont::Normal);
    font.setItalic(q.ItalicFlag != 0);
    font.setStyleStrategy(q.AntialiasFlag ? QFont::PreferAntialias : QFont::NoAntialias);
    QPainter painter(&bitmap);
    painter.setRenderHint(QPainter::TextAntialiasing, q.AntialiasFlag);
    painter.setFont(font);
    painter.setPen(QColor::fromRgb(colour));
    const QFontMetricsF metrics(font);
    painter.translate(word.X, word.Y);
    painter.rotate(word.Angle);
    const double width = metrics.horizontalAdvance(word.Text);
    painter.drawText(QPointF(-width / 2, -metrics.height() / 2 + metrics.ascent()), word.Text);
}

} // namespace

QImage MakeTransparentPicture(const Quillmark& q, const PlacedWordPainter& paint)
{
    const QSize size = q.CanvasBitmap.isNull() ? QSize(q.CanvasWidth, q.CanvasHeight) : q.CanvasBitmap.size();
    QImage alpha(size, QImage::Format_ARGB32);
    QImage colour(size, QImage::Format_ARGB32);
    alpha.fill(0xFF000000u);
    colour.fill(0xFFFFFFFFu);
    const int last = std::min<int>(q.PlacedCount, static_cast<int>(q.PlacedWords.size()) - 1);
    for (int i = 1; i <= last; ++i) {
        const TPlaced& word = q.PlacedWords[static_cast<std::size_t>(i)];
        paint(alpha, word, qRgb(255, 255, 255));
        paint(colour, word, rgbValueToArgb(word.Color));
    }
    // The grey level of the alpha drawing becomes the colour picture's alpha.
    for (int y = 0; y < size.height(); ++y) {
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
    return [&q](QImage& bitmap, const TPlaced& word, QRgb colour) { paintStraightWord(q, bitmap, word, colour); };
}

} // namespace qm
