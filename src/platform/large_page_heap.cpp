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
    constexpr int kCollapse = 25; // MADV_COLLAPSE, which glibc's headers name from 2.37 on
    if (mallopt(M_TOP_PAD, kHeapStep) == 0 || mallopt(M_MMAP_THRESHOLD, kOwnMappingFrom) == 0)
        return;
    const auto end = [] { return reinterpret_cast<std::uintptr_t>(sbrk(0)); };
    // The heap's next step starts on a large page: the break is moved up to
    // one first. malloc takes memory another caller moved the break over as
    // not its own, and starts its next step where the break then is.
    const std::uintptr_t start = end();
    if (start == ~std::uintptr_t{0})
        return;
    const std::uintptr_t gap = ((start + kLargePage - 1) & ~(kLargePage - 1)) - start;
    if (gap != 0 && sbrk(static_cast<intptr_t>(gap)) == reinterpret_cast<void*>(-1))
        return;
    // A block larger than what is left of the heap makes it grow by a step now;
    // `volatile` keeps the compiler from leaving out the pair.
    const std::uintptr_t before = end();
    void* volatile grow = std::malloc(std::size_t{1} << 20);
    std::free(grow);
    const std::uintptr_t after = end();
    // Only whole large pages inside the new part can be huge; where the heap
    // is no break-grown area (valgrind, another allocator) the two ends meet.
    const std::uintptr_t from = (before + kLargePage - 1) & ~(kLargePage - 1);
    const std::uintptr_t to = after & ~(kLargePage - 1);
    if (to <= from)
        return;
    madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
    // The step's own bookkeeping has already touched the first large page in
    // small pages, which would stay small: it is made one large page now
    // (Linux 6.1 and later; elsewhere it stays as it is).
    madvise(reinterpret_cast<void*>(from), kLargePage, kCollapse);
#endif
}

} // namespace qm
