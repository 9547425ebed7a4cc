#pragma once

#include <QtGlobal>

namespace qm {

class Control;
class Quillmark;
class VideoPlayer;

// The player of the "Video player" tab, owned by the program state.
VideoPlayer& PlayerOf(const Quillmark& q);

// Loads the video just made into the player (the end of MakeVideo): in test mode
// the frame bitmaps of WorkFolder from w_frame_000.bmp, else WorkFolder/video.avi
// paused at its start. Sets VideoBar's maximum and Label2. A video that cannot be
// opened shows messages 25 (a warning) and returns false.
bool LoadVideoIntoPlayer(Quillmark& q, int lastFrame);

// The buttons PlayBtn, PauseBtn, StopBtn and RepeatBtn. Each needs an open video
// (RepeatVideo toggles the setting always); the window shows "repeat" or
// "repeatgray" on RepeatBtn as PlayerOf(q).repeatOn() says.
void PlayVideo(Quillmark& q, Control* sender = nullptr);
void PauseVideo(Quillmark& q, Control* sender = nullptr);
void StopVideo(Quillmark& q, Control* sender = nullptr);
void RepeatVideo(Quillmark& q, Control* sender = nullptr);

// One tick of the player's timer, `elapsedMs` after the previous one: advances
// the playback and, when a new frame is shown, sets VideoBar to its number and
// Label2 to the time. True when the frame changed (the view repaints).
bool VideoPlayerTick(Quillmark& q, qint64 elapsedMs);

// The position bar was released (outside test mode, with a video open): jumps to
// the frame of its value and pauses.
void VideoBarMouseUp(Quillmark& q);
// Change handler of VideoBar: in test mode shows the frame bitmap of its value
// and its number in Label2; without that bitmap view and label stay.
void VideoBarChange(Quillmark& q, Control* sender = nullptr);

// Handler of " Test mode": the player's buttons show exactly while it is off.
void CBTestClick(Quillmark& q, Control* sender = nullptr);

} // namespace qm
