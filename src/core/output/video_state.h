#pragma once

#include <QStringList>

namespace qm {

// The video frame size and the codec list's parallel lists.
struct VideoState {
    int VideoWidth = 1600;
    int VideoHeight = 900;
    QStringList CodecFourccs;  // parallel to CodecBox; empty for "Uncompressed"
    QStringList CodecEncoders; // FFmpeg encoder names, parallel to CodecBox
};

} // namespace qm
