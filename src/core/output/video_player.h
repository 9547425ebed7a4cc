#pragma once

#include <QImage>
#include <QString>

#include <memory>

namespace qm {

class VideoReader;

// The player of the "Video player" tab without a window: it opens an AVI file
// (no sound) or, in test mode, the numbered frame bitmaps of a video, and plays,
// pauses, stops and repeats it. Playback advances only by tick(), which the
// window calls from a timer with the time that passed; every shown frame is
// frame(). Times are in 100-nanosecond units, as the time text counts them.
class VideoPlayer {
public:
    enum class Source { None, Video, Frames };

    VideoPlayer();
    ~VideoPlayer();
    VideoPlayer(const VideoPlayer&) = delete;
    VideoPlayer& operator=(const VideoPlayer&) = delete;

    // Opens a video paused at its start, its first frame shown. False with a
    // reason (and nothing open) when the file cannot be played.
    bool openVideo(const QString& path, QString* error);
    // Test mode: the bitmaps <folder>/w_frame_000.bmp to w_frame_<lastFrame>.bmp;
    // shows the first one when it exists.
    void openFrames(const QString& folder, int lastFrame);
    // Stops and lets go of the file, so a new video can be written in its place.
    void close();

    Source source() const { return m_source; }
    bool videoOpen() const { return m_source == Source::Video; }
    bool playing() const { return m_playing; }
    bool repeatOn() const { return m_repeat; }

    // The buttons. Each does nothing unless a video is open. stop() shows the
    // first frame again and leaves the player paused.
    void play();
    void pause();
    void stop();
    // Repeat on or off (works without a video too: it is a setting of the player).
    void toggleRepeat();

    // Advances a playing video by `elapsed` (100-ns units) and shows the frame of
    // the new position. At the end the player pauses on the last frame, or with
    // repeat on starts again from the first. True when the shown frame changed.
    bool tick(qint64 elapsed);

    // The position bar was released at `frame`: jump there (frame × time per
    // frame) and pause. Outside test mode, with a video open; else false.
    bool seekToFrame(int frame);
    // Test mode: shows the bitmap of `frame` when it exists; false (the view
    // unchanged) when there is no such file.
    bool showFrameFile(int frame);

    // The shown frame (null before anything was shown).
    const QImage& frame() const { return m_frame; }
    // Grows by one with every newly shown frame, so a view knows when to repaint.
    quint64 frameSerial() const { return m_serial; }

    qint64 position() const { return m_position; }
    qint64 duration() const { return m_duration; }
    qint64 timePerFrame() const { return m_timePerFrame; }
    // The position bar: its maximum (the frame count, or the last frame number in
    // test mode) and the value of the shown frame.
    int barMaximum() const { return m_barMaximum; }
    int barValue() const { return m_barValue; }

    // The label's text: `caption` (language text interface 139), ": " and the
    // time text of the position, or in test mode the frame number, " / " and
    // the bar's maximum.
    QString labelText(const QString& caption) const;

    // The file of frame k of a test-mode video in `folder`: w_frame_%3.3d.bmp.
    static QString frameFileName(const QString& folder, int k);

private:
    bool readNext();
    void showNext();
    bool seekTo(qint64 target);
    void setPosition(qint64 position);

    std::unique_ptr<VideoReader> m_reader;
    Source m_source = Source::None;
    QString m_folder; // test mode
    bool m_playing = false;
    bool m_repeat = false;
    QImage m_frame;
    quint64 m_serial = 0;
    qint64 m_position = 0;
    qint64 m_clock = 0; // where playback stands: the shown frame is the last one at or before it
    qint64 m_duration = 0;
    qint64 m_timePerFrame = 0;
    int m_barMaximum = 0;
    int m_barValue = 0;
    // The decoded frame after the shown one, read ahead.
    bool m_hasNext = false;
    QImage m_next;
    qint64 m_nextPosition = 0;
};

} // namespace qm
