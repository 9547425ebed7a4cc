#pragma once

// Two pieces of work at once: one on a second thread, one on the calling
// thread, for work that splits in two independent halves.

#include <exception>
#include <thread>

namespace qm {

// Runs `onHelper` on a new thread while `here` runs on this one; returns when
// both are done. What either throws is thrown here, once both have ended.
template <typename OnHelper, typename Here> void RunInTwo(OnHelper&& onHelper, Here&& here)
{
    std::exception_ptr failure;
    std::thread helper([&] {
        try {
            onHelper();
        } catch (...) {
            failure = std::current_exception();
        }
    });
    try {
        here();
    } catch (...) {
        helper.join();
        throw;
    }
    helper.join();
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace qm
