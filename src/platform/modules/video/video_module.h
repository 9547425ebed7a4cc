#pragma once

#include "platform/avi_writer.h"
#include "platform/module_loader.h"

#include <QImage>
#include <QString>

#include <vector>

namespace qm {

// One AVI file being written by the video module; AviWriter forwards to it.
// Destroying it frees every FFmpeg object (an open file is left unfinished:
// AviWriter finishes it first).
class AviEncoder {
public:
    virtual ~AviEncoder() = default;
    // Creates the file and writes its header; false with a reason.
    virtual bool open(const AviWriter::Options& options, QString* error) = 0;
    virtual bool writeFrame(const QImage& frame, QString* error) = 0;
    // Flushes the encoder and writes the index.
    virtual bool finish(QString* error) = 0;
    virtual int framesWritten() const = 0;
};

// One video file being decoded by the video module; VideoReader forwards to it
// (same meanings, times in 100-nanosecond units).
class VideoDecoder {
public:
    virtual ~VideoDecoder() = default;
    virtual bool open(const QString& path, QString* error) = 0;
    virtual int width() const = 0;
    virtual int height() const = 0;
    virtual qint64 duration() const = 0;
    virtual qint64 timePerFrame() const = 0;
    virtual qint64 frameCountHint() const = 0;
    virtual bool readFrame(QImage* frame, qint64* position) = 0;
    virtual bool seek(qint64 position) = 0;
};

// The video module (FFmpeg: libavformat, libavcodec, libswscale). Add a member
// at the end and raise kRevision.
struct VideoModule : ModuleTable<VideoModule> {
    static constexpr const char* kName = "quillmark_video";
    static constexpr const char* kPurpose = "video";
    static constexpr int kRevision = 1;

    std::vector<AviCodec> (*installedAviCodecs)() = nullptr;
    // New objects, owned by the caller.
    AviEncoder* (*newAviEncoder)() = nullptr;
    VideoDecoder* (*newVideoDecoder)() = nullptr;
    // ResizeBitmapSmooth through libswscale; a null picture when it refuses the sizes.
    QImage (*scaleSmooth)(const QImage& premultiplied, int width, int height, int quality) = nullptr;
};

} // namespace qm
