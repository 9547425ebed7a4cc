#pragma once

// Large text drawn the same whatever was drawn before it.
//
// Qt draws text larger than 64 pixels as outlines, loaded through the one
// FreeType face that all fonts of a thread share for a font file. Glyphs
// loaded for smaller text, from the glyph cache or at exactly 64 pixels,
// leave state on that face (a sub-pixel offset, the hinter's) that moves the
// outlines loaded after them by a fraction of a pixel: the edges of a large
// word would depend on which words were drawn before it, and a second run
// with the same seed would not draw the same picture. A thread that draws
// nothing but such outlines keeps them the same, so large text is drawn
// there; smaller text is drawn on the calling thread.

#include <functional>

namespace qm {

// True when Qt draws text of `pixelSize` pixels as outlines (turned or not)
// and loads its glyphs unhinted.
bool DrawnAsOutlines(int pixelSize);

// Runs `paint`, which draws text of `pixelSize` pixels onto an image, and
// returns when it is done: on the outline thread when the text is drawn as
// outlines, else on the calling thread. `paint` must make its own fonts and
// painter, and the caller leaves the image alone meanwhile.
void PaintText(int pixelSize, const std::function<void()>& paint);

} // namespace qm
