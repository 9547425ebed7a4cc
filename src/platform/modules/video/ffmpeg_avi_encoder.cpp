/*
 * Turns a series of pictures into an AVI file through FFmpeg: each picture is scaled and converted
 * into one reused frame and encoded, and the packets are muxed into a file written through the
 * callbacks here. The calls run open, writeFrame for each picture, then finish, which drains
 * delayed packets, writes the trailer and closes the file; headerWritten guards this order. The
 * steps share the FFmpeg objects, which the destructor releases, so an open that stops halfway
 * needs no clean-up of its own.
 */
#include "platform/modules/video/ffmpeg_video.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libavutil/log.h>
#include <libavutil/opt.h>
#include <libswscale/swscale.h>
}

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qm {

namespace {

QString avError(int code)
{
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof text);
    return QString::fromLocal8Bit(text);
}

struct Candidate {
    const char* encoder;
    const char* fourcc;
    const char* description;
};

// The order in which the codec list offers the encoders.
constexpr Candidate kCandidates[] = {
    {"mjpeg", "MJPG", "Motion JPEG"},
    {"mpeg4", "XVID", "MPEG-4 part 2 (Xvid compatible)"},
    {"ffv1", "FFV1", "FFV1 lossless"},
    {"huffyuv", "HFYU", "HuffYUV lossless"},
    {"ffvhuff", "FFVH", "HuffYUV FFmpeg variant"},
    {"utvideo", "ULRG", "Ut Video lossless"},
    {"magicyuv", "M8RG", "MagicYUV lossless"},
    {"msmpeg4v2", "MP42", "Microsoft MPEG-4 v2"},
    {"mpeg2video", "mpg2", "MPEG-2"},
    {"zmbv", "ZMBV", "Zip Motion Blocks"},
};

} // namespace

std::vector<AviCodec> FfmpegAviCodecs()
{
    std::vector<AviCodec> codecs;
    // Builds of FFmpeg differ in the encoders they contain, so a candidate is listed only if the
    // lookup finds it; the list can be empty.
    for (const Candidate& c : kCandidates)
        if (avcodec_find_encoder_by_name(c.encoder))
            codecs.push_back({QLatin1String(c.encoder), QLatin1String(c.fourcc), QLatin1String(c.description)});
    return codecs;
}

namespace {

// The FFmpeg objects of one file; every one is freed on every path.
class FfmpegAviEncoder final : public AviEncoder {
public:
    AVFormatContext* format = nullptr;
    AVCodecContext* codec = nullptr;
    // Belongs to format and goes with it, so it is not freed separately.
    AVStream* stream = nullptr;
    AVFrame* frame = nullptr;
    AVPacket* packet = nullptr;
    SwsContext* scaler = nullptr;
    // Counts the pictures encoded so far and serves as the next frame's timestamp.
    int frames = 0;
    bool headerWritten = false;
    AviWriter::Options options;
    int fd = -1; // the file, written through our own checked writes (see writePacket)

    // The FFmpeg frees accept null, so a half-opened encoder can be destroyed too. freeOutput must
    // come before the format context is freed, because it reaches the I/O context through
    // format->pb.
    ~FfmpegAviEncoder() override
    {
        sws_freeContext(scaler);
        av_packet_free(&packet);
        av_frame_free(&frame);
        avcodec_free_context(&codec);
        freeOutput();
        if (format)
            avformat_free_context(format);
    }

    void freeOutput()
    {
        if (format && format->pb) {
            // The buffer is freed through pb, since FFmpeg may have replaced the one openOutput
            // allocated, and avio_context_free does not free it.
            av_freep(&format->pb->buffer);
            avio_context_free(&format->pb);
        }
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }

