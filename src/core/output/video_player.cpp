/*
 * Plays a video by always trying to hold one decoded frame ahead of the shown one: readNext()
 * fetches it with its start time, and showNext() puts it on screen. tick() moves a clock forward
 * and shows the waiting frames whose start it has passed, while stopping, restarting and jumping
 * all go through seekTo(). Numbered bitmaps bypass the reader and the clock; showFrameFile() loads
 * them one by one. A view learns of a new frame from the serial number.
 */
#include "core/output/video_player.h"

#include "core/output/video_plan.h"
#include "platform/picture_files.h"
#include "platform/rounding.h"
#include "platform/video_reader.h"

#include <QFileInfo>

namespace qm {

// Defined here, where VideoReader is a complete type, because the unique_ptr member cannot delete
// a type that is only declared.
VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

QString VideoPlayer::frameFileName(const QString& folder, int k)
{
    return folder + QStringLiteral("/w_frame_%1.bmp").arg(k, 3, 10, QLatin1Char('0'));
}

bool VideoPlayer::openVideo(const QString& path, QString* error)
{
    // Closing comes first, so a failed open also ends the previous video.
    close();
    auto reader = std::make_unique<VideoReader>();
    QString reason;
    if (!reader->open(path, &reason)) {
        if (error)
            *error = reason;
        return false;
    }
    // The time per frame is a divisor below and decides when the last frame has ended, so it must
    // be positive.
    if (reader->timePerFrame() <= 0) {
        if (error)
            *error = QStringLiteral("\"%1\" has no frame rate").arg(path);
        return false;
    }
    m_reader = std::move(reader);
    m_timePerFrame = m_reader->timePerFrame();
    m_duration = m_reader->duration();
    m_barMaximum = roundEven(static_cast<double>(m_duration) / static_cast<double>(m_timePerFrame));
    m_source = Source::Video;
    if (!readNext()) {
        close();
        if (error)
            *error = QStringLiteral("\"%1\" holds no frame").arg(path);
        return false;
    }
    // The first frame must be shown before the second is read, since readNext() overwrites m_next.
    showNext();
    readNext();
    m_clock = m_position;
    return true;
}

void VideoPlayer::openFrames(const QString& folder, int lastFrame)
{
    close();
    m_source = Source::Frames;
    m_folder = folder;
    m_barMaximum = lastFrame;
    // Needs the source and folder set above; without the bitmap the previously shown image stays.
    showFrameFile(0);
}

// Leaves the shown image, its serial number and the repeat setting alone, so a view still has a
// picture and repeat carries over to the next video.
void VideoPlayer::close()
{
    m_reader.reset();
    m_source = Source::None;
    m_folder.clear();
    m_playing = false;
    m_hasNext = false;
    m_next = QImage();
    m_position = m_clock = m_duration = m_timePerFrame = 0;
    m_barMaximum = m_barValue = 0;
}

void VideoPlayer::play()
{
    if (!videoOpen())
        return;
    // A video that ended plays again from its start.
    if (!m_hasNext && m_clock >= m_position + m_timePerFrame)
        seekTo(0);
    m_playing = true;
}

void VideoPlayer::pause()
{
    if (videoOpen())
        m_playing = false;
}

void VideoPlayer::stop()
{
    if (!videoOpen())
        return;
    m_playing = false;
    seekTo(0);
}

void VideoPlayer::toggleRepeat()
{
    m_repeat = !m_repeat;
}

bool VideoPlayer::tick(qint64 elapsed)
{
    if (!m_playing || !videoOpen() || elapsed <= 0)
        return false;
    // With 416,667 units a frame, a tick of 1,000,000 from the start passes frames 1 and 2 and
    // leaves the second on screen; the remainder stays in the clock for the next tick.
    m_clock += elapsed;
    bool changed = false;
    while (m_hasNext && m_nextPosition <= m_clock) {
        showNext();
        readNext();
        changed = true;
    }
    // The end: the last frame has had its time on screen.
    if (!m_hasNext && m_clock >= m_position + m_timePerFrame) {
        // When the jump back to the start fails, playback pauses as it does without repeat.
        if (m_repeat && seekTo(0)) {
            changed = true;
        } else {
            m_playing = false;
            // Set to exactly the end of the last frame, which is how play() recognises a finished
            // video.
            m_clock = m_position + m_timePerFrame;
        }
    }
    return changed;
}

bool VideoPlayer::seekToFrame(int frame)
{
    if (!videoOpen())
        return false;
    m_playing = false;
    // Negative frame numbers count as 0.
    return seekTo(static_cast<qint64>(std::max(frame, 0)) * m_timePerFrame);
}

bool VideoPlayer::showFrameFile(int frame)
{
    if (m_source != Source::Frames)
        return false;
    const QString file = frameFileName(m_folder, frame);
    if (!QFileInfo::exists(file))
        return false;
    const PictureData picture = readPicture(file);
    if (!picture.ok())
        return false;
    m_frame = picture.image.convertToFormat(QImage::Format_ARGB32);
    m_barValue = frame;
    ++m_serial;
    return true;
}

QString VideoPlayer::labelText(const QString& caption) const
{
    if (m_source == Source::Frames)
        return QStringLiteral("%1: %2 / %3").arg(caption).arg(m_barValue).arg(m_barMaximum);
    return QStringLiteral("%1: %2").arg(caption, VideoTimeText(m_position));
}

bool VideoPlayer::readNext()
{
    m_hasNext = m_reader && m_reader->readFrame(&m_next, &m_nextPosition);
    return m_hasNext;
}

// Clears m_hasNext so that the same frame is not shown twice; callers follow up with readNext().
void VideoPlayer::showNext()
{
    m_frame = m_next;
    setPosition(m_nextPosition);
    m_hasNext = false;
    ++m_serial;
}

// Shows the frame on screen at `target`: the last one that starts no later than
// half a frame after it (a seek lands on a key frame at or before the target,
// so the frames up to it are decoded). Playback continues from there.
bool VideoPlayer::seekTo(qint64 target)
{
    if (!m_reader || !m_reader->seek(target) || !readNext())
        return false;
    showNext();
    readNext();
    // The half frame absorbs rounding in the start times: at 416,667 units a frame, frame 10 has
    // target 4,166,670 and frames starting up to 4,375,003 are still taken.
    while (m_hasNext && m_nextPosition <= target + m_timePerFrame / 2) {
        showNext();
        readNext();
    }
    m_clock = m_position;
    return true;
}

void VideoPlayer::setPosition(qint64 position)
{
    m_position = position;
    // Rounds to the nearest frame number, so 4,166,667 / 416,667 gives 10 and not 9.
    m_barValue =
        m_timePerFrame > 0 ? roundEven(static_cast<double>(position) / static_cast<double>(m_timePerFrame)) : 0;
}

} // namespace qm
