/*
 * Checks a ring that spreads its blades from the centre, turns them and lets a curve vary their
 * distance. Play opens curRadius first and starts the rotation only when it is fully open. The
 * blades' real distance, curTotalRad, chases curRadius times the curve's value at the current
 * phase, a tenth of the gap each frame. Several tests therefore run many frames before they
 * measure distances, and some set the ring's fields directly to skip the opening.
 */
#include "Scripts/Saw/CircleMultiSaw.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/Scripts/Saw/SawTestScene.h"

namespace saw_testing {
namespace {

constexpr float Pi = 3.14159265f;

class CircleMultiSawTest : public SawScene {
protected:
    // A ring of `count` blades at `centre`, with a constant radius factor unless a curve is given.
    Saw::CircleMultiSaw& Ring(int count, const glm::vec3& centre = glm::vec3(0.0f),
                              engine::Curve curve = engine::Curve::Constant(1.0f), float startPhase = 0.0f) {
        Build("Ring", centre, [&](engine::SceneObject& o) {
            ring = &o.Add<Saw::CircleMultiSaw>();
            ring->radiusAnimation = curve;
            ring->phase = startPhase;
            for (int i = 0; i < count; ++i) {
                engine::SceneObject& blade = scene.CreateObject("Blade" + std::to_string(i), &o.GetTransform());
                ring->bodies.emplace_back(&AddSawBody(blade));
            }
        });
        return *ring;
    }
    glm::vec3 Offset(int blade) const {
        return ring->bodies[blade]->Position() - ring->GetTransform().Position();
    }
    float Distance(int blade) const { return glm::length(Offset(blade)); }
    // The blade's angle from +X towards +Z in the ring's plane.
    float Angle(int blade) const {
        const glm::vec3 d = Offset(blade);
        return std::atan2(d.z, d.x);
    }
    // Brings an angle into the range from -π to π, so 3π/2 becomes -π/2 and two equal directions
    // compare as equal across the seam.
    static float Wrapped(float radians) { return std::remainder(radians, 2.0f * Pi); }

