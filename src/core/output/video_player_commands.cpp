/*
 * Ties the controls of the player tab to the one VideoPlayer that PlayerOf() returns. A handler
 * passes its action on to the player, and where the shown frame may have changed, the position bar
 * and label are set from the player's new state. The test mode box decides whether the bar browses
 * bitmaps while it moves or jumps in the video when it is released.
 */
#include "core/output/video_player_commands.h"

#include "core/output/video_player.h"
#include "core/output/video_run.h"
#include "core/shell/messages.h"
#include "core/state/quillmark.h"

namespace qm {

namespace {

// Language text interface 139: "Time".
QString timeCaption(const Quillmark& q)
{
    return q.lang.interface(139);
}

// The bar and the label follow the shown frame (VideoPlayerDShowNewFrame).
void showPosition(Quillmark& q)
{
    const VideoPlayer& player = PlayerOf(q);
    q.VideoBar.setPosition(player.barValue());
    q.Label2.setText(player.labelText(timeCaption(q)));
}

} // namespace

VideoPlayer& PlayerOf(const Quillmark& q)
{
    return VideoRunOf(q).Player;
}

bool LoadVideoIntoPlayer(Quillmark& q, int lastFrame)
{
    VideoPlayer& player = PlayerOf(q);
    if (q.CBTest.checked()) {
        player.openFrames(q.folders.WorkFolder, lastFrame);
    } else {
        QString error;
        if (!player.openVideo(q.folders.WorkFolder + QStringLiteral("/video.avi"), &error)) {
            MessageDlg(q, q.lang.messages(25), MessageKind::Warning, MessageButtons::Ok);
            // Leaves with the player closed, and the bar and label as they were.
            return false;
        }
    }
    // The maximum goes first, so that the position is set within the new video's range.
    q.VideoBar.setMax(player.barMaximum());
    showPosition(q);
    return true;
}

void PlayVideo(Quillmark& q, Control*)
{
    PlayerOf(q).play();
}

void PauseVideo(Quillmark& q, Control*)
{
    PlayerOf(q).pause();
}

void StopVideo(Quillmark& q, Control*)
{
    VideoPlayer& player = PlayerOf(q);
    // Without an open video the label and bar may belong to a frame bitmap, so they stay.
    if (!player.videoOpen())
        return;
    player.stop();
    showPosition(q);
}

void RepeatVideo(Quillmark& q, Control*)
{
    PlayerOf(q).toggleRepeat();
}

bool VideoPlayerTick(Quillmark& q, qint64 elapsedMs)
{
    constexpr qint64 kHundredNanosecondsPerMs = 10000;
    // The player's clock advances even when this returns false: 40 ms are 400,000 units, less than
    // one frame at 24 frames per second.
    if (!PlayerOf(q).tick(elapsedMs * kHundredNanosecondsPerMs))
        return false;
    showPosition(q);
    return true;
}

void VideoBarMouseUp(Quillmark& q)
{
    VideoPlayer& player = PlayerOf(q);
    if (q.CBTest.checked() || !player.videoOpen())
        return;
    player.seekToFrame(q.VideoBar.position());
    // The label tells the time the bar was set to; the bar keeps the person's value.
    q.Label2.setText(player.labelText(timeCaption(q)));
}

void VideoBarChange(Quillmark& q, Control*)
{
    // Playback moves the bar too, through showPosition(), and that must not count as a request for
    // a frame.
    if (!q.CBTest.checked())
        return;
    VideoPlayer& player = PlayerOf(q);
    // Also false while the player still holds a video, as checking the box does not switch its
    // source; the next load does.
    if (player.showFrameFile(q.VideoBar.position()))
        q.Label2.setText(player.labelText(timeCaption(q)));
}

void CBTestClick(Quillmark& q, Control*)
{
    VideoRunOf(q).PlayerButtonsVisible = !q.CBTest.checked();
}

} // namespace qm
