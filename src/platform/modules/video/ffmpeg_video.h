#pragma once

#include "platform/modules/video/video_module.h"

namespace qm {

// The video module's functions, each in the file named after it.
std::vector<AviCodec> FfmpegAviCodecs();
AviEncoder* NewFfmpegAviEncoder();
VideoDecoder* NewFfmpegVideoDecoder();
QImage SwscaleSmooth(const QImage& premultiplied, int width, int height, int quality);

} // namespace qm
