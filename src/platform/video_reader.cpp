/*
 * Passes each call on to a decoder that the video module makes when a file is opened. The one
 * piece of state is the pointer `m`, null while no file is open: sizes, times and the frame count
 * are then 0, and readFrame and seek give false.
 */
#include "platform/video_reader.h"

#include "platform/modules/video/video_module.h"

namespace qm {

// An open file: the video module's decoder of it.
struct VideoReader::Impl {
    std::unique_ptr<VideoDecoder> decoder;
};

VideoReader::VideoReader() = default;
// Defined here, where Impl is complete, because unique_ptr needs the full type to delete it.
VideoReader::~VideoReader() = default;

bool VideoReader::open(const QString& path, QString* error)
{
    // The earlier file goes first, so a failed open leaves the reader closed.
    close();
    QString why;
    const VideoModule* video = LoadedModule<VideoModule>(&why);
    if (!video) {
        if (error)
            *error = QStringLiteral("cannot open the video \"%1\": %2").arg(path, why);
        return false;
    }
    std::unique_ptr<VideoDecoder> decoder(video->newVideoDecoder());
    if (!decoder->open(path, error))
        return false;
    // Set only after the decoder has opened, which lets isOpen test the pointer alone.
    m = std::make_unique<Impl>();
    m->decoder = std::move(decoder);
    return true;
}

void VideoReader::close()
{
    m.reset();
}

bool VideoReader::isOpen() const
{
    return m != nullptr;
}

int VideoReader::width() const
{
    return m ? m->decoder->width() : 0;
}

int VideoReader::height() const
{
    return m ? m->decoder->height() : 0;
}

qint64 VideoReader::timePerFrame() const
{
    return m ? m->decoder->timePerFrame() : 0;
}

qint64 VideoReader::duration() const
{
    return m ? m->decoder->duration() : 0;
}

qint64 VideoReader::frameCountHint() const
{
    return m ? m->decoder->frameCountHint() : 0;
}

bool VideoReader::readFrame(QImage* picture, qint64* position)
{
    return m && m->decoder->readFrame(picture, position);
}

bool VideoReader::seek(qint64 position)
{
    return m && m->decoder->seek(position);
}

} // namespace qm
