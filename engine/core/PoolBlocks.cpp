#include "engine/core/PoolBlocks.h"

#include <new>

#include "engine/core/LargePages.h"

namespace engine {

namespace {
constexpr std::align_val_t RegionAlignment{PoolBlocks::RegionBytes};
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
        AskForLargePages(region, RegionBytes);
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
