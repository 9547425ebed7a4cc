/*
 * Links a mouse point on the finished picture to a word number and acts on that word.
 * ViewerToImage undoes scroll, offset and zoom; InspectWordAt looks the picture position up in
 * WordIndexMap, writes the label and returns the size that PlaceInspectionBox needs to find a
 * corner. While FactBox is visible the number also goes into PickedWord, which is how
 * RecolourPickedWord knows the word to redraw.
 */
#include "core/engine/word_inspection.h"

#include "core/colour/word_colour.h"
#include "core/engine/bent_chars.h"
#include "core/engine/redraw.h"
#include "core/engine/word_drawing.h"
#include "core/state/quillmark.h"
#include "core/type/bent_word.h"
#include "core/type/font_choice.h"
#include "platform/rounding.h"

namespace qm {

namespace {

// The font of the inspection label, and the box's frame around the text.
const DrawingFont& factLabelFont()
{
    static const DrawingFont font{QStringLiteral("DejaVu Sans"), 8, 0, false, false};
    return font;
}
constexpr int kFactBoxFrame = 4;

// Returns 0 for a null map or a point outside it; callers count placed words from 1, so 0 is never
// a valid word.
int wordNumberAt(const Quillmark& q, int gx, int gy)
{
    const QImage& map = q.WordIndexMap;
    if (map.isNull() || gx < 0 || gy < 0 || gx >= map.width() || gy >= map.height())
        return 0;
    return DecodeWordNumber(map.pixel(gx, gy));
}

} // namespace

QPointF ViewerToImage(double x, double y, double scrollX, double scrollY, double offsetX, double offsetY,
                      double zoomPercent)
{
    // A zoom of 0 or less counts as 100, which keeps the division defined. At zoom 200, x 50 with
    // scroll 30 and no offset gives 80 / 200 * 100 = 40.
    const double zoom = zoomPercent > 0 ? zoomPercent : 100.0;
    return {(x + scrollX - offsetX) / zoom * 100.0, (y + scrollY - offsetY) / zoom * 100.0};
}

QPoint PlaceInspectionBox(int x, int y, QSize box, QSize viewer)
{
    // In a viewer 300 high the limit is 200: y 200 opens the box at 212, while y 201 with a box 20
    // high opens it at 176.
    const int top = y > viewer.height() * 2 / 3 ? y - box.height() - 5 : y + 12;
    const int left = x > viewer.width() * 2 / 3 ? x - box.width() - 5 : x + 12;
    return {left, top};
}

Inspection InspectWordAt(Quillmark& q, double imageX, double imageY)
{
    Inspection out;
    if (q.PlacedWords.empty() || q.PlacedCount == 0)
        return out;
    const int cell = std::max(1, q.CellSize);
    // The map has one entry per cell of CellSize pixels, and the nearest entry is taken: with
    // cells of 4, imageX 11 gives 2.75, so column 3.
    const int n = wordNumberAt(q, roundEven(imageX / cell), roundEven(imageY / cell));
    // Entry 0 is not a word, so a list of 4 entries ends at word 3 even when PlacedCount is
    // larger.
    const int last = std::min(q.PlacedCount, static_cast<int>(q.PlacedWords.size()) - 1);
    const bool valid = n >= 1 && n <= last;
    if (q.FactBox.visible()) {
        // Stored even when it is no valid word, so RecolourPickedWord has to check the range
        // again.
        q.PickedWord = n;
        if (valid)
            q.EditLbl.setText(q.PlacedWords[static_cast<size_t>(n)].Text);
    }
    if (valid) {
        const TPlaced& e = q.PlacedWords[static_cast<size_t>(n)];
        out.label = QStringLiteral("  %1 pt: %2    ").arg(e.FontSize).arg(e.Text);
    } else {
        out.label = QStringLiteral("   . . .    ");
    }
    q.FactLbl.setText(out.label);
    const QSize text = TextExtent(factLabelFont(), out.label);
    out.boxSize = QSize(text.width() + kFactBoxFrame, text.height() + kFactBoxFrame);
    out.word = n;
    out.done = true;
    return out;
}

bool RecolourPickedWord(Quillmark& q, std::uint32_t colour)
{
    const int p = q.PickedWord;
    if (!q.PictureReady || q.RedrawBusy || q.PictureBox.checked())
        return false;
    if (p < 1 || p > q.PlacedCount || p >= static_cast<int>(q.PlacedWords.size()))
        return false;
    const RedrawBusyGuard busy(q);
    TPlaced& e = q.PlacedWords[static_cast<size_t>(p)];
    QImage copy = q.Viewer.image().convertToFormat(QImage::Format_ARGB32);
    DrawingFont font = q.CanvasFont;
    font.family = FontNameAt(q, e.FontIndex);
    font.sizePt = e.FontSize;
    font.colour = colour & 0xFFFFFFu;
    font.bold = q.BoldFlag != 0;
    font.italic = q.ItalicFlag != 0;
    // The word is drawn over itself in the new colour; a bent word's letters
    // take the colour too, so the exports show it.
    if (q.BendBox.checked()) {
        const BentCharRange letters = BentCharsOfWord(q, p);
        for (int k = letters.first; k <= letters.last; ++k)
            q.BentChars[static_cast<size_t>(k)].Color = font.colour;
        DrawBentLetters(q, copy, font, e.X, e.Y, e.Text, e.Angle);
    } else {
        // The entry keeps its angle in degrees, while DrawWordRotated takes tenths.
        DrawWordRotated(copy, font, e.Text, 10.0f * e.Angle, static_cast<float>(e.X), static_cast<float>(e.Y),
                        q.AntialiasFlag ? Antialias::On : Antialias::Off);
    }
    q.Viewer.setImage(copy);
    e.Color = colour & 0xFFFFFFu;
    q.host().showPicture(copy);
    return true;
}

void ShowEditPanel(Quillmark& q, Control* sender)
{
    (void)sender;
    // The button takes the panel's new state, not the reverse of its own, so the two cannot drift
    // apart.
    const bool show = !q.EditPanel.visible();
    q.EditPanel.setVisible(show);
    q.RedrawBtn.setVisible(show);
}

} // namespace qm
