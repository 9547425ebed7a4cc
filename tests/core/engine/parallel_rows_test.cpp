#include "core/engine/parallel_rows.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace qm {
namespace {

// Every row is worked exactly once, whether the job is small (one thread) or
// large (shared), and rows of jobs that follow each other are not mixed up.
TEST(ForRowBlocks, WorksEveryRowOnce)
{
    struct Case {
        int rows;
        long long weight;
    };
    for (const Case c : {Case{0, 1000}, Case{1, 1}, Case{17, 1}, Case{5000, 1}, Case{5000, 100}, Case{37, 100000}}) {
        SCOPED_TRACE(testing::Message() << c.rows << " rows of weight " << c.weight);
        for (int job = 0; job < 50; ++job) {
            std::vector<std::atomic<int>> visits(static_cast<size_t>(c.rows));
            std::atomic<bool> outside{false};
            ForRowBlocks(c.rows, c.weight, [&](int first, int last) {
                if (first < 0 || last >= c.rows || first > last)
                    outside = true;
                for (int r = std::max(first, 0); r <= std::min(last, c.rows - 1); ++r)
                    visits[static_cast<size_t>(r)].fetch_add(1);
            });
            EXPECT_FALSE(outside);
            for (int r = 0; r < c.rows; ++r)
                ASSERT_EQ(visits[static_cast<size_t>(r)].load(), 1) << "row " << r << ", job " << job;
        }
    }
}

// A large job is shared with a second thread where the machine has one.
TEST(ForRowBlocks, SharesALargeJobWithASecondThread)
{
    if (std::thread::hardware_concurrency() < 2)
        GTEST_SKIP() << "one core";
    std::set<std::thread::id> threads;
    std::mutex lock;
    for (int job = 0; job < 20 && threads.size() < 2; ++job)
        ForRowBlocks(4000, 100, [&](int, int) {
            // Long enough for the helper to wake and take blocks.
            std::this_thread::sleep_for(std::chrono::microseconds(50));
            const std::lock_guard hold(lock);
            threads.insert(std::this_thread::get_id());
        });
    EXPECT_EQ(threads.size(), 2u);
}

// Calls from two threads at once each get every row of their own job.
TEST(ForRowBlocks, CallersAtOnceKeepTheirOwnRows)
{
    auto caller = [](int rows, std::atomic<int>* wrong) {
        for (int job = 0; job < 200; ++job) {
            std::vector<std::atomic<int>> visits(static_cast<size_t>(rows));
            ForRowBlocks(rows, 1000, [&](int first, int last) {
                for (int r = first; r <= last; ++r)
                    visits[static_cast<size_t>(r)].fetch_add(1);
            });
            for (const auto& v : visits)
                if (v.load() != 1)
                    ++*wrong;
        }
    };
    std::atomic<int> wrong{0};
    std::thread other(caller, 300, &wrong);
    caller(700, &wrong);
    other.join();
    EXPECT_EQ(wrong.load(), 0);
}

} // namespace
} // namespace qm
