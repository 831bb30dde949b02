#include "common/Memory.h"

#include <cstdint>
#include <cstdlib>
#if defined(__linux__)
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#include <vector>
#endif

namespace memory {

void heapInHugePages()
{
#if defined(__GLIBC__) && defined(MADV_HUGEPAGE)
    constexpr std::size_t kMiB = std::size_t(1) << 20;
    constexpr std::size_t kHuge = 2 * kMiB;
    constexpr std::size_t kRoom = 64 * kMiB;
    constexpr int kDefaultTopPad = 128 * 1024;
    // Blocks up to 4 MiB (a block of records read from an archive) come from the heap too, and the heap
    // keeps what is freed up to twice the room.
    mallopt(M_MMAP_THRESHOLD, int(4 * kMiB));
    mallopt(M_TRIM_THRESHOLD, int(2 * kRoom));
    // The next growth of the heap takes the whole room at once: a block that the free top of the heap
    // cannot hold makes it grow (a few tries at most, in case the allocator is not the one expected).
    mallopt(M_TOP_PAD, int(kRoom));
    char *const before = static_cast<char *>(sbrk(0));
    std::vector<void *> blocks;
    for (int i = 0; i < 4 && static_cast<char *>(sbrk(0)) == before; ++i) {
        // Written to, so that the compiler keeps the block (and its first page is all it touches).
        if (auto *block = static_cast<volatile char *>(std::malloc(kMiB))) {
            block[0] = 0;
            blocks.push_back(const_cast<char *>(block));
        }
    }
    char *const after = static_cast<char *>(sbrk(0));
    for (void *block : blocks)
        std::free(block);
    mallopt(M_TOP_PAD, kDefaultTopPad);
    if (before == reinterpret_cast<char *>(-1) || after <= before)
        return;
    // Whole huge pages of the new room only; pages already touched stay small.
    const std::uintptr_t from = (reinterpret_cast<std::uintptr_t>(before) + kHuge - 1) & ~(kHuge - 1);
    const std::uintptr_t to = reinterpret_cast<std::uintptr_t>(after) & ~(kHuge - 1);
    if (to > from)
        madvise(reinterpret_cast<void *>(from), to - from, MADV_HUGEPAGE);
#endif
}

} // namespace memory
