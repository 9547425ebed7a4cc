/*
 * Paints the listed words in order onto a new canvas image, then hands that image to the viewer
 * and the host. The guard is taken after the early-exit tests, so a call made during a redraw
 * returns without touching the flag. New colours are written back to the list, which lets a later
 * redraw reuse them.
 */
#include "core/engine/redraw.h"

#include "core/colour/word_colour.h"
#include "core/engine/bent_chars.h"
#include "core/engine/word_drawing.h"
#include "core/state/quillmark.h"
#include "core/type/font_choice.h"

namespace qm {

RedrawBusyGuard::RedrawBusyGuard(Quillmark& q) : m_q(q)
{
    m_q.RedrawBusy = true;
}

RedrawBusyGuard::~RedrawBusyGuard()
{
    // Clears the flag outright instead of restoring an earlier value, so guards must not be
    // nested: test RedrawBusy before creating one.
    m_q.RedrawBusy = false;
}

void RedrawTagloom(Quillmark& q, Control* sender)
{
    if (!q.PictureReady || q.RedrawBusy || q.PictureBox.checked())
        return;
    const RedrawBusyGuard busy(q);
    // A restored picture keeps the background its raw data file stored.
    if (!q.RestoringPicture)
        ChooseBackgroundColour(q, true);
    const bool keep = q.RestoringPicture || sender == &q.RedrawBtn;
    q.CanvasBitmap = QImage(q.CanvasWidth, q.CanvasHeight, QImage::Format_ARGB32);
    q.CanvasBitmap.fill(ToArgb(q.BackgroundColour));
    const Antialias antialias = q.AntialiasFlag ? Antialias::On : Antialias::Off;
    // Entry 0 is never drawn. The cap keeps the loop inside the list when PlacedCount exceeds it,
    // and an empty list gives -1, so nothing is drawn.
    const int last = std::min(q.PlacedCount, static_cast<int>(q.PlacedWords.size()) - 1);
    // Bending is read now, not at run time: toggling it changes how the same list is drawn.
    const bool bent = q.BendBox.checked();
    if (bent)
        q.BentCharCount = 0;
    for (int i = 1; i <= last; ++i) {
        TPlaced& e = q.PlacedWords[static_cast<size_t>(i)];
        if (!keep)
            e.Color = ChooseWordColour(q, WordColourNumber(e, i));
        q.CanvasFont.family = FontNameAt(q, e.FontIndex);
        q.CanvasFont.sizePt = e.FontSize;
        q.CanvasFont.colour = e.Color;
        q.CanvasFont.bold = q.BoldFlag != 0;
        q.CanvasFont.italic = q.ItalicFlag != 0;
        if (bent)
            RedrawBentWord(q, i);
        else
            DrawWordRotated(q.CanvasBitmap, q.CanvasFont, e.Text, 10.0f * e.Angle, static_cast<float>(e.X),
                            static_cast<float>(e.Y), antialias);
    }
    if (bent)
        q.BentCharTotal = q.BentCharCount;
    q.Viewer.setImage(q.CanvasBitmap);
    q.host().showPicture(q.CanvasBitmap);
}

} // namespace qm
