#pragma once

// The "Bended" tab: the choice of curve, the three sliders whose meaning
// depends on it, and the live preview of the sample text.

#include <QImage>

namespace qm {

class Quillmark;
class Control;

// Size of the preview Viewer32 in pixels.
inline constexpr int kBendPreviewWidth = 259;
inline constexpr int kBendPreviewHeight = 223;

// Handler of RBCirc, RBWave, RBPara, RBCros and BendBox: enables the sliders the
// checked curve uses (and the word angle slider for the circle only, running
// SizeShapeChange otherwise), sets their ranges, bringing a position outside
// a new range to its nearest end without its handler, and runs UpdatePreview.
void SelectBendType(Quillmark& q, Control* sender);

// Handler of BendBar1, BendBar2 and BendBar3: the random font when asked for,
// the canvas font name from FontsBox, the three labels, BendText padded with
// blanks to 12 characters, and the preview once the window has been shown.
void BendBarChange(Quillmark& q, Control* sender);

// Writes the captions of the three bending bars in the current language.
void ShowBendLabels(Quillmark& q);

// The preview: BendText (cut as a word is for drawing) bent with the checked
// curve on a white 259 × 223 picture in the canvas font (size 24 or less, so
// that the text is at most 28 pixels high), shown in Viewer32. Does nothing
// before the window was first shown, nor while no window shows the preview
// (BendPreviewShown): a window that shows it runs it.
void UpdatePreview(Quillmark& q);

// The preview picture UpdatePreview shows, drawn whether or not the window was shown.
QImage MakeBendPreview(const Quillmark& q);

} // namespace qm