    // FFmpeg's own file output takes a short write (a full disk, a file size
    // limit) for a whole one; this one writes every byte or reports the error.
#if LIBAVFORMAT_VERSION_MAJOR >= 61
    static int writePacket(void* opaque, const uint8_t* data, int size)
#else
    static int writePacket(void* opaque, uint8_t* data, int size)
#endif
    {
        const int fd = static_cast<FfmpegAviEncoder*>(opaque)->fd;
        int left = size;
        while (left > 0) {
            const ssize_t n = ::write(fd, data, size_t(left));
            if (n < 0 && errno == EINTR)
                continue;
            // A write of 0 bytes makes no progress and sets no errno, so it becomes an I/O error
            // instead of an endless loop.
            if (n <= 0)
                return n < 0 ? AVERROR(errno) : AVERROR(EIO);
            // After a short write the loop goes on with the rest: if 40000 of 65536 bytes were
            // taken, 25536 are left.
            data += n;
            left -= int(n);
        }
        return size;
    }

    static int64_t seekPacket(void* opaque, int64_t offset, int whence)
    {
        const int fd = static_cast<FfmpegAviEncoder*>(opaque)->fd;
        // AVSEEK_SIZE asks for the file's size and must leave the write position alone.
        if (whence == AVSEEK_SIZE) {
            struct stat st {};
            return ::fstat(fd, &st) == 0 ? int64_t(st.st_size) : AVERROR(errno);
        }
        // AVSEEK_FORCE is FFmpeg's own flag, which lseek does not know, so it is masked out.
        const off_t at = ::lseek(fd, off_t(offset), whence & ~AVSEEK_FORCE);
        return at < 0 ? AVERROR(errno) : int64_t(at);
    }

    // Creates the file and the output context that writes to it.
    int openOutput(const QByteArray& path)
    {
        constexpr int kBufferBytes = 1 << 16;
        // Empties an existing file. open gets here only after the codec has started, so an unknown
        // or failing codec leaves that file untouched.
        fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
        if (fd < 0)
            return AVERROR(errno);
        auto* buffer = static_cast<unsigned char*>(av_malloc(kBufferBytes));
        if (!buffer)
            return AVERROR(ENOMEM);
        format->pb = avio_alloc_context(buffer, kBufferBytes, 1, this, nullptr, writePacket, seekPacket);
        if (!format->pb) {
            // pb takes charge of the buffer only when its creation succeeds; the descriptor is
            // left to the destructor.
            av_free(buffer);
            return AVERROR(ENOMEM);
        }
        // Tells FFmpeg that pb was supplied from outside, so closing it stays with this class.
        format->flags |= AVFMT_FLAG_CUSTOM_IO;
        return 0;
    }

    // Writes what is buffered and closes the file; the first error, if any.
    int closeOutput()
    {
        int rc = 0;
        if (format && format->pb) {
            // The flush has to come before the error is read, or a failure in the last buffered
            // write would be missed.
            avio_flush(format->pb);
            rc = format->pb->error;
        }
        // close can itself report a failed write, but an earlier error is kept in preference to
        // it.
        if (fd >= 0 && ::close(fd) != 0 && rc >= 0)
            rc = AVERROR(errno);
        // Cleared even if close failed, so that freeOutput does not close the same number again.
        fd = -1;
        freeOutput();
        return rc;
    }

    // Sends one frame, or null to start the final flush, and writes each packet that is ready. A
    // frame may yield no packet or several, so EAGAIN (more input wanted) and EOF (flush complete)
    // are the normal ends.
    bool drain(AVFrame* input, QString* error)
    {
        int rc = avcodec_send_frame(codec, input);
        if (rc < 0 && rc != AVERROR_EOF) {
            if (error)
                *error = QStringLiteral("the video encoder failed: %1").arg(avError(rc));
            return false;
        }
        while ((rc = avcodec_receive_packet(codec, packet)) >= 0) {
            // The muxer may have chosen another time base for the stream when the header was
            // written: tick 3 at 1/25 s would become 120 at 1/1000 s.
            av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
            packet->stream_index = stream->index;
            // This call takes over the packet's data and leaves the packet blank, ready for the
            // next receive.
            rc = av_interleaved_write_frame(format, packet);
            if (rc < 0) {
                if (error)
                    *error = QStringLiteral("cannot write the video file: %1").arg(avError(rc));
                return false;
            }
        }
        return rc == AVERROR(EAGAIN) || rc == AVERROR_EOF;
    }

