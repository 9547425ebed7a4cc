#pragma once

#include <QSize>
#include <QString>

#include <vector>

namespace qm {

class Quillmark;
class Control;

// The frame sizes offered for a video type: 0 "4:3", 1 "16:9", 2 "16:10", 3 "HD".
std::vector<QSize> VideoFrameSizes(int videoType);

// How a video of `seconds` at `fps` frames per second is made: frames 0 to
// fps × seconds are drawn; the first is held longer with a lead in (its copies
// round(fps × inSeconds) + round(fps × 0.3)), the last with a lead out
// (round(fps × 0.8) + round(fps × outSeconds)).
struct VideoPlan {
    int framesPerSecond = 24;
    int lastFrame = 0;        // N: frames 0..N are drawn
    int firstFrameCopies = 0; // extra copies of frame 0
    int lastFrameCopies = 0;  // extra copies of frame N
    int totalTime = 0;        // T = 20 × N
    int totalFrames() const { return lastFrame + 1 + firstFrameCopies + lastFrameCopies; }
};
VideoPlan MakeVideoPlan(int framesPerSecond, int seconds, bool leadIn, bool leadOut, int inSeconds, int outSeconds);

// The time t of drawn frame k: with a lead in, 20k / (1 + e^(-(k - c) / d)),
// c = 2F, d = round(2F / 5), rounded; without, 20k.
int VideoFrameTime(int k, int framesPerSecond, bool leadIn);

// The size estimate shown while the video is on: " Estimated video size: %3.1f - %d MB".
QString VideoSizeEstimate(int width, int height, int framesPerSecond, int seconds, bool leadIn, bool leadOut);

// The player's time text of a position in 100-nanosecond units: minutes "."
// seconds "," hundredths, two digits each (5.2 s → "00.05,20").
QString VideoTimeText(qint64 position);

// The frame rate of the checked button, or 4 in test mode.
int VideoFramesPerSecond(const Quillmark& q);

// Handlers of the video panel.
void SelectVideoType(Quillmark& q, Control* sender);
void SelectVideoSize(Quillmark& q, Control* sender);
void ShowVideoSize(Quillmark& q);
void VidBarChange(Quillmark& q, Control* sender);
void SetVideoPath(Quillmark& q, Control* sender);
// Fills CodecBox with the installed AVI encoders, then "Uncompressed".
void FillCodecList(Quillmark& q);

} // namespace qm