    Saw::CircleMultiSaw* ring = nullptr;
};

TEST_F(CircleMultiSawTest, StartsClosedAndStillWhateverItsSpeeds) {
    Ring(3, {1, 0, 1});
    RunSeconds(1.0f);
    EXPECT_EQ(ring->curRadius, 0.0f);
    EXPECT_EQ(ring->phase, 0.0f);
    EXPECT_LT(Distance(0), 1e-6f);
}

TEST_F(CircleMultiSawTest, OpensOverEightTenthsOfASecondWithoutTurningThenTurns) {
    Ring(4);
    runner.RunFrames(1);
    ring->Play();
    runner.RunFrames(20);  // 0.4 s
    EXPECT_GT(ring->curRadius, 0.5f);
    EXPECT_LT(ring->curRadius, ring->radius);
    EXPECT_EQ(ring->curRotationSpeed, 0.0f);
    EXPECT_EQ(ring->phase, 0.0f);
    // The blades spread out behind the target, along their own spokes.
    EXPECT_GT(Distance(0), 0.2f);
    EXPECT_LT(Distance(0), ring->curRadius);
    EXPECT_NEAR(Wrapped(Angle(1) - Angle(0)), Pi / 2, 1e-4f);
    EXPECT_NEAR(Angle(0), 0.0f, 1e-5f);

    runner.RunFrames(19);  // 0.78 s: still opening
    EXPECT_EQ(ring->curRotationSpeed, 0.0f);
    runner.RunFrames(2);   // 0.82 s
    EXPECT_FLOAT_EQ(ring->curRadius, 3.5f);
    EXPECT_EQ(ring->curRotationSpeed, 90.0f);
    runner.RunFrames(1);
    EXPECT_GT(ring->phase, 0.0f);
}

// The phase grows by rotationSpeed·π/180 per second; blade i stands at (2π/n)·(phase + i).
TEST_F(CircleMultiSawTest, PhaseAndBladeAnglesFollowTheirFormulasAtChosenTimes) {
    constexpr int n = 3;
    constexpr float startPhase = 0.25f;
    Ring(n, {2, 0, -1}, engine::Curve::Constant(0.5f), startPhase);
    // Half a turn about X flips the sign of z, so angles measured in world axes run backwards;
    // that is why theta is negated in the comparison below.
    ring->GetTransform().SetRotation(glm::angleAxis(Pi, glm::vec3(1, 0, 0)));  // upside down: z mirrored
    ring->rotationSpeed = 60.0f;
    runner.RunFrames(1);
    ring->Play();
    runner.RunFrames(41);  // open and turning: the first turning frame is the 42nd
    const float phaseAtTurn = ring->phase;
    EXPECT_NEAR(phaseAtTurn, startPhase, 60.0f * Pi / 180.0f * Frame * 1.01f);
    // In 150 frames the remaining gap shrinks by 0.9^150, about one part in seven million, far
    // below the tolerance of 1e-3.
    RunSeconds(3.0f);  // the radius has settled at 0.5 × 3.5
    struct Case {
        float seconds;
    };
    for (const Case c : {Case{0.0f}, Case{1.0f}, Case{2.5f}}) {
        RunSeconds(c.seconds);
        // Counts frames on the clock instead of adding up the requested seconds. The waits
        // accumulate, so the three samples lie 3, 4 and 6.5 s after the first turning frame.
        const float elapsed = static_cast<float>(runner.GetClock().frameCount - 42) * Frame;
        const float phase = phaseAtTurn + 60.0f * Pi / 180.0f * elapsed;
        EXPECT_NEAR(ring->phase, phase, 1e-3f) << c.seconds;
        for (int i = 0; i < n; ++i) {
            EXPECT_NEAR(Distance(i), 1.75f, 1e-3f);
            // One unit of phase is one blade spacing, here 120 degrees. The ring's actual phase is
            // used, so an error in its growth does not show up again as an angle error.
            const float theta = (2.0f * Pi / n) * (ring->phase + static_cast<float>(i));
            EXPECT_NEAR(Wrapped(Angle(i) - (-theta)), 0.0f, 1e-3f) << "blade " << i << " at " << c.seconds;
            EXPECT_NEAR(Offset(i).y, 0.0f, 1e-5f);
        }
    }
}

TEST_F(CircleMultiSawTest, TheRadiusFollowsATenthOfTheGapPerFrameTowardsTheCurveAtThePhase) {
    // Keys in phase units; past the last key the curve runs back: phase 3 reads the curve at 1.
    Ring(2, {0, 0, 0}, engine::Curve::Linear(0.0f, 1.0f, 2.0f, 2.0f), 3.0f);
    ring->curRadius = 2.0f;  // open, not turning
    runner.RunFrames(1);
    // The curve is 1.5 at time 1, so the target distance is 1.5 times 2, or 3. The first frame
    // covers a tenth of it, 0.3, and the second a tenth of the remaining 2.7, reaching 0.57.
    EXPECT_NEAR(ring->curTotalRad, 0.1f * 1.5f * 2.0f, 1e-5f);
    runner.RunFrames(1);
    EXPECT_NEAR(ring->curTotalRad, 0.3f + 0.1f * (3.0f - 0.3f), 1e-5f);
    runner.RunFrames(200);
    EXPECT_NEAR(Distance(0), 3.0f, 1e-4f);
    EXPECT_NEAR(Distance(1), 3.0f, 1e-4f);

    ring->SetRadiusAnimation(engine::Curve::Linear(0.0f, 0.5f, 1.0f, 0.25f));  // phase 3 reads it at 1
    // The new curve gives 0.25 at that point, and 0.25 times the radius of 2 is the 0.5 expected.
    // The phase has stayed at 3 because Play was never called.
    runner.RunFrames(200);
    EXPECT_NEAR(ring->curTotalRad, 0.5f, 1e-4f);
}

TEST_F(CircleMultiSawTest, FreezesWhileTheAvatarIsDeadButStillConverges) {
    Ring(4);
    runner.RunFrames(1);
    ring->Play();
    RunSeconds(1.0f);
    ASSERT_GT(ring->phase, 0.0f);
    ring->SetRadiusAnimation(engine::Curve::Constant(0.4f));
    avatar->Kill();
    ASSERT_EQ(World::TimeScale, 0.0f);
    const float frozenPhase = ring->phase;
    const float before = ring->curTotalRad;
    // The chase goes by frames and not by scaled time, so 100 frames close the gap to 1.4 even
    // with the time scale at 0, while the phase stands still.
    RunSeconds(2.0f);
    EXPECT_EQ(ring->phase, frozenPhase);
    EXPECT_LT(ring->curTotalRad, before);
    EXPECT_NEAR(ring->curTotalRad, 0.4f * 3.5f, 1e-3f);
}

TEST_F(CircleMultiSawTest, PauseClosesAndStopsAtOnceAndAnEmptyRingDoesNothing) {
    Ring(2);
    runner.RunFrames(1);
    ring->Play();
    RunSeconds(1.0f);
    ring->Pause();
    EXPECT_EQ(ring->curRadius, 0.0f);
    EXPECT_EQ(ring->curRotationSpeed, 0.0f);

    // With no blades the spacing 2π/n has no value, so the update must leave everything alone. The
    // speed is set to 90, and the distance is still above its closed target of 0, so an update
    // that did run would change both values checked.
    ring->bodies.clear();
    ring->phase = 1.0f;
    ring->curRotationSpeed = 90.0f;
    const float rad = ring->curTotalRad;
    runner.RunFrames(5);
    EXPECT_EQ(ring->phase, 1.0f);
    EXPECT_EQ(ring->curTotalRad, rad);
}

}  // namespace
}  // namespace saw_testing
