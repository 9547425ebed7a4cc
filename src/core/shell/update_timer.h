#pragma once

#include <QDateTime>

#include <cstdint>

namespace qm {

class Quillmark;

// What one tick of the update timer does.
enum class UpdateTimerAction {
    Wait,         // too early: fewer than 4 seconds since start-up ended
    CheckAndStop, // run the update check (when wanted), then stop for good
    Stopped,      // the timer is off: nothing
};

// The rule of the update timer, which ticks once a second from the first
// activation: nothing while fewer than 4000 ms have passed since the start time
// (or while the timer is off), then one check and never again.
UpdateTimerAction UpdateTimerRule(bool timerEnabled, std::int64_t msSinceStart);

// The update timer's handler: applies the rule to the program state at `now`.
// Its one check disables the timer for good and then starts the web update
// when " Check for update at start" (CBUpdate) is ticked and the web update
// window is not open. True when this tick was the timer's last one.
bool UpdateTimerTick(Quillmark& q, const QDateTime& now);

} // namespace qm
