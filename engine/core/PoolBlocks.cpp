#include "engine/core/PoolBlocks.h"

#include <new>

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <sys/mman.h>
#endif

namespace engine {

namespace {
constexpr std::align_val_t RegionAlignment{PoolBlocks::RegionBytes};

void AskForHugePages(void* region) {
#if defined(__linux__) && !defined(__EMSCRIPTEN__) && defined(MADV_HUGEPAGE)
    // Only a wish: where huge pages are off or scarce the region keeps ordinary ones.
    madvise(region, PoolBlocks::RegionBytes, MADV_HUGEPAGE);
#else
    (void)region;
#endif
}
}  // namespace

PoolBlocks::~PoolBlocks() {
    for (void* region : regions) ::operator delete(region, RegionAlignment);
}

void* PoolBlocks::Take() {
    if (!given.empty()) {
        void* block = given.back();
        given.pop_back();
        return block;
    }
    if (next == end) {
        // Room in both lists first, so that a failed push can lose neither the region nor, later,
        // a block given back.
        regions.reserve(regions.size() + 1);
        given.reserve((regions.size() + 1) * (RegionBytes / BlockBytes));
        void* region = ::operator new(RegionBytes, RegionAlignment);
        AskForHugePages(region);
        regions.push_back(region);
        next = static_cast<char*>(region);
        end = next + RegionBytes;
    }
    void* block = next;
    next += BlockBytes;
    return block;
}

void PoolBlocks::Give(void* block) noexcept {
    if (block) given.push_back(block);  // room was made when its region was taken
}

PoolBlocks& PoolBlocks::Shared() {
    static PoolBlocks* blocks = new PoolBlocks;
    return *blocks;
}

}  // namespace engine
