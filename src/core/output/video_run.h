#pragma once

#include "core/engine/placed_word.h"
#include "core/output/video_player.h"

#include <QString>

#include <memory>
#include <vector>

namespace qm {

class Quillmark;
class VideoWordFaces;

// What the video player should show after a video was made: the AVI file, or in
// test mode the numbered frame bitmaps w_frame_000.bmp onwards.
struct VideoPlayerSource {
    bool pending = false; // a finished video waits for the player
    QString videoFile;    // the AVI to open (empty in test mode)
    QString firstFrame;   // test mode: the first frame bitmap
    int barMaximum = 0;   // the position bar's maximum: the last frame number
};

// The working state of the video of one program state.
struct VideoRun {
    // The words of the last video, 1-based like PlacedWords: X and Y hold each
    // word's scattered start point, VideoTag its own phase and direction.
    std::vector<TPlaced> VideoWords;
    int VideoSX = 0; // spreads of the scatter in pixels
    int VideoSY = 0;
    VideoPlayerSource PlayerSource;
    int VideosMade = 0; // videos begun (after the picture-colours check)
    // The player of the "Video player" tab and whether its buttons show (they
    // follow " Test mode" from its first change on; hidden before).
    VideoPlayer Player;
    bool PlayerButtonsVisible = false;
    // The words' fonts and sizes, kept from frame to frame (made on first use).
    std::shared_ptr<VideoWordFaces> Faces;
};

// The video state belonging to `q`.
VideoRun& VideoRunOf(const Quillmark& q);

} // namespace qm
