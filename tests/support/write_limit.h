#pragma once

#include <sys/resource.h>

#include <csignal>

namespace qm::test {

// Lets every write beyond `bytes` of one file fail (EFBIG), as a full disk
// would, for the lifetime of the object: the file size limit of the process
// (RLIMIT_FSIZE) binds the superuser too, so the failure is real also when the
// tests run as root. The signal a write past the limit raises is ignored
// meanwhile, so the write returns the error instead of ending the program.
class WriteLimit {
public:
    explicit WriteLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_saved;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~WriteLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_handler);
    }
    WriteLimit(const WriteLimit&) = delete;
    WriteLimit& operator=(const WriteLimit&) = delete;

private:
    rlimit m_saved{};
    void (*m_handler)(int) = nullptr;
};

} // namespace qm::test
