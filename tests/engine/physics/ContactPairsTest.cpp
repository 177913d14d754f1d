/*
 * Runs ContactPairs by itself, without a physics world, and writes down which pairs it reports as
 * new or gone. A step is BeginStep, an Add for each touching pair, then FinishStep, which compares
 * with the step before; Forget drops a slot's pairs between steps.
 */
#include "engine/physics/ContactPairs.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace engine {
namespace {

class PairSteps : public ::testing::Test {
protected:
    ContactPairs pairs;
    std::vector<std::string> events;

    void Step(std::initializer_list<std::tuple<uint32_t, uint32_t, PairKind>> touching) {
        pairs.BeginStep();
        for (auto [a, b, kind] : touching) pairs.Add(a, b, kind, nullptr);
        pairs.FinishStep([&](const TouchingPair& p) { events.push_back("+" + Name(p)); },
                         [&](const TouchingPair& p) { events.push_back("-" + Name(p)); });
    }
    static std::string Name(const TouchingPair& p) {
        return std::to_string(p.SlotA()) + std::to_string(p.SlotB()) +
               (p.kind == PairKind::Trigger ? "t" : "c");
    }
};

constexpr PairKind T = PairKind::Trigger;
constexpr PairKind C = PairKind::Collision;

TEST_F(PairSteps, NewPairsEnterGonePairsLeaveAndLastingPairsAreQuiet) {
    Step({{2, 1, T}, {0, 3, C}});
    Step({{1, 2, T}, {3, 4, T}, {1, 2, T}});  // order and repeats do not matter
    Step({{3, 4, C}});
    // Pair 3-4 turns from trigger to collision in the third step. The kind is part of what tells
    // pairs apart, so it leaves as t and enters as c.
    EXPECT_EQ(events, (std::vector<std::string>{"+03c", "+12t", "-03c", "+34t", "-12t", "-34t", "+34c"}));
    EXPECT_EQ(pairs.Count(), 1u);
}

TEST_F(PairSteps, ForgettingASlotLeavesEachOfItsPairsOnce) {
    Step({{0, 1, T}, {1, 2, T}, {2, 3, T}});
    events.clear();
    pairs.Forget(1, [&](const TouchingPair& p) { events.push_back("-" + Name(p)); });
    EXPECT_EQ(events, (std::vector<std::string>{"-01t", "-12t"}));
    // The forgotten pairs must not leave a second time, and 2-3 must still be known.
    Step({{2, 3, T}});
    EXPECT_EQ(events.size(), 2u);
}

}  // namespace
}  // namespace engine
