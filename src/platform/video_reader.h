#pragma once

#include <QImage>
#include <QString>

#include <memory>

namespace qm {

// Decodes a video file frame by frame into Format_ARGB32 pictures (FFmpeg),
// for the video player and for checking written videos. Times are in
// 100-nanosecond units, as the player's time text counts them.
class VideoReader {
public:
    VideoReader();
    ~VideoReader();
    VideoReader(const VideoReader&) = delete;
    VideoReader& operator=(const VideoReader&) = delete;

    // False with a reason when the file is missing or holds no video stream.
    bool open(const QString& path, QString* error);
    void close();
    bool isOpen() const;

    int width() const;
    int height() const;
    qint64 duration() const;     // 100-ns units
    qint64 timePerFrame() const; // 100-ns units (the average)
    // The number of frames the container announces (0 when unknown).
    qint64 frameCountHint() const;

    // The next frame in display order; false at the end or on a decoding error.
    bool readFrame(QImage* frame, qint64* position = nullptr);
    // Jumps to the frame shown at `position` (100-ns units) or just before it.
    bool seek(qint64 position);

private:
    struct Impl;
    std::unique_ptr<Impl> m;
};

} // namespace qm
