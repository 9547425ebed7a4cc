#pragma once

#include <QImage>
#include <QString>

#include <memory>
#include <vector>

namespace qm {

// A video encoder that an AVI file can carry.
struct AviCodec {
    QString encoder;     // FFmpeg encoder name ("mjpeg"); empty for uncompressed frames
    QString fourcc;      // the four-character code written into the file ("MJPG"; empty: uncompressed)
    QString description; // for the codec list ("Motion JPEG")
};

// The installed encoders an AVI can carry, in the program's order of preference
// (Motion JPEG first, then MPEG-4 with the XVID code so older players open it,
// FFV1, HuffYUV, ...). Uncompressed frames are not in the list: the codec list
// adds "Uncompressed" after these.
std::vector<AviCodec> InstalledAviCodecs();

// Writes an AVI file frame by frame with FFmpeg (libavformat, libavcodec,
// libswscale). Frames are Format_ARGB32 pictures of the size given at open().
// Every FFmpeg object is freed on every path; destroying an open writer closes
// the file properly, so what was written stays readable.
class AviWriter {
public:
    struct Options {
        QString path;
        QString encoder;        // empty: uncompressed (raw BGR frames)
        QString fourcc;         // empty: the encoder's usual code
        int width = 0;          // pixels, even numbers for the YUV codecs
        int height = 0;
        int framesPerSecond = 24;
    };

    AviWriter();
    ~AviWriter();
    AviWriter(const AviWriter&) = delete;
    AviWriter& operator=(const AviWriter&) = delete;

    // Creates the file. False with a reason (naming the file or the codec).
    bool open(const Options& options, QString* error);
    // Appends one frame (scaled to the video size if it differs).
    bool writeFrame(const QImage& frame, QString* error);
    // Flushes the encoder and writes the index. Safe to call twice.
    bool close(QString* error = nullptr);

    int framesWritten() const;
    bool isOpen() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m;
    int m_frames = 0; // kept after close()
};

} // namespace qm
