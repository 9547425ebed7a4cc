#pragma once

// The Start command: from the current text and settings to a finished picture
// in CanvasBitmap and the list of placed words.

#include <functional>

namespace qm {

class Quillmark;
class Control;

// The Start command (StartBtn, Start1). Ignored while a run is under way;
// warns and does nothing when the chosen mask has almost no free area.
void Starting(Quillmark& q, Control* sender);

// True without a mask, or when at least 0.5 % of the shown mask's pixels are
// opaque white ("Mask 1") or opaque with red from 76 to 174 ("Mask 2").
bool CheckMaskRoom(const Quillmark& q);

// Runs a run's canvas and placement `step` so that an error inside ends it
// quietly: the reason goes to LastRunError and the progress window closes; the
// previous PictureReady stands. Leaves LastRunError as it is when nothing fails.
void RunCaught(Quillmark& q, const std::function<void()>& step);

// The last step of the placement: closes the progress window, keeps the picture
// for a later "Mask 2" run, shows it and marks it ready.
void FinishRun(Quillmark& q);

} // namespace qm
