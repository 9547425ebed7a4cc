#include "platform/video_reader.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/log.h>
#include <libswscale/swscale.h>
}

namespace qm {

namespace {

constexpr AVRational kHundredNanoseconds{1, 10000000};

} // namespace

struct VideoReader::Impl {
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    AVFrame* frame = nullptr;
    AVPacket* packet = nullptr;
    SwsContext* scaler = nullptr;
    int streamIndex = -1;
    bool flushed = false;

    ~Impl()
    {
        sws_freeContext(scaler);
        av_packet_free(&packet);
        av_frame_free(&frame);
        avcodec_free_context(&codec);
        avformat_close_input(&format);
    }

    AVStream* stream() const { return format->streams[streamIndex]; }
};

VideoReader::VideoReader() = default;
VideoReader::~VideoReader() = default;

bool VideoReader::open(const QString& path, QString* error)
{
    close();
    av_log_set_level(AV_LOG_ERROR);
    auto impl = std::make_unique<Impl>();
    auto fail = [&](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    const QByteArray file = path.toLocal8Bit();
    if (avformat_open_input(&impl->format, file.constData(), nullptr, nullptr) < 0)
        return fail(QStringLiteral("cannot open the video \"%1\"").arg(path));
    if (avformat_find_stream_info(impl->format, nullptr) < 0)
        return fail(QStringLiteral("\"%1\" is not a readable video").arg(path));
    const AVCodec* decoder = nullptr;
    impl->streamIndex = av_find_best_stream(impl->format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    if (impl->streamIndex < 0 || !decoder)
        return fail(QStringLiteral("\"%1\" holds no video that can be decoded").arg(path));
    impl->codec = avcodec_alloc_context3(decoder);
    impl->frame = av_frame_alloc();
    impl->packet = av_packet_alloc();
    if (!impl->codec || !impl->frame || !impl->packet
        || avcodec_parameters_to_context(impl->codec, impl->stream()->codecpar) < 0
        || avcodec_open2(impl->codec, decoder, nullptr) < 0)
        return fail(QStringLiteral("cannot decode the video \"%1\"").arg(path));
    m = std::move(impl);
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
    return m ? m->codec->width : 0;
}

int VideoReader::height() const
{
    return m ? m->codec->height : 0;
}

qint64 VideoReader::timePerFrame() const
{
    if (!m)
        return 0;
    AVRational rate = m->stream()->avg_frame_rate;
    if (rate.num <= 0 || rate.den <= 0)
        rate = m->stream()->r_frame_rate;
    if (rate.num <= 0 || rate.den <= 0)
        return 0;
    return av_rescale_q(1, av_inv_q(rate), kHundredNanoseconds);
}

qint64 VideoReader::duration() const
{
    if (!m)
        return 0;
    const AVStream* s = m->stream();
    if (s->duration > 0)
        return av_rescale_q(s->duration, s->time_base, kHundredNanoseconds);
    if (m->format->duration > 0)
        return av_rescale_q(m->format->duration, AVRational{1, AV_TIME_BASE}, kHundredNanoseconds);
    return 0;
}

qint64 VideoReader::frameCountHint() const
{
    return m ? m->stream()->nb_frames : 0;
}

bool VideoReader::readFrame(QImage* picture, qint64* position)
{
    if (!m)
        return false;
    for (;;) {
        const int rc = avcodec_receive_frame(m->codec, m->frame);
        if (rc == 0)
            break;
        if (rc == AVERROR_EOF || rc != AVERROR(EAGAIN))
            return false;
        if (m->flushed)
            return false;
        const int read = av_read_frame(m->format, m->packet);
        if (read < 0) {
            m->flushed = true;
            avcodec_send_packet(m->codec, nullptr);
            continue;
        }
        if (m->packet->stream_index == m->streamIndex)
            avcodec_send_packet(m->codec, m->packet);
        av_packet_unref(m->packet);
    }
    const int w = m->frame->width, h = m->frame->height;
    QImage out(w, h, QImage::Format_ARGB32);
    m->scaler = sws_getCachedContext(m->scaler, w, h, static_cast<AVPixelFormat>(m->frame->format), w, h,
                                     AV_PIX_FMT_BGRA, SWS_POINT, nullptr, nullptr, nullptr);
    if (!m->scaler || out.isNull())
        return false;
    uint8_t* planes[1] = {out.bits()};
    const int strides[1] = {static_cast<int>(out.bytesPerLine())};
    sws_scale(m->scaler, m->frame->data, m->frame->linesize, 0, h, planes, strides);
    if (position) {
        const int64_t pts = m->frame->best_effort_timestamp;
        *position = pts == AV_NOPTS_VALUE ? 0 : av_rescale_q(pts, m->stream()->time_base, kHundredNanoseconds);
    }
    *picture = out;
    return true;
}

bool VideoReader::seek(qint64 position)
{
    if (!m)
        return false;
    const int64_t target = av_rescale_q(position, kHundredNanoseconds, m->stream()->time_base);
    if (av_seek_frame(m->format, m->streamIndex, target, AVSEEK_FLAG_BACKWARD) < 0)
        return false;
    avcodec_flush_buffers(m->codec);
    m->flushed = false;
    return true;
}

} // namespace qm
