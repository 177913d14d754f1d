/*
 * Checks curve evaluation against values worked out by hand or from a known formula: between the
 * keys, outside them under clamping, looping and ping-pong, and in the degenerate cases of no key,
 * one key and keys that share a time. Each key is written as a time, a value and two slopes.
 * Results of interpolation are compared within kTolerance.
 */
#include "engine/core/Curve.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr float kTolerance = 1e-4f;

// f(t) = t^3 sampled at keys 0, 1 and 3 with its exact slopes. Hermite segments reproduce a cubic
// exactly, but only if the tangents are scaled by each segment's own length (1 and 2 here).
Curve Cubic() {
    // The slope of t^3 is 3t^2, hence 3 at key 1 and 27 at key 3. At t = 2, halfway through the
    // last segment, the Hermite terms are 0.5 + 0.75 + 13.5 - 6.75 = 8. Without the length factor
    // of 2 the slope terms would halve and the result would be 11.
    Curve curve;
    curve.keys = {{0, 0, 0, 0}, {1, 1, 3, 3}, {3, 27, 27, 27}};
    return curve;
}

TEST(Curve, HermiteSegmentsReproduceACubicAcrossUnequalSegments) {
    const Curve curve = Cubic();
    for (float t : {0.0f, 0.25f, 0.5f, 1.0f, 1.5f, 2.0f, 2.5f, 3.0f})
        EXPECT_NEAR(curve.Evaluate(t), t * t * t, kTolerance) << "t = " << t;
}

TEST(Curve, LinearAndEaseInOutShapes) {
    // The slope is 10 / 2 = 5, so half a unit past the first key gives 10 + 2.5.
    const Curve linear = Curve::Linear(1, 10, 3, 20);
    EXPECT_NEAR(linear.Evaluate(1.5f), 12.5f, kTolerance);
    EXPECT_NEAR(linear.Evaluate(2.0f), 15.0f, kTolerance);

    // Zero tangents: the smoothstep shape, symmetric about the middle and slow at both ends.
    const Curve ease = Curve::EaseInOut(0, 0, 2, 1);
    // With s as the fraction of the way, the value is 3s^2 - 2s^3. For t = 0.2, s is 0.1 and the
    // value 0.03 - 0.002 = 0.028; t = 1.8 mirrors it.
    EXPECT_NEAR(ease.Evaluate(1.0f), 0.5f, kTolerance);
    EXPECT_NEAR(ease.Evaluate(0.2f), 0.028f, kTolerance);
    EXPECT_NEAR(ease.Evaluate(1.8f), 0.972f, kTolerance);
}

TEST(Curve, EmptyIsZeroAndSingleKeyIsConstant) {
    Curve empty;
    // Looping over no keys has no length to divide by, so the answer must be a plain 0.
    empty.postWrap = WrapMode::Loop;
    EXPECT_EQ(empty.Evaluate(3.0f), 0.0f);
    EXPECT_EQ(empty.Duration(), 0.0f);

    Curve single = Curve::Constant(4.0f);
    single.preWrap = WrapMode::PingPong;
    single.postWrap = WrapMode::Loop;
    for (float t : {-5.0f, 0.0f, 7.0f}) EXPECT_EQ(single.Evaluate(t), 4.0f);
}

TEST(Curve, WrapModesMapTimeOutsideTheKeys) {
    // A line from (1, 0) to (3, 2): the value equals t - 1 inside the keys.
    struct Case {
        WrapMode mode;
        float t, expected;
    };
    // The span is 2 long. Loop takes the distance from key 1 modulo 2: time 0.5 lies at -0.5,
    // which wraps to 1.5. Ping-pong repeats every 4 and runs backwards in the second half: time
    // 3.5 is 2.5 along, reflected to 4 - 2.5 = 1.5.
    const Case cases[] = {
        {WrapMode::Clamp, -4.0f, 0.0f},    {WrapMode::Clamp, 9.0f, 2.0f},    {WrapMode::Loop, 3.5f, 0.5f},
        {WrapMode::Loop, 0.5f, 1.5f},      {WrapMode::Loop, 7.25f, 0.25f},   {WrapMode::Loop, -3.0f, 0.0f},
        {WrapMode::PingPong, 3.5f, 1.5f},  {WrapMode::PingPong, 5.5f, 0.5f}, {WrapMode::PingPong, 0.5f, 0.5f},
        {WrapMode::PingPong, -2.0f, 1.0f},
    };
    for (const Case& c : cases) {
        Curve curve = Curve::Linear(1, 0, 3, 2);
        curve.preWrap = curve.postWrap = c.mode;
        EXPECT_NEAR(curve.Evaluate(c.t), c.expected, kTolerance)
            << "mode " << static_cast<int>(c.mode) << " t = " << c.t;
    }
}

TEST(Curve, PreAndPostWrapAreIndependent) {
    Curve curve = Curve::Linear(0, 0, 1, 1);
    curve.preWrap = WrapMode::Clamp;
    curve.postWrap = WrapMode::Loop;
    // Looping would give 0.25 here, so 0 shows that the pre mode was used.
    EXPECT_NEAR(curve.Evaluate(-0.75f), 0.0f, kTolerance);
    EXPECT_NEAR(curve.Evaluate(1.75f), 0.75f, kTolerance);
}

TEST(Curve, KeysSharingATimeMakeAStep) {
    Curve curve;
    // The two keys at time 1 form a segment of no length; at exactly that time the later key's
    // value counts.
    curve.keys = {{0, 0, 0, 0}, {1, 0, 0, 0}, {1, 5, 0, 0}, {2, 5, 0, 0}};
    EXPECT_NEAR(curve.Evaluate(0.999f), 0.0f, kTolerance);
    EXPECT_NEAR(curve.Evaluate(1.0f), 5.0f, kTolerance);
    EXPECT_NEAR(curve.Evaluate(1.5f), 5.0f, kTolerance);
}

TEST(Curve, AllKeysAtOneTimeDoNotDivideByZeroWhenWrapping) {
    Curve curve;
    // The span is zero, so there is nothing to wrap into: times before 2 give the first key's
    // value, 2 and later give the last one's.
    curve.keys = {{2, 1, 0, 0}, {2, 3, 0, 0}};
    curve.preWrap = WrapMode::Loop;
    curve.postWrap = WrapMode::PingPong;
    EXPECT_EQ(curve.Evaluate(0.0f), 1.0f);
    EXPECT_EQ(curve.Evaluate(2.0f), 3.0f);
    EXPECT_EQ(curve.Evaluate(5.0f), 3.0f);
}

TEST(Curve, SortOrdersKeysAndDurationSpansThem) {
    Curve curve;
    curve.keys = {{3, 27, 27, 27}, {0, 0, 0, 0}, {1, 1, 3, 3}};
    // The keys are given as 3, 0, 1. The 8 at t = 2 comes out only if values and slopes moved
    // along with their times.
    curve.Sort();
    ASSERT_EQ(curve.keys.size(), 3u);
    EXPECT_EQ(curve.keys[0].time, 0.0f);
    EXPECT_EQ(curve.keys[2].time, 3.0f);
    EXPECT_NEAR(curve.Evaluate(2.0f), 8.0f, kTolerance);
    EXPECT_EQ(Curve::Linear(-1, 0, 4, 1).Duration(), 5.0f);
}

}  // namespace
}  // namespace engine
