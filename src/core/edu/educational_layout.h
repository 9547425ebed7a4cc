#pragma once

// The educational layout: a simple face of the program for a classroom. It
// hides the "Text" and "Video player" pages and a few menu commands, fixes some
// settings to simple values, and offers its own sliders, palette list and
// thumbnails, which set the program's normal controls through their setters.
// The window shows the layout that EducationalLayout names (it follows the
// models EduTab, TabTekst, TabVideo, N1 and Openexclusionlist1).

namespace qm {

class Quillmark;
class Control;

// Handler of " Educational" (CBEducat): once start-up has finished, enters the
// educational layout when the box is checked and leaves it when not. Does
// nothing during start-up, nor when the layout asked for is already shown.
void SetInstallationType(Quillmark& q, Control* sender = nullptr);

// Switch the layout, in the order the program has always done it. Entering
// fills the palette list and both thumbnail lists afresh and sets: size method
// "Steepest rank", canvas size 2, font size entry 20 (112 points), at most 250
// own words, and unchecks the extras a class does not need (random font,
// custom word, web page, colour variation and scheme, colour effect, bending,
// video, picture colours); the case mode becomes "No change". Leaving shows
// the pages and commands again and sets the same size method, canvas size and
// font size; the check boxes that entering cleared stay cleared. Neither
// changes the window caption.
void EnterEducational(Quillmark& q);
void LeaveEducational(Quillmark& q);

// The width of the start button in the layout shown, in design pixels.
int EduStartButtonWidth(const Quillmark& q);

// Refills GifColorEduBox with the palette names and selects the first.
void FillEduPaletteList(Quillmark& q);

// Change handler of the five sliders of "Size & shape": each sets its control
// of the normal layout (word angle, density, size range, font size entry,
// amount). Only while the educational layout is on, so that a project loaded
// in the normal layout keeps its own values for those controls.
void EduBarChange(Quillmark& q, Control* sender = nullptr);

// Change handler of the two thumbnail scroll bars: scrolls the sender's
// thumbnail list to the bar's position, unless a thumbnail selection moves the
// bar (ThumbScrollSync false).
void EduScrollBarChange(Quillmark& q, Control* sender);

// Change handler of GifColorEduBox: the palette of that entry becomes the
// palette of the picture; a white background stays white, any other becomes
// black; the picture is recoloured. Only while the educational layout is on.
void GIFPEduPalette(Quillmark& q, Control* sender = nullptr);

// Change handler of BackColorEduBar: the background colour entry of the
// palette (BackColorBar follows), shown in BackEduPanel. Only while the
// educational layout is on.
void BackColorEduBarChange(Quillmark& q, Control* sender);

// Handler of " Use my own words for the tagloom" (CBUseEduText): checked, the
// minimum word length becomes 1 and the size difference slider is disabled;
// unchecked, 3 and enabled.
void SetUseEduText(Quillmark& q, Control* sender = nullptr);

} // namespace qm
