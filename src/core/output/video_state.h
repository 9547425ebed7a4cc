#pragma once

#include "core/output/video_run.h"

#include <QStringList>

namespace qm {

// The video frame size and the codec list's parallel lists.
struct VideoState {
    int VideoWidth = 1600;
    int VideoHeight = 900;
    QStringList CodecFourccs;  // parallel to CodecBox; empty for "Uncompressed"
    QStringList CodecEncoders; // FFmpeg encoder names, parallel to CodecBox
    // The working state of the last video; readers that only look at the
    // program state still make and change it, hence mutable.
    mutable VideoRun VideoWork;
};

} // namespace qm
