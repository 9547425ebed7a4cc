/*
 * Puts the core player on the page: button clicks and bar releases become core commands, and
 * refresh() then reads the player back and brings the view, the buttons and the timer in line with
 * it. Only refresh() starts or stops the timer. While it runs, tick() hands the measured time to
 * the core and paints the frame when the core reports one. The page stores no playing or repeat
 * flag of its own, so it must call refresh() after whatever may have changed the player.
 */
#include "app/video/video_player_page.h"

#include "app/binding/control_binder.h"
#include "core/output/video_player.h"
#include "core/output/video_player_commands.h"
#include "core/output/video_run.h"
#include "core/state/quillmark.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QSlider>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace qm {

// The frame, enlarged or reduced to fit, centred on the page's background.
class FrameView : public QWidget {
public:
    explicit FrameView(QWidget* parent) : QWidget(parent)
    {
        setObjectName(QStringLiteral("VideoPlayer"));
        setMinimumSize(160, 120);
    }
    void setFrame(const QImage& frame)
    {
        // QImage shares its pixels until one side writes, so keeping the frame here does not copy
        // the bitmap.
        m_frame = frame;
        update();
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.fillRect(rect(), palette().button());
        if (m_frame.isNull())
            return;
        // Example: a 640 x 480 frame on a 400 x 400 page is fitted to 400 x 300 and drawn from (0,
        // 50).
        const QSize fitted = m_frame.size().scaled(size(), Qt::KeepAspectRatio);
        const QRect target(QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(target, m_frame);
    }

private:
    QImage m_frame;
};

// Members are initialised in the order the class declares them, so m_buttons must stay declared
// before the four tool buttons, which take it as their parent.
VideoPlayerPage::VideoPlayerPage(Quillmark& q, ControlBinder& binder, QWidget* parent)
    : QWidget(parent), m_q(q), m_view(new FrameView(this)), m_buttons(new QWidget(this)),
      m_play(new QToolButton(m_buttons)), m_pause(new QToolButton(m_buttons)), m_stop(new QToolButton(m_buttons)),
      m_repeat(new QToolButton(m_buttons)), m_bar(new QSlider(Qt::Horizontal, this)), m_time(new QLabel(this)),
      m_timer(new QTimer(this))
{
    setObjectName(QStringLiteral("TabVideo"));
    struct Face {
        QToolButton* button;
        const char* name;
        QStyle::StandardPixmap icon;
        void (*command)(Quillmark&, Control*);
    };
    const Face faces[] = {{m_play, "PlayBtn", QStyle::SP_MediaPlay, PlayVideo},
                          {m_pause, "PauseBtn", QStyle::SP_MediaPause, PauseVideo},
                          {m_stop, "StopBtn", QStyle::SP_MediaStop, StopVideo},
                          {m_repeat, "RepeatBtn", QStyle::SP_BrowserReload, RepeatVideo}};
    auto* row = new QHBoxLayout(m_buttons);
    row->setContentsMargins(0, 0, 0, 0);
    for (const Face& f : faces) {
        f.button->setObjectName(QString::fromLatin1(f.name));
        f.button->setIcon(style()->standardIcon(f.icon));
        f.button->setIconSize(QSize(24, 24));
        f.button->setAutoRaise(true);
        row->addWidget(f.button);
        // The command pointer is copied into the handler because the table of faces is gone once
        // the constructor returns.
        connect(f.button, &QToolButton::clicked, this, [this, command = f.command] {
            command(m_q, nullptr);
            refresh();
        });
    }
    // A click flips the button's own check mark first; the refresh() after the command then sets
    // it from repeatOn(), so the player's value wins.
    m_repeat->setCheckable(true);
    m_buttons->setObjectName(QStringLiteral("VideoPlayerPanel"));

    m_bar->setObjectName(QStringLiteral("VideoBar"));
    m_time->setObjectName(QStringLiteral("Label2"));
    // Reserves the width of a full time text, so the bar beside it does not change length as the
    // digits change.
    m_time->setMinimumWidth(m_time->fontMetrics().horizontalAdvance(QStringLiteral("Time: 00.00,00  ")));
    binder.bind(m_bar, q.VideoBar);
    binder.bind(m_time, q.Label2);
    // Moving the bar jumps to its frame when the mouse lets go.
    connect(m_bar, &QSlider::sliderReleased, this, [this] {
        VideoBarMouseUp(m_q);
        refresh();
    });
    // In test mode the bar steps through the frame bitmaps.
    binder.onChange(q.VideoBar, this, [this] { refresh(); });
    binder.onChange(q.CBTest, this, [this] { refresh(); });

    auto* controls = new QHBoxLayout;
    controls->addWidget(m_buttons);
    controls->addWidget(m_bar, 1);
    controls->addWidget(m_time);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_view, 1);
    layout->addLayout(controls);

    connect(m_timer, &QTimer::timeout, this, &VideoPlayerPage::tick);
    refresh();
}

bool VideoPlayerPage::takeNewVideo()
{
    VideoPlayerSource& source = VideoRunOf(m_q).PlayerSource;
    if (!source.pending)
        return false;
    // Clearing the flag makes each new video count once: a second call returns false until the
    // flag is set again.
    source.pending = false;
    refresh();
    return true;
}

void VideoPlayerPage::tick()
{
    // restart() returns the milliseconds since the last tick and begins the next span, so a late
    // timeout passes its real length on, not the nominal interval.
    const qint64 elapsed = m_clock.restart();
    if (VideoPlayerTick(m_q, elapsed))
        m_view->setFrame(PlayerOf(m_q).frame());
    // Playback may have ended during this tick; refresh() then stops the timer and shows the frame
    // the player was left with.
    if (!PlayerOf(m_q).playing())
        refresh();
}

// Shows the player's state: its frame, the buttons, the timer while playing.
void VideoPlayerPage::refresh()
{
    const VideoPlayer& player = PlayerOf(m_q);
    m_view->setFrame(player.frame());
    // The buttons play a video; test mode steps through frame bitmaps with the bar.
    m_buttons->setVisible(!m_q.CBTest.checked());
    m_repeat->setChecked(player.repeatOn());
    // The check for a running timer matters: refresh() may be called during playback, and starting
    // the clock again would lose the time since the last tick.
    if (player.playing() && !m_timer->isActive()) {
        // One tick per frame (100-ns units to milliseconds), at least 10 ms apart.
        const qint64 ms = std::max<qint64>(10, player.timePerFrame() / 10000);
        m_clock.start();
        m_timer->start(static_cast<int>(ms));
    } else if (!player.playing() && m_timer->isActive()) {
        m_timer->stop();
    }
}

} // namespace qm
