/*
 * Finds the slice of the shared BentChars list that belongs to a placed word, and redraws a word
 * so that its slice starts anew. A word stores only where its slice starts; the end comes from the
 * next word.
 */
#include "core/engine/bent_chars.h"

#include "core/state/quillmark.h"
#include "core/type/bent_word.h"

#include <algorithm>

namespace qm {

BentCharRange BentCharsOfWord(const Quillmark& q, int n)
{
    const int placed = std::min(q.PlacedCount, static_cast<int>(q.PlacedWords.size()) - 1);
    if (n < 1 || n > placed)
        return {};
    const int recorded = std::min(q.BentCharTotal, static_cast<int>(q.BentChars.size()) - 1);
    BentCharRange r;
    r.first = std::max(1, q.PlacedWords[static_cast<std::size_t>(n)].FirstCharIndex);
    // If word 1 starts at 1 and word 2 at 6, word 1 owns entries 1 to 5; equal starts give an
    // empty range.
    r.last = n < placed ? q.PlacedWords[static_cast<std::size_t>(n) + 1].FirstCharIndex - 1 : q.BentCharTotal;
    r.last = std::min(r.last, recorded);
    return r;
}

void RedrawBentWord(Quillmark& q, int n)
{
    TPlaced& e = q.PlacedWords[static_cast<std::size_t>(n)];
    e.FirstCharIndex = q.BentCharCount + 1;
    q.FinalDrawing = true;
    DrawBentWord(q, q.CanvasBitmap, q.CanvasFont, e.X, e.Y, e.Text, e.FontIndex, e.Angle);
    q.FinalDrawing = false;
}

} // namespace qm
