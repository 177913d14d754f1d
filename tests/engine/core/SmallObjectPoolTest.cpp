/*
 * Checks how the small object pool rounds sizes, aligns pieces, reuses released ones and grows by
 * blocks. Most tests take pieces straight from a pool and compare addresses or block counts; the
 * last goes through the free functions that also serve sizes beyond the pool. Release is told the
 * size again, and that size must fall in the class the piece was allocated from.
 */
#include "engine/core/SmallObjectPool.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <set>
#include <vector>

namespace engine {
namespace {

TEST(SmallObjectPool, PiecesOfOneSizeFollowEachOtherAndDoNotOverlap) {
    SmallObjectPool pool;
    std::vector<char*> pieces;
    for (int i = 0; i < 100; ++i) pieces.push_back(static_cast<char*>(pool.Allocate(40)));
    // 40 bytes round up to the next multiple of 16, which is 48.
    for (std::size_t i = 1; i < pieces.size(); ++i) EXPECT_EQ(pieces[i] - pieces[i - 1], 48) << i;
    for (char* p : pieces) EXPECT_EQ(reinterpret_cast<std::uintptr_t>(p) % alignof(std::max_align_t), 0u);
    // Each piece holds its own bytes.
    for (std::size_t i = 0; i < pieces.size(); ++i) std::memset(pieces[i], static_cast<int>(i), 40);
    for (std::size_t i = 0; i < pieces.size(); ++i) EXPECT_EQ(pieces[i][39], static_cast<char>(i));
    EXPECT_EQ(pool.BlockCount(), 1u);
}

TEST(SmallObjectPool, PiecesLargerThanACacheLineStartOnOne) {
    SmallObjectPool pool;
    for (std::size_t size : {std::size_t{65}, std::size_t{104}, std::size_t{296}, std::size_t{512}}) {
        char* first = static_cast<char*>(pool.Allocate(size));
        char* second = static_cast<char*>(pool.Allocate(size));
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(first) % SmallObjectPool::Line, 0u) << size;
        // Sizes above 64 round up to whole lines: 65 and 104 give 128, 296 gives 320, and 512
        // stays 512.
        EXPECT_EQ(static_cast<std::size_t>(second - first), (size + 63) / 64 * 64) << size;
    }
}

TEST(SmallObjectPool, AReleasedPieceIsReusedForItsSizeClassOnly) {
    SmallObjectPool pool;
    void* small = pool.Allocate(24);
    void* other = pool.Allocate(100);
    pool.Release(small, 24);
    // The pool must hand out a fresh piece here: 100 bytes take 128, while the released piece has
    // only 32.
    EXPECT_NE(pool.Allocate(100), small) << "another size class";
    EXPECT_EQ(pool.Allocate(32), small) << "24 and 32 bytes share a class";
    pool.Release(other, 100);
    // 97 and 100 both round up to 128, so the piece just released fits.
    EXPECT_EQ(pool.Allocate(97), other);
}

TEST(SmallObjectPool, TakesNewBlocksAsItGrowsAndReusesThemAfterAMassRelease) {
    SmallObjectPool pool;
    constexpr std::size_t Size = SmallObjectPool::MaxSize;
    const std::size_t perBlock = SmallObjectPool::BlockBytes / Size;
    std::vector<void*> pieces;
    // Fills three blocks exactly, and the one extra piece forces a fourth.
    for (std::size_t i = 0; i < perBlock * 3 + 1; ++i) pieces.push_back(pool.Allocate(Size));
    EXPECT_EQ(pool.BlockCount(), 4u);
    EXPECT_EQ(std::set<void*>(pieces.begin(), pieces.end()).size(), pieces.size());
    for (void* p : pieces) pool.Release(p, Size);
    for (std::size_t i = 0; i < pieces.size(); ++i) pool.Allocate(Size);
    EXPECT_EQ(pool.BlockCount(), 4u) << "released pieces serve the next ones";
}

TEST(SmallObjectPool, PoolAllocateServesAnySize) {
    // Beyond the pool's sizes the heap serves; both come back through PoolRelease.
    for (std::size_t size :
         {std::size_t{0}, std::size_t{1}, std::size_t{512}, std::size_t{513}, std::size_t{4096}}) {
        // Size 0 must also yield a non-null pointer.
        void* p = PoolAllocate(SmallObjectPool::Kind::Components, size);
        ASSERT_NE(p, nullptr) << size;
        // Writes the full requested size, so a piece that is too short can show up as memory
        // damage.
        if (size > 0) std::memset(p, 0xab, size);
        PoolRelease(SmallObjectPool::Kind::Components, p, size);
    }
    // Releasing null is allowed, whatever size comes with it.
    PoolRelease(SmallObjectPool::Kind::Components, nullptr, 16);
}

}  // namespace
}  // namespace engine
