#include "core/engine/outline_text.h"

#include <QtGlobal>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace qm {

namespace {

// The thread, started at the first large text and stopped when the program
// ends. A run draws few words this large, so the thread sleeps between jobs.
class OutlineThread {
public:
    ~OutlineThread()
    {
        {
            const std::lock_guard hold(m_lock);
            m_stop = true;
        }
        m_changed.notify_all();
        if (m_thread.joinable())
            m_thread.join();
    }

    void run(const std::function<void()>& paint)
    {
        const std::lock_guard caller(m_caller);
        std::unique_lock hold(m_lock);
        if (!m_thread.joinable())
            m_thread = std::thread([this] { serve(); });
        m_paint = &paint;
        m_changed.notify_all();
        m_changed.wait(hold, [&] { return m_paint == nullptr; });
    }

private:
    void serve()
    {
        std::unique_lock hold(m_lock);
        for (;;) {
            m_changed.wait(hold, [&] { return m_stop || m_paint != nullptr; });
            if (m_stop)
                return;
            (*m_paint)();
            m_paint = nullptr;
            m_changed.notify_all();
        }
    }

    std::mutex m_caller; // held for the whole of a job by its caller
    std::mutex m_lock;   // guards the job and the stop
    std::condition_variable m_changed;
    std::thread m_thread;
    const std::function<void()>* m_paint = nullptr; // the job, until it is done
    bool m_stop = false;
};

// Qt's own limit: glyphs below this size are drawn from the glyph cache, and
// glyphs of this size are still loaded hinted.
int largestCachedGlyph()
{
    static const int size = [] {
        const int set = qEnvironmentVariableIntValue("QT_MAX_CACHED_GLYPH_SIZE");
        return set > 0 ? set : 64;
    }();
    return size;
}

} // namespace

bool DrawnAsOutlines(int pixelSize)
{
    return pixelSize > largestCachedGlyph();
}

void PaintText(int pixelSize, const std::function<void()>& paint)
{
    if (!DrawnAsOutlines(pixelSize)) {
        paint();
        return;
    }
    static OutlineThread thread;
    thread.run(paint);
}

} // namespace qm
