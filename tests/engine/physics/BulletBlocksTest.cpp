#include "engine/physics/BulletBlocks.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include <LinearMath/btAlignedAllocator.h>

namespace {

TEST(BulletBlocks, AreInstalledBeforeMain) {
    EXPECT_TRUE(engine::BulletBlocksRecycled());
}

TEST(BulletBlocks, GiveAFreedBlockAgainForTheNextOfItsSize) {
    void* first = btAlignedAlloc(100, 16);
    ASSERT_NE(first, nullptr);
    btAlignedFree(first);
    void* second = btAlignedAlloc(110, 16);  // the same size class
    EXPECT_EQ(second, first);
    btAlignedFree(second);
}

// Blocks of one size made one after another lie side by side, as a room's objects are made.
TEST(BulletBlocks, LieSideBySideInTheOrderMade) {
    constexpr std::size_t size = 1000;  // a size Bullet itself never asks for here
    void* blocks[4];
    for (void*& block : blocks) block = btAlignedAlloc(size, 16);
    const auto at = [&](int i) { return reinterpret_cast<std::uintptr_t>(blocks[i]); };
    for (int i = 1; i < 4; ++i) {
        EXPECT_GE(at(i) - at(i - 1), size);
        EXPECT_LT(at(i) - at(i - 1), size + 64);
    }
    for (void* block : blocks) btAlignedFree(block);
}

// While blocks are taken in order, a freed block waits and the new ones follow each other; after,
// the freed one is the next given out.
TEST(BulletBlocks, InOrderPassFreedBlocksBy) {
    constexpr std::size_t size = 900;  // a size Bullet itself never asks for here
    void* freed = btAlignedAlloc(size, 16);
    btAlignedFree(freed);
    void* first = nullptr;
    void* second = nullptr;
    {
        const engine::BulletBlocksInOrder inOrder;
        first = btAlignedAlloc(size, 16);
        second = btAlignedAlloc(size, 16);
    }
    EXPECT_NE(first, freed);
    const std::uintptr_t apart =
        reinterpret_cast<std::uintptr_t>(second) - reinterpret_cast<std::uintptr_t>(first);
    EXPECT_GE(apart, size);
    EXPECT_LT(apart, size + 64);
    void* after = btAlignedAlloc(size, 16);
    EXPECT_EQ(after, freed);
    for (void* block : {first, second, after}) btAlignedFree(block);
}

struct BlockCase {
    std::size_t size;
    int alignment;
};

class BulletBlockSizes : public ::testing::TestWithParam<BlockCase> {};

// Every size, pooled or too big for the lists, comes whole and at Bullet's alignment, and goes back
// again (the sanitizers see any overrun or a block freed the wrong way).
TEST_P(BulletBlockSizes, ComeWholeAndAligned) {
    const BlockCase c = GetParam();
    for (int round = 0; round < 3; ++round) {
        void* block = btAlignedAlloc(c.size, c.alignment);
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block) % static_cast<std::uintptr_t>(c.alignment), 0u);
        std::memset(block, 0xAB, c.size);
        btAlignedFree(block);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, BulletBlockSizes,
                         ::testing::Values(BlockCase{1, 16}, BlockCase{16, 16}, BlockCase{17, 16},
                                           BlockCase{4096, 16}, BlockCase{65000, 16}, BlockCase{70000, 16},
                                           BlockCase{1 << 20, 16}, BlockCase{100, 64}));

}  // namespace
