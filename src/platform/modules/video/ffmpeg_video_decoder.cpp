/*
 * Decodes one video file through FFmpeg, handing out one QImage per call. open() must succeed
 * before the other methods are used, because they work on the format and codec objects it creates.
 * readFrame() moves packets of the chosen stream from the container to the codec and converts what
 * comes out, while seek() repositions the container and empties the codec. Times are rescaled
 * between the stream's time base and 100-nanosecond units.
 */
#include "platform/modules/video/ffmpeg_video.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/log.h>
#include <libswscale/swscale.h>
}

namespace qm {

namespace {

constexpr AVRational kHundredNanoseconds{1, 10000000};

// The FFmpeg objects of one open file; every one is freed on every path.
class FfmpegVideoDecoder final : public VideoDecoder {
public:
    // Each of these calls accepts a null pointer, so an object whose open() stopped halfway can be
    // destroyed too.
    ~FfmpegVideoDecoder() override
    {
        sws_freeContext(scaler);
        av_packet_free(&packet);
        av_frame_free(&frame);
        avcodec_free_context(&codec);
        avformat_close_input(&format);
    }

    bool open(const QString& path, QString* error) override;
    int width() const override { return codec->width; }
    int height() const override { return codec->height; }
    qint64 duration() const override;
    qint64 timePerFrame() const override;
    qint64 frameCountHint() const override { return stream()->nb_frames; }
    bool readFrame(QImage* picture, qint64* position) override;
    bool seek(qint64 position) override;

private:
    AVStream* stream() const { return format->streams[streamIndex]; }

    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    AVFrame* frame = nullptr;
    AVPacket* packet = nullptr;
    SwsContext* scaler = nullptr;
    int streamIndex = -1;
    bool flushed = false;
};

bool FfmpegVideoDecoder::open(const QString& path, QString* error)
{
    av_log_set_level(AV_LOG_ERROR);
    auto fail = [&](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    const QByteArray file = path.toLocal8Bit();
    if (avformat_open_input(&format, file.constData(), nullptr, nullptr) < 0)
        return fail(QStringLiteral("cannot open the video \"%1\"").arg(path));
    if (avformat_find_stream_info(format, nullptr) < 0)
        return fail(QStringLiteral("\"%1\" is not a readable video").arg(path));
    const AVCodec* decoder = nullptr;
    streamIndex = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    if (streamIndex < 0 || !decoder)
        return fail(QStringLiteral("\"%1\" holds no video that can be decoded").arg(path));
    codec = avcodec_alloc_context3(decoder);
    frame = av_frame_alloc();
    packet = av_packet_alloc();
    // The stream's parameters must be copied before avcodec_open2: they carry the set-up data that
    // some formats keep outside the packets.
    if (!codec || !frame || !packet || avcodec_parameters_to_context(codec, stream()->codecpar) < 0 ||
        avcodec_open2(codec, decoder, nullptr) < 0)
        return fail(QStringLiteral("cannot decode the video \"%1\"").arg(path));
    return true;
}

qint64 FfmpegVideoDecoder::timePerFrame() const
{
    AVRational rate = stream()->avg_frame_rate;
    if (rate.num <= 0 || rate.den <= 0)
        rate = stream()->r_frame_rate;
    if (rate.num <= 0 || rate.den <= 0)
        return 0;
    // The rate is turned over to get a time: 25/1 becomes 1/25 s, or 400000 units.
    return av_rescale_q(1, av_inv_q(rate), kHundredNanoseconds);
}

qint64 FfmpegVideoDecoder::duration() const
{
    const AVStream* s = stream();
    if (s->duration > 0)
        return av_rescale_q(s->duration, s->time_base, kHundredNanoseconds);
    if (format->duration > 0)
        return av_rescale_q(format->duration, AVRational{1, AV_TIME_BASE}, kHundredNanoseconds);
    return 0;
}

bool FfmpegVideoDecoder::readFrame(QImage* picture, qint64* position)
{
    for (;;) {
        // A packet may yield no picture or several, so the codec is asked first and fed only when
        // it answers EAGAIN. Any other failure, the end included, returns false.
        const int rc = avcodec_receive_frame(codec, frame);
        if (rc == 0)
            break;
        if (rc == AVERROR_EOF || rc != AVERROR(EAGAIN))
            return false;
        if (flushed)
            return false;
        const int read = av_read_frame(format, packet);
        if (read < 0) {
            // The null packet starts draining: the codec gives out the pictures it still holds,
            // then answers AVERROR_EOF. A read error is handled like the end of the file.
            flushed = true;
            avcodec_send_packet(codec, nullptr);
            continue;
        }
        if (packet->stream_index == streamIndex)
            avcodec_send_packet(codec, packet);
        av_packet_unref(packet);
    }
    const int w = frame->width, h = frame->height;
    QImage out(w, h, QImage::Format_ARGB32);
    scaler = sws_getCachedContext(scaler, w, h, static_cast<AVPixelFormat>(frame->format), w, h, AV_PIX_FMT_BGRA,
                                  SWS_POINT, nullptr, nullptr, nullptr);
    if (!scaler || out.isNull())
        return false;
    uint8_t* planes[1] = {out.bits()};
    const int strides[1] = {static_cast<int>(out.bytesPerLine())};
    sws_scale(scaler, frame->data, frame->linesize, 0, h, planes, strides);
    if (position) {
        // With a time base of 1/90000, a timestamp of 45000 becomes 5000000, half a second. A
        // frame without a timestamp reports 0.
        const int64_t pts = frame->best_effort_timestamp;
        *position = pts == AV_NOPTS_VALUE ? 0 : av_rescale_q(pts, stream()->time_base, kHundredNanoseconds);
    }
    *picture = out;
    return true;
}

bool FfmpegVideoDecoder::seek(qint64 position)
{
    const int64_t target = av_rescale_q(position, kHundredNanoseconds, stream()->time_base);
    // BACKWARD picks a key frame at or before the target, so the next picture may be earlier than
    // asked for; its position shows how far to read on.
    if (av_seek_frame(format, streamIndex, target, AVSEEK_FLAG_BACKWARD) < 0)
        return false;
    // Drops what the codec kept from the old place and ends draining; a drained codec would
    // otherwise take no more packets.
    avcodec_flush_buffers(codec);
    flushed = false;
    return true;
}

} // namespace

VideoDecoder* NewFfmpegVideoDecoder()
{
    return new FfmpegVideoDecoder;
}

} // namespace qm
