#pragma once

// The "Video player" page: shows the video made last, fitted to the page on
// the button-face colour, with play, pause, stop and repeat, the position bar
// and the time label. The playback itself (decoding, position, repeat, test
// mode frames) is the core's player; this page drives it from a timer and
// shows its frames.

#include <QElapsedTimer>
#include <QWidget>

class QLabel;
class QSlider;
class QTimer;
class QToolButton;

namespace qm {

class ControlBinder;
class Quillmark;

class VideoPlayerPage : public QWidget {
    Q_OBJECT
public:
    VideoPlayerPage(Quillmark& q, ControlBinder& binder, QWidget* parent = nullptr);

    // After a run: true when a new video waits for the player (the page then
    // shows its first frame; the window brings the page to the front).
    bool takeNewVideo();

    QToolButton* playButton() const { return m_play; }
    QToolButton* repeatButton() const { return m_repeat; }

private:
    void tick();
    void refresh();

    Quillmark& m_q;
    class FrameView* m_view;
    QWidget* m_buttons;
    QToolButton* m_play;
    QToolButton* m_pause;
    QToolButton* m_stop;
    QToolButton* m_repeat;
    QSlider* m_bar;
    QLabel* m_time;
    QTimer* m_timer;
    QElapsedTimer m_clock;
};

} // namespace qm
