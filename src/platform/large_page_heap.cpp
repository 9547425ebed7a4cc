#include "platform/large_page_heap.h"

#include <cstdint>
#include <cstdlib>

#if defined(__GLIBC__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace qm {

void UseLargePagesForHeap()
{
#if defined(__GLIBC__) && defined(MADV_HUGEPAGE)
    constexpr int kHeapStep = 64 << 20;
    constexpr int kOwnMappingFrom = 32 << 20;
    constexpr std::uintptr_t kLargePage = 2u << 20;
    if (mallopt(M_TOP_PAD, kHeapStep) == 0 || mallopt(M_MMAP_THRESHOLD, kOwnMappingFrom) == 0)
        return;
    // A block larger than what is left of the heap makes it grow by a step now;
    // `volatile` keeps the compiler from leaving out the pair.
    const auto end = [] { return reinterpret_cast<std::uintptr_t>(sbrk(0)); };
    const std::uintptr_t before = end();
    void* volatile grow = std::malloc(std::size_t{1} << 20);
    std::free(grow);
    const std::uintptr_t after = end();
    // Only whole large pages inside the new part can be huge; where the heap
    // is no break-grown area (valgrind, another allocator) the two ends meet.
    const std::uintptr_t from = (before + kLargePage - 1) & ~(kLargePage - 1);
    const std::uintptr_t to = after & ~(kLargePage - 1);
    if (before != ~std::uintptr_t{0} && to > from)
        madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
#endif
}

} // namespace qm
