/*
 * Passes AVI writing on to an encoder made by the video module, which is looked up at run time and
 * may fail to load. A successful open creates the encoder, frames go straight to it, and closing
 * finishes the file and frees it. The encoder's presence is the only open state.
 */
#include "platform/avi_writer.h"

#include "platform/modules/video/video_module.h"

namespace qm {

std::vector<AviCodec> InstalledAviCodecs()
{
    const VideoModule* video = LoadedModule<VideoModule>(nullptr);
    return video ? video->installedAviCodecs() : std::vector<AviCodec>{};
}

// An open file: the video module's encoder of it.
struct AviWriter::Impl {
    std::unique_ptr<AviEncoder> encoder;
};

AviWriter::AviWriter() = default;

AviWriter::~AviWriter()
{
    close();
}

bool AviWriter::isOpen() const
{
    return m != nullptr;
}

int AviWriter::framesWritten() const
{
    return m ? m->encoder->framesWritten() : m_frames;
}

bool AviWriter::open(const Options& options, QString* error)
{
    close();
    m_frames = 0;
    QString why;
    const VideoModule* video = LoadedModule<VideoModule>(&why);
    if (!video) {
        if (error)
            *error = QStringLiteral("cannot create \"%1\": %2").arg(options.path, why);
        return false;
    }
    std::unique_ptr<AviEncoder> encoder(video->newAviEncoder());
    if (!encoder->open(options, error))
        return false;
    // Set only after the encoder has opened, so a failed open leaves the writer closed and frees
    // the encoder.
    m = std::make_unique<Impl>();
    m->encoder = std::move(encoder);
    return true;
}

bool AviWriter::writeFrame(const QImage& picture, QString* error)
{
    if (!isOpen()) {
        if (error)
            *error = QStringLiteral("the video file is not open");
        return false;
    }
    return m->encoder->writeFrame(picture, error);
}

bool AviWriter::close(QString* error)
{
    if (!m)
        return true;
    const bool ok = m->encoder->finish(error);
    // Read after finish() and before the reset, because framesWritten() answers from this copy
    // once the encoder is gone.
    m_frames = m->encoder->framesWritten();
    m.reset();
    return ok;
}

} // namespace qm
