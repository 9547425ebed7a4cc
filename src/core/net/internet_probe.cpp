#include "core/net/internet_probe.h"

#include "core/state/quillmark.h"
#include "platform/http_client.h"

#include <chrono>
#include <thread>

namespace qm {

namespace {

// A probe needs an answer, not a page: a small cap keeps a large page cheap.
constexpr qint64 kProbeMaxBytes = 1024 * 1024;

// Whether the probe's answer says the internet is there. A body larger than
// the cap came all the same, so it counts as an answer.
bool answered(const HttpResponse& response)
{
    return (response.completed && !response.body.isEmpty()) || response.refusal == HttpResponse::Refusal::TooLarge;
}

} // namespace

void TInetThr::Start(std::shared_ptr<InternetProbeState> state, const QString& url, int timeoutMs)
{
    {
        std::lock_guard lock(state->mutex);
        ++state->probesRunning;
    }
    ++state->probesStarted;
    std::thread([state = std::move(state), url, timeoutMs] {
        HttpGetOptions options;
        options.connectTimeoutMs = timeoutMs;
        options.totalTimeoutMs = timeoutMs;
        options.maxBodyBytes = kProbeMaxBytes;
        state->InternetAvailable = answered(httpGetFollowingRedirects(url, options));
        std::lock_guard lock(state->mutex);
        --state->probesRunning;
        state->probeEnded.notify_all();
    }).detach();
}

void StartInternetProbe(Quillmark& q)
{
    TInetThr::Start(q.Internet, q.ProbePageUrl, q.ProbeTimeoutMs);
}

bool InternetAvailable(const Quillmark& q)
{
    return q.Internet->InternetAvailable;
}

bool WaitForInternetProbes(const Quillmark& q, int timeoutMs)
{
    InternetProbeState& state = *q.Internet;
    std::unique_lock lock(state.mutex);
    return state.probeEnded.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                                     [&state] { return state.probesRunning == 0; });
}

} // namespace qm
