// The table of the video module: the one symbol it exports.

#include "platform/modules/video/ffmpeg_video.h"

namespace {

qm::VideoModule makeTable()
{
    qm::VideoModule table;
    table.installedAviCodecs = &qm::FfmpegAviCodecs;
    table.newAviEncoder = &qm::NewFfmpegAviEncoder;
    table.newVideoDecoder = &qm::NewFfmpegVideoDecoder;
    table.scaleSmooth = &qm::SwscaleSmooth;
    return table;
}

const qm::VideoModule kTable = makeTable();

} // namespace

QUILLMARK_MODULE_TABLE(kTable)
