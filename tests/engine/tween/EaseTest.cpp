/*
 * Checks the easing curves, which map a tween's progress from 0 to 1 onto the share of the change
 * made so far. Properties common to the curves are tested over the whole list: exact ends,
 * progress held to the range, no jump near the ends. Fixed values, symmetry and overshoot then
 * tell the individual formulas apart.
 */
#include "engine/tween/Ease.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace engine {
namespace {

// Written out by hand; a curve missing here escapes the tests of the ends.
constexpr Ease AllEases[] = {
    Ease::Linear,     Ease::InQuad,       Ease::OutQuad,   Ease::InOutQuad, Ease::InCubic,
    Ease::OutCubic,   Ease::InOutCubic,   Ease::InQuart,   Ease::OutQuart,  Ease::InOutQuart,
    Ease::InSine,     Ease::OutSine,      Ease::InOutSine, Ease::InExpo,    Ease::OutExpo,
    Ease::InOutExpo,  Ease::InBack,       Ease::OutBack,   Ease::InOutBack, Ease::InElastic,
    Ease::OutElastic, Ease::InOutElastic, Ease::InBounce,  Ease::OutBounce, Ease::InOutBounce,
};

// Exact equality matters: a finished tween must leave its target on the end value, not a rounding
// error away. The exponential curves need care here, as 2^(10t - 10) gives 0.00098 and not 0 at
// the start.
TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOneExactly) {
    for (Ease ease : AllEases) {
        EXPECT_EQ(EaseValue(ease, 0.0f), 0.0f) << "ease " << int(ease);
        EXPECT_EQ(EaseValue(ease, 1.0f), 1.0f) << "ease " << int(ease);
        // Progress outside the tween is held at its ends.
        EXPECT_EQ(EaseValue(ease, -0.5f), 0.0f) << "ease " << int(ease);
        EXPECT_EQ(EaseValue(ease, 1.5f), 1.0f) << "ease " << int(ease);
    }
}

TEST(Ease, CurvesApproachTheirEndsContinuously) {
    // No jump next to either end (a wrong constant in a formula shows up here).
    for (Ease ease : AllEases) {
        // The tolerance is 20 times the step, enough for steep curves and for the exponential one,
        // which already stands near 0.00098 here.
        EXPECT_NEAR(EaseValue(ease, 1e-4f), 0.0f, 2e-3f) << "ease " << int(ease);
        EXPECT_NEAR(EaseValue(ease, 1.0f - 1e-4f), 1.0f, 2e-3f) << "ease " << int(ease);
    }
}

// Values worked out from the formulas. InOutQuad at 0.25 is 2 * 0.25 * 0.25 = 0.125. The In and
// Out forms mirror each other: OutBounce gives 0.765625 at the middle, so InBounce gives 1 -
// 0.765625 = 0.234375. InBack is negative there because it first pulls back.
TEST(Ease, KnownValuesOfTheStandardCurves) {
    struct Case {
        Ease ease;
        float t, expected;
    };
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},        {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},      {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InOutQuad, 0.75f, 0.875f},  {Ease::InCubic, 0.5f, 0.125f},
        {Ease::OutCubic, 0.5f, 0.875f},    {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuart, 0.5f, 0.9375f},   {Ease::InOutCubic, 0.5f, 0.5f},
        {Ease::InSine, 0.5f, 0.29289322f}, {Ease::OutSine, 0.5f, 0.70710677f},
        {Ease::InOutSine, 0.5f, 0.5f},     {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},   {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::InBounce, 0.5f, 0.234375f}, {Ease::InOutBounce, 0.5f, 0.5f},
        {Ease::InBack, 0.5f, -0.0876975f}, {Ease::OutBack, 0.5f, 1.0876975f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-5f) << "ease " << int(c.ease) << " at " << c.t;
}

// The second half is the first turned about the point (0.5, 0.5), so the values at t and 1 - t add
// up to 1; for InOutQuad, 0.125 at 0.25 and 0.875 at 0.75.
TEST(Ease, InOutCurvesAreSymmetricAboutTheMiddle) {
    for (Ease ease : {Ease::InOutQuad, Ease::InOutCubic, Ease::InOutQuart, Ease::InOutSine, Ease::InOutExpo,
                      Ease::InOutBack, Ease::InOutElastic, Ease::InOutBounce})
        for (float t : {0.1f, 0.3f, 0.45f})
            EXPECT_NEAR(EaseValue(ease, t) + EaseValue(ease, 1.0f - t), 1.0f, 1e-5f) << "ease " << int(ease);
}

TEST(Ease, BackAndElasticOvershootWhileTheOthersStayInRange) {
    // Start at the normal range, so they move only if a curve leaves it.
    float lowest = 0.0f, highest = 1.0f;
    for (int i = 1; i < 100; ++i) {
        const float t = i / 100.0f;
        for (Ease ease : {Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::OutCubic, Ease::OutBounce}) {
            EXPECT_GE(EaseValue(ease, t), 0.0f);
            EXPECT_LE(EaseValue(ease, t), 1.0f);
        }
        highest = std::max(highest, EaseValue(Ease::OutElastic, t));
        lowest = std::min(lowest, EaseValue(Ease::InBack, t));
    }
    EXPECT_GT(highest, 1.1f);
    EXPECT_LT(lowest, -0.05f);
}

// At the middle a linear curve gives exactly 0.5 and an ease-in less; more than half means the
// fast part comes first.
TEST(Ease, TheDefaultIsAnEaseOut) {
    // Fades and moves that name no easing slow down as they arrive.
    EXPECT_GT(EaseValue(DefaultEase, 0.5f), 0.5f);
}

}  // namespace
}  // namespace engine
