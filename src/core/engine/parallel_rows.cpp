#include "core/engine/parallel_rows.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace qm {

namespace {

// Below this much work (rows times the units per row) handing rows to the
// helper costs more than it saves: waking a thread takes some microseconds.
constexpr long long kSplitFrom = 60000;
// Rows per block: small enough that both threads finish at about the same
// time when some rows end early, large enough to keep the hand-over cheap.
constexpr int kBlockRows = 8;

// How long the helper keeps looking for the next job before it sleeps. The
// search hands over thousands of jobs a second, and waking a sleeping thread
// takes longer than many of them last.
constexpr auto kSpinTime = std::chrono::microseconds(300);

// The helper thread, started at the first job large enough to share and
// stopped when the program ends. A job is announced by a new job number;
// the helper looks for it busily for a moment after each job, then sleeps.
class RowHelper {
public:
    ~RowHelper()
    {
        {
            const std::lock_guard hold(m_lock);
            m_stop.store(true);
        }
        m_wake.notify_one();
        if (m_thread.joinable())
            m_thread.join();
    }

    // False when the helper is already working for another caller.
    bool run(int rows, const std::function<void(int, int)>& work)
    {
        std::unique_lock busy(m_busy, std::try_to_lock);
        if (!busy.owns_lock())
            return false;
        {
            const std::lock_guard hold(m_lock);
            if (!m_thread.joinable())
                m_thread = std::thread([this] { serve(); });
            m_work = &work;
            m_rows = rows;
            m_next.store(0, std::memory_order_relaxed);
            m_helperDone.store(false, std::memory_order_relaxed);
            m_job.fetch_add(1, std::memory_order_release);
        }
        m_wake.notify_one();
        takeBlocks(work, rows);
        // The helper is at most one block behind.
        while (!m_helperDone.load(std::memory_order_acquire))
            std::this_thread::yield();
        return true;
    }

private:
    void takeBlocks(const std::function<void(int, int)>& work, int rows)
    {
        for (;;) {
            const int first = m_next.fetch_add(kBlockRows, std::memory_order_relaxed);
            if (first >= rows)
                return;
            work(first, std::min(rows, first + kBlockRows) - 1);
        }
    }

    void serve()
    {
        unsigned long long seen = 0;
        for (;;) {
            const auto until = std::chrono::steady_clock::now() + kSpinTime;
            while (m_job.load(std::memory_order_acquire) == seen && !m_stop.load() &&
                   std::chrono::steady_clock::now() < until)
                std::this_thread::yield();
            std::unique_lock hold(m_lock);
            m_wake.wait(hold, [&] { return m_stop.load() || m_job.load() != seen; });
            if (m_stop.load())
                return;
            seen = m_job.load();
            const std::function<void(int, int)>* work = m_work;
            const int rows = m_rows;
            hold.unlock();
            takeBlocks(*work, rows);
            m_helperDone.store(true, std::memory_order_release);
        }
    }

    std::mutex m_busy; // held by the caller of a shared job
    std::mutex m_lock; // guards the job's description and the sleep
    std::condition_variable m_wake;
    std::thread m_thread;
    const std::function<void(int, int)>* m_work = nullptr;
    int m_rows = 0;
    std::atomic<unsigned long long> m_job{0};
    std::atomic<bool> m_helperDone{true};
    std::atomic<bool> m_stop{false};
    std::atomic<int> m_next{0};
};

bool worthSharing(int rows, long long weight)
{
    static const bool severalCores = std::thread::hardware_concurrency() > 1;
    return severalCores && rows >= 2 * kBlockRows && static_cast<long long>(rows) * weight >= kSplitFrom;
}

} // namespace

void ForRowBlocks(int rows, long long weight, const std::function<void(int first, int last)>& work)
{
    if (rows <= 0)
        return;
    if (worthSharing(rows, weight)) {
        static RowHelper helper;
        if (helper.run(rows, work))
            return;
    }
    work(0, rows - 1);
}

} // namespace qm