    bool open(const AviWriter::Options& options, QString* error) override;
    bool writeFrame(const QImage& frame, QString* error) override;
    bool finish(QString* error) override;
    int framesWritten() const override { return frames; }
};

bool FfmpegAviEncoder::open(const AviWriter::Options& wanted, QString* error)
{
    // The level applies to the whole process, not just this encoder.
    av_log_set_level(AV_LOG_ERROR); // FFmpeg's notices are not the user's business
    options = wanted;
    auto fail = [&](const QString& why) {
        if (error)
            *error = why;
        return false;
    };
    if (options.width <= 0 || options.height <= 0 || options.framesPerSecond <= 0)
        return fail(QStringLiteral("invalid video size or frame rate"));

    const QByteArray path = options.path.toLocal8Bit();
    int rc = avformat_alloc_output_context2(&format, nullptr, "avi", path.constData());
    if (rc < 0 || !format)
        return fail(QStringLiteral("cannot create \"%1\": %2").arg(options.path, avError(rc)));

    const QString encoderName = options.encoder.isEmpty() ? QStringLiteral("rawvideo") : options.encoder;
    const AVCodec* encoder = avcodec_find_encoder_by_name(encoderName.toLatin1().constData());
    if (!encoder)
        return fail(QStringLiteral("the video codec \"%1\" is not installed").arg(encoderName));

    stream = avformat_new_stream(format, nullptr);
    codec = avcodec_alloc_context3(encoder);
    frame = av_frame_alloc();
    packet = av_packet_alloc();
    if (!stream || !codec || !frame || !packet)
        return fail(QStringLiteral("out of memory for the video encoder"));

    AVPixelFormat pixels = AV_PIX_FMT_BGR24;
    // Without a named encoder the frames stay uncompressed BGR24. Otherwise the encoder's own list
    // is searched for the format that loses least from BGRA, with alpha not counted.
    if (!options.encoder.isEmpty() && encoder->pix_fmts)
        pixels = avcodec_find_best_pix_fmt_of_list(encoder->pix_fmts, AV_PIX_FMT_BGRA, 0, nullptr);
    codec->codec_id = encoder->id;
    codec->width = options.width;
    codec->height = options.height;
    codec->pix_fmt = pixels;
    // One tick is one frame: at 25 frames per second, timestamp 50 is second 2.
    codec->time_base = AVRational{1, options.framesPerSecond};
    codec->framerate = AVRational{options.framesPerSecond, 1};
    // Asks for a key frame about once a second, which limits how far a player must decode after a
    // seek.
    codec->gop_size = options.framesPerSecond;
    if (encoder->id == AV_CODEC_ID_MJPEG || encoder->id == AV_CODEC_ID_MPEG4) {
        // Near-lossless quality: the words' edges must stay crisp.
        codec->flags |= AV_CODEC_FLAG_QSCALE;
        // global_quality is in lambda units, so the factor converts a quantiser of 2; lower
        // quantisers mean better quality.
        codec->global_quality = FF_QP2LAMBDA * 2;
        codec->qmin = 1;
        codec->qmax = 4;
    }
    if (encoder->id == AV_CODEC_ID_MJPEG)
        codec->color_range = AVCOL_RANGE_JPEG;
    // MKTAG puts the first character in the lowest byte, so the code reads in order in the file. A
    // code of any other length is ignored.
    if (!options.fourcc.isEmpty() && options.fourcc.size() == 4) {
        const QByteArray tag = options.fourcc.toLatin1();
        codec->codec_tag = MKTAG(tag[0], tag[1], tag[2], tag[3]);
    }
    // Must be set before avcodec_open2, which decides then where the codec's headers go.
    if (format->oformat->flags & AVFMT_GLOBALHEADER)
        codec->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;

    rc = avcodec_open2(codec, encoder, nullptr);
    if (rc < 0)
        return fail(QStringLiteral("cannot start the video codec \"%1\": %2").arg(encoderName, avError(rc)));
    // Copied after the codec is opened, because opening may fill in parameters and header data the
    // stream needs.
    rc = avcodec_parameters_from_context(stream->codecpar, codec);
    if (rc < 0)
        return fail(QStringLiteral("cannot set up the video stream: %1").arg(avError(rc)));
    stream->time_base = codec->time_base;
    stream->avg_frame_rate = codec->framerate;

    frame->format = pixels;
    frame->width = options.width;
    frame->height = options.height;
    // The buffer's size follows from the format, width and height, so these are set first.
    rc = av_frame_get_buffer(frame, 0);
    if (rc < 0)
        return fail(QStringLiteral("out of memory for video frames: %1").arg(avError(rc)));

    rc = openOutput(path);
    if (rc < 0)
        return fail(QStringLiteral("cannot create \"%1\": %2").arg(options.path, avError(rc)));
    rc = avformat_write_header(format, nullptr);
    if (rc < 0)
        return fail(QStringLiteral("cannot write \"%1\": %2").arg(options.path, avError(rc)));
    headerWritten = true;
    return true;
}

bool FfmpegAviEncoder::writeFrame(const QImage& picture, QString* error)
{
    if (!headerWritten) {
        if (error)
            *error = QStringLiteral("the video file is not open");
        return false;
    }
    // On a little-endian machine ARGB32 lies in memory as B, G, R, A, which matches the BGRA given
    // to the scaler.
    QImage source =
        picture.format() == QImage::Format_ARGB32 ? picture : picture.convertToFormat(QImage::Format_ARGB32);
    const int w = options.width, h = options.height;
    // The scaler is reused while sizes and formats stay the same and rebuilt when they change, so
    // pictures may differ in size.
    scaler = sws_getCachedContext(scaler, source.width(), source.height(), AV_PIX_FMT_BGRA, w, h,
                                  static_cast<AVPixelFormat>(frame->format), SWS_BILINEAR, nullptr, nullptr, nullptr);
    // The encoder may still hold the previous picture's buffer; this gives the frame its own copy
    // before new pixels overwrite it.
    if (!scaler || av_frame_make_writable(frame) < 0) {
        if (error)
            *error = QStringLiteral("cannot convert the video frame");
        return false;
    }
    const uint8_t* planes[1] = {source.constBits()};
    const int strides[1] = {static_cast<int>(source.bytesPerLine())};
    sws_scale(scaler, planes, strides, 0, source.height(), frame->data, frame->linesize);
    frame->pts = frames;
    if (!drain(frame, error))
        return false;
    ++frames;
    return true;
}

bool FfmpegAviEncoder::finish(QString* error)
{
    // With no header written there is nothing to complete, so a second finish also succeeds.
    if (!headerWritten)
        return true;
    // The null frame brings out packets the encoder held back. The trailer and close follow even
    // if this fails, and the first error is the one reported.
    bool ok = drain(nullptr, error);
    const int rc = av_write_trailer(format);
    if (rc < 0 && ok) {
        ok = false;
        if (error)
            *error = QStringLiteral("cannot finish the video file: %1").arg(avError(rc));
    }
    headerWritten = false;
    // The last buffered bytes reach the file only here; a write that fails now
    // (a full disk) leaves a broken video, which must not count as written.
    const int closed = closeOutput();
    if (closed < 0 && ok) {
        ok = false;
        if (error)
            *error = QStringLiteral("cannot write \"%1\": %2").arg(options.path, avError(closed));
    }
    return ok;
}

} // namespace

// The caller owns the returned encoder.
AviEncoder* NewFfmpegAviEncoder()
{
    return new FfmpegAviEncoder;
}

} // namespace qm
