#pragma once

#include <QPoint>

namespace qm {

class Quillmark;
class Control;

// Makes the video of the finished picture: the words fly from scattered start
// points to their places (" Implode") or away from them, written as
// WorkFolder/video.avi with the chosen codec, or in test mode as the bitmaps
// WorkFolder/w_frame_000.bmp onwards at 4 frames per second. Refuses (message
// box) while " Use colors from picture" is checked. Cancel keeps what was
// written and leaves PlayerSource without a pending video.
void MakeVideo(Quillmark& q);

// Draws the frame of time t (0 to T) onto CanvasBitmap, which gets the canvas
// size and the background colour. Does nothing without a finished picture or
// while another redraw is under way.
void RenderVideoFrame(Quillmark& q, int t, int T);

// Offsets in pixels of word i (1-based) from its place at time t of T on the
// curved paths; they read VideoWords, PlacedWords, the spreads and " Implode".
QPoint SpiralOffset(const Quillmark& q, int i, int t, int T);
QPoint WaveOffset(const Quillmark& q, int i, int t, int T);
QPoint CurveOffset(const Quillmark& q, int i, int t, int T);

// "Save video": copies WorkFolder/video.avi to a file the person chooses (its
// extension made ".avi"). Does nothing in test mode or when the dialog is
// cancelled; a failed copy of an existing video shows messages 38 and 39.
void SaveVideoFile(Quillmark& q, Control* sender);

// Copies WorkFolder/video.avi to `path` as given, replacing an existing file
// only when the copy is complete. False with the reason (naming the file) when
// there is no video or the copy fails; the old file then stays.
bool CopyVideoFile(const Quillmark& q, const QString& path, QString* error = nullptr);

} // namespace qm
