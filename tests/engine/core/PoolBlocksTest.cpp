/*
 * Checks a source that cuts large regions into equal blocks. Take hands out a block and opens a
 * new region only when none is free, while Give returns a block for reuse.
 */
#include "engine/core/PoolBlocks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <vector>

namespace engine {
namespace {

constexpr std::size_t PerRegion = PoolBlocks::RegionBytes / PoolBlocks::BlockBytes;

// Dividing by the region size gives the same number for all addresses within one aligned region,
// so equal results mean a shared region.
std::uintptr_t RegionOf(const void* block) {
    return reinterpret_cast<std::uintptr_t>(block) / PoolBlocks::RegionBytes;
}

TEST(PoolBlocks, BlocksOfARegionShareItsHugePageAndDoNotOverlap) {
    PoolBlocks source;
    std::vector<char*> blocks;
    for (std::size_t i = 0; i < PerRegion; ++i) blocks.push_back(static_cast<char*>(source.Take()));
    EXPECT_EQ(source.RegionCount(), 1u);
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(blocks[i]) % PoolBlocks::BlockBytes, 0u) << i;
        EXPECT_EQ(RegionOf(blocks[i]), RegionOf(blocks[0])) << i;
        // Each block is filled with its own index as a byte. Were two to overlap, the later fill
        // would change the first or last byte checked below.
        std::memset(blocks[i], static_cast<int>(i), PoolBlocks::BlockBytes);
    }
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        EXPECT_EQ(blocks[i][0], static_cast<char>(i)) << i;
        EXPECT_EQ(blocks[i][PoolBlocks::BlockBytes - 1], static_cast<char>(i)) << i;
    }
    // One more than a region holds opens the next one.
    void* beyond = source.Take();
    EXPECT_EQ(source.RegionCount(), 2u);
    EXPECT_NE(RegionOf(beyond), RegionOf(blocks[0]));
}

TEST(PoolBlocks, BlocksGivenBackAreHandedOutBeforeANewRegion) {
    PoolBlocks source;
    std::vector<void*> blocks;
    for (std::size_t i = 0; i < PerRegion; ++i) blocks.push_back(source.Take());
    for (void* block : blocks) source.Give(block);
    // A set, because the blocks may come back in a different order.
    std::set<void*> again;
    for (std::size_t i = 0; i < PerRegion; ++i) again.insert(source.Take());
    EXPECT_EQ(again, std::set<void*>(blocks.begin(), blocks.end()));
    EXPECT_EQ(source.RegionCount(), 1u);
}

}  // namespace
}  // namespace engine
