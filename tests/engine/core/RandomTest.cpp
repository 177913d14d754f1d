/*
 * Checks the seeded random number stream: its exact sequence, how it repeats, and the limits of
 * its integer and float ranges. The streams start from fixed seeds, so the statistical checks give
 * the same result on each run. The last test ties the global Random to a separate stream with the
 * same seed.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

namespace engine {
namespace {

TEST(RandomStream, MatchesThePublishedPcg32Sequence) {
    // The reference generator's demo output for initial state 42, sequence 54: if this holds, a seed
    // gives the same numbers on every compiler and platform.
    RandomStream stream(42);
    const std::vector<uint32_t> expected = {0xa15c02b7, 0x7b47f409, 0xba1d3330,
                                            0x83d2f293, 0xbfa4784b, 0xcbed606e};
    for (uint32_t value : expected) EXPECT_EQ(stream.NextUInt(), value);
}

TEST(RandomStream, RepeatsItsSequenceWhenSeededAgain) {
    RandomStream stream(7);
    std::vector<uint32_t> first;
    for (int i = 0; i < 20; ++i) first.push_back(stream.NextUInt());
    stream.Seed(7);
    for (uint32_t value : first) EXPECT_EQ(stream.NextUInt(), value);
}

TEST(RandomStream, DifferentSeedsGiveDifferentSequences) {
    RandomStream a(1), b(2);
    int same = 0;
    // The comparison is evaluated first and adds 0 or 1. One chance match in twenty is tolerated.
    for (int i = 0; i < 20; ++i) same += a.NextUInt() == b.NextUInt();
    EXPECT_LT(same, 2);
}

TEST(RandomStream, UnseededStartsFromTheDefaultSeed) {
    RandomStream unseeded, seeded(RandomStream::kDefaultSeed);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(unseeded.NextUInt(), seeded.NextUInt());
}

TEST(RandomStream, IntegerRangeExcludesTheMaximumAndReachesEveryValue) {
    struct Case {
        int min, maxExclusive;
    };
    // The maximum is excluded, so {-100, -95} allows the five values -100 to -96, and {0, 1} only
    // 0.
    for (const Case c : {Case{0, 1}, Case{0, 2}, Case{-3, 4}, Case{10, 17}, Case{-100, -95}}) {
        RandomStream stream(99);
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i) {
            const int value = stream.Range(c.min, c.maxExclusive);
            ASSERT_GE(value, c.min);
            ASSERT_LT(value, c.maxExclusive);
            seen.insert(value);
        }
        // With at most seven possible values, 2000 draws are ample to meet each one, so the count
        // of distinct values must equal the width.
        EXPECT_EQ(static_cast<int>(seen.size()), c.maxExclusive - c.min) << c.min << ".." << c.maxExclusive;
    }
}

TEST(RandomStream, IntegerRangeIsRoughlyUniform) {
    RandomStream stream(3);
    int counts[6] = {};
    for (int i = 0; i < 60000; ++i) ++counts[stream.Range(0, 6)];
    // 60000 draws over six values average 10000 each; the tolerance is 5 percent of that.
    for (int count : counts) EXPECT_NEAR(count, 10000, 500);
}

TEST(RandomStream, EmptyOrInvertedIntegerRangeGivesTheMinimum) {
    RandomStream stream;
    EXPECT_EQ(stream.Range(5, 5), 5);
    EXPECT_EQ(stream.Range(5, -2), 5);
    // The extreme inverted case: the difference of these bounds does not fit an int, so the range
    // has to be recognised as empty without computing it that way.
    EXPECT_EQ(stream.Range(INT_MAX, INT_MIN), INT_MAX);
}

TEST(RandomStream, WidestIntegerRangeStaysInsideIt) {
    RandomStream stream(11);
    bool negative = false, positive = false;
    for (int i = 0; i < 100; ++i) {
        // The width is 4294967295, too large for int but not for 32 unsigned bits. Seeing both
        // signs shows that the result is not confined to one half.
        const int value = stream.Range(INT_MIN, INT_MAX);
        EXPECT_LT(value, INT_MAX);
        negative |= value < 0;
        positive |= value > 0;
    }
    EXPECT_TRUE(negative && positive);
}

TEST(RandomStream, FloatRangeAndValueStayInsideTheirBounds) {
    RandomStream stream(5);
    float lowest = 1.0f, highest = 0.0f;
    for (int i = 0; i < 10000; ++i) {
        const float value = stream.Value();
        ASSERT_GE(value, 0.0f);
        // Unlike the integer range, the float checks accept the upper bound itself.
        ASSERT_LE(value, 1.0f);
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
        const float ranged = stream.Range(-2.5f, 4.0f);
        ASSERT_GE(ranged, -2.5f);
        ASSERT_LE(ranged, 4.0f);
    }
    EXPECT_LT(lowest, 0.01f);
    EXPECT_GT(highest, 0.99f);
    EXPECT_EQ(stream.Range(3.0f, 3.0f), 3.0f);
}

TEST(Random, GlobalStreamFollowsItsSeed) {
    Random::Seed(1234);
    RandomStream reference(1234);
    // Both streams must make the same calls in the same order, since each draw moves them on; an
    // extra draw on one side would break the comparisons that follow.
    EXPECT_EQ(Random::Range(0, 1000), reference.Range(0, 1000));
    EXPECT_EQ(Random::Range(-1.0f, 1.0f), reference.Range(-1.0f, 1.0f));
    EXPECT_EQ(Random::Value(), reference.Value());
}

}  // namespace
}  // namespace engine
