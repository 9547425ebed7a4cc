#pragma once

// The internet probe: whether the internet answers at all, asked in the
// background so that the window never waits for it. Its only result is the flag
// InternetAvailable, which the web update reads.

#include "core/net/net_state.h"

#include <QString>

#include <memory>

namespace qm {

class Quillmark;

// One probe on a thread of its own: it reads `url` following redirects within
// `timeoutMs`, sets InternetAvailable to whether a non-empty body came back
// (any status: a server that answers is on the internet), and ends by itself;
// nothing waits for it. Several may run at once; each writes its own result.
class TInetThr {
public:
    static void Start(std::shared_ptr<InternetProbeState> state, const QString& url, int timeoutMs);
};

// Starts a probe of the probe page (setting "ProbePage").
void StartInternetProbe(Quillmark& q);

// The probes' result so far: false until a probe has found an answer.
bool InternetAvailable(const Quillmark& q);

// Waits until no probe runs or `timeoutMs` has passed; true when none runs.
// For the end of a run and for tests: the window never waits for a probe.
bool WaitForInternetProbes(const Quillmark& q, int timeoutMs);

} // namespace qm
