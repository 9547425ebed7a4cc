#include "core/shell/update_timer.h"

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
    // Here the web update would start when " Check for update at start"
    // (CBUpdate) is ticked and its dialog is not open; there is no web update,
    // so the timer only stops.
    q.UpdateTimerEnabled = false;
    return true;
}

} // namespace qm
