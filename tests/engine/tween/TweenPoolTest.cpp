#include "engine/tween/TweenPool.h"

#include <gtest/gtest.h>

namespace {

using engine::detail::SequenceItem;
using engine::detail::TweenEntry;
using engine::detail::TweenKind;
using engine::detail::TweenPool;

TweenEntry& SequenceOfThreeSteps(TweenPool& pool) {
    TweenEntry& seq = pool.Create(TweenKind::Sequence);
    for (int i = 0; i < 3; ++i) seq.items.push_back(SequenceItem{});
    return seq;
}

// A freed sequence's slot keeps its steps' room, and the next sequence is given that slot rather
// than a fresh one (a plain tween is not), so that adding its steps allocates nothing.
TEST(TweenPool, GivesANewSequenceTheSlotOfAFinishedOne) {
    TweenPool pool;
    TweenEntry& first = SequenceOfThreeSteps(pool);
    const uint32_t slot = first.index;
    const std::size_t room = first.items.capacity();
    pool.Kill(first);
    pool.Collect();

    TweenEntry& plain = pool.Create(TweenKind::Position);
    EXPECT_NE(plain.index, slot) << "a plain tween left the room for a sequence";
    TweenEntry& next = pool.Create(TweenKind::Sequence);
    EXPECT_EQ(next.index, slot);
    EXPECT_TRUE(next.items.empty()) << "no steps left from the last sequence";
    EXPECT_EQ(next.items.capacity(), room);
    EXPECT_EQ(next.duration, 0.0f);
    EXPECT_NE(pool.Find(next.Id()), nullptr);
}

// With the plain slots used up, a plain tween may take a sequence's slot before a new block is made.
TEST(TweenPool, TakesASequencesSlotForAPlainTweenBeforeGrowing) {
    TweenPool pool;
    std::vector<TweenEntry*> plain;
    for (uint32_t i = 0; i + 1 < TweenPool::BlockSize; ++i) plain.push_back(&pool.Create(TweenKind::Position));
    TweenEntry& seq = SequenceOfThreeSteps(pool);
    const uint32_t slot = seq.index;
    pool.Kill(seq);
    pool.Collect();
    TweenEntry& last = pool.Create(TweenKind::Position);
    EXPECT_EQ(last.index, slot);
    EXPECT_LT(last.index, TweenPool::BlockSize) << "no second block";
}

}  // namespace
