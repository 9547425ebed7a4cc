#pragma once

// The bent characters of the placed words: which BentChars entries belong to
// which word, and their recording when a finished picture is drawn bent again.

namespace qm {

class Quillmark;

// The BentChars entries of placed word n (1-based): from its FirstCharIndex to
// the next word's FirstCharIndex − 1, or to BentCharTotal for the last word,
// limited to the entries that exist. Empty (last < first) for a word drawn straight.
struct BentCharRange {
    int first = 1;
    int last = 0;
    bool empty() const { return last < first; }
};
BentCharRange BentCharsOfWord(const Quillmark& q, int n);

// Draws placed word n bent on CanvasBitmap in CanvasFont around its origin and
// records its letters as its BentChars entries, after those of words 1 to
// n − 1 (begin with BentCharCount 0 at word 1). So the list always holds the
// letters the picture shows, with their current colours, also after the curve
// settings changed or a raw data file brought back only the words.
void RedrawBentWord(Quillmark& q, int n);

} // namespace qm
