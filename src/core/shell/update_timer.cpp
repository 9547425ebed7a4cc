/*
 * Decides at a timer tick whether the one update check after start-up is due. UpdateTimerTick
 * measures the time since q.StartTime and lets UpdateTimerRule choose.
 */
#include "core/shell/update_timer.h"

#include "core/net/web_update.h"
#include "core/state/quillmark.h"

namespace qm {

namespace {

// The window settles before anything is fetched from the network.
constexpr std::int64_t kFirstCheckAfterMs = 4000;

} // namespace

UpdateTimerAction UpdateTimerRule(bool timerEnabled, std::int64_t msSinceStart)
{
    if (!timerEnabled)
        return UpdateTimerAction::Stopped;
    if (msSinceStart < kFirstCheckAfterMs)
        return UpdateTimerAction::Wait;
    return UpdateTimerAction::CheckAndStop;
}

bool UpdateTimerTick(Quillmark& q, const QDateTime& now)
{
    const std::int64_t elapsed = q.StartTime.isValid() ? q.StartTime.msecsTo(now) : 0;
    if (UpdateTimerRule(q.UpdateTimerEnabled, elapsed) != UpdateTimerAction::CheckAndStop)
        return false;
    // Cleared before ShowWebUpdate, so a tick that arrives while that call runs finds the timer
    // stopped and cannot start a second check.
    q.UpdateTimerEnabled = false;
    if (q.CBUpdate.checked() && !q.UpdateWindowOpen)
        ShowWebUpdate(q, nullptr);
    return true;
}

} // namespace qm
