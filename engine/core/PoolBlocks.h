#pragma once
// The blocks the small-object pools cut their pieces from. Blocks are taken out of large regions
// that the system may back with huge pages: a big scene's objects, components and routines then
// sit in a few pages rather than thousands, and a walk over all of them (a teardown) no longer
// spends its time looking pages up. A block given back is handed out again; regions are kept while
// the source lives. Main thread only, like the pools.
#include <cstddef>
#include <vector>

namespace engine {

class PoolBlocks {
public:
    static constexpr std::size_t BlockBytes = 32 * 1024;
    static constexpr std::size_t RegionBytes = 2 * 1024 * 1024;  // one huge page
    static_assert(RegionBytes % BlockBytes == 0);

    PoolBlocks() = default;
    ~PoolBlocks();
    PoolBlocks(const PoolBlocks&) = delete;
    PoolBlocks& operator=(const PoolBlocks&) = delete;

    // BlockBytes bytes, aligned to BlockBytes (so to a cache line).
    void* Take();
    void Give(void* block) noexcept;
    std::size_t RegionCount() const { return regions.size(); }

    // What every pool takes its blocks from; never destroyed, as the pools are not.
    static PoolBlocks& Shared();

private:
    std::vector<void*> regions;
    std::vector<void*> given;  // blocks back from their pools
    char* next = nullptr;      // the newest region's blocks not yet handed out
    char* end = nullptr;
};

}  // namespace engine
