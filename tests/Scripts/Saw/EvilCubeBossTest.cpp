/*
 * Drives a cube boss through simulated seconds and compares the radius curve on its ring with the
 * curve expected at that moment. The boss puts its curves on the ring in turn, and touching the
 * cube ends the switching with a locked curve. Time advances only through the runner, so each
 * check reads the state after the last frame run. Further tests cover which hazards the boss takes
 * as its own, what its destruction leaves in the scene, and pausing.
 */
#include "Scripts/Saw/EvilCubeBoss.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/Scripts/Saw/BossTestScene.h"

namespace boss_testing {
namespace {

// Builds a curve from time and value pairs with both tangents zero. The wrap mode keeps its
// default, so a ping-pong wrap seen on the ring was set elsewhere.
engine::Curve Keys(std::vector<std::pair<float, float>> keys) {
    engine::Curve curve;
    for (auto [t, v] : keys) curve.keys.push_back({t, v, 0.0f, 0.0f});
    return curve;
}
const engine::Curve Breathe = Keys({{0, 1.0f}, {1.5f, 0.45f}, {3, 1.0f}});
const engine::Curve Pulse = Keys({{0, 0.5f}, {0.5f, 1.1f}, {1, 0.5f}});
// Differs from Full by its key time alone (0 against 1). Both hold the value 1, so a value check
// could not tell whether the last curve had been replaced.
const engine::Curve Placeholder = Keys({{0, 1.0f}});
const engine::Curve Full = Keys({{1, 1.0f}});
const engine::Curve Locked = Keys({{1, 0.8f}});
const engine::Curve SceneCurve = engine::Curve::Constant(0.6f);

// Compares key times and values exactly, without tolerance, and ignores tangents and wrap modes.
// That is why the pattern test checks postWrap separately.
bool Same(const engine::Curve& a, const engine::Curve& b) {
    if (a.keys.size() != b.keys.size()) return false;
    for (std::size_t i = 0; i < a.keys.size(); ++i)
        if (a.keys[i].time != b.keys[i].time || a.keys[i].value != b.keys[i].value) return false;
    return true;
}

class EvilCubeBossTest : public BossScene {
protected:
    const engine::Curve& RingCurve() const { return ring->radiusAnimation; }
};

struct PatternCase {
    float at;  // seconds after Play
    // Points at a curve with static lifetime. Only its address is taken when the cases are listed,
    // so the curve need not be built yet.
    const engine::Curve* shown;
    const char* what;
};

class CubePattern : public EvilCubeBossTest, public ::testing::WithParamInterface<PatternCase> {};

// Each curve for 5 s in turn; the last replaced by the full radius in the same step, which holds
// for 10 s before the first curve returns.
TEST_P(CubePattern, TheRingShowsItsPatternsInTurnEveryFiveSeconds) {
    Saw::EvilCubeBoss& cube = Cube({Breathe, Pulse, Placeholder});
    cube.Play();
    RunSeconds(GetParam().at);
    EXPECT_TRUE(Same(RingCurve(), *GetParam().shown)) << GetParam().what << " at " << GetParam().at << " s";
    EXPECT_EQ(RingCurve().postWrap, engine::WrapMode::PingPong);
}

// Samples lie 0.1 s either side of a switch, so a small timing drift does not matter. With three
// curves a round takes 20 s: breathe from 5, pulse from 10, full from 15 to 25, then breathe
// again.
INSTANTIATE_TEST_SUITE_P(EvilCubeBoss, CubePattern,
                         ::testing::Values(PatternCase{4.9f, &SceneCurve, "the ring's own curve"},
                                           PatternCase{5.1f, &Breathe, "breathe"},
                                           PatternCase{10.1f, &Pulse, "pulse"},
                                           PatternCase{15.1f, &Full, "full radius, not the placeholder"},
                                           PatternCase{24.9f, &Full, "still full"},
                                           PatternCase{25.1f, &Breathe, "breathe again"},
                                           PatternCase{30.1f, &Pulse, "pulse again"}));

TEST_F(EvilCubeBossTest, WithOneCurveThatCurveIsNeverShownAndTheRingStaysAtFullRadius) {
    const engine::Curve only = Keys({{0, 0.3f}, {1, 0.9f}});
    Saw::EvilCubeBoss& cube = Cube({only});
    cube.Play();
    // Looks after each frame, because a curve shown for a single frame before its replacement
    // would slip past a check made at a few chosen times.
    for (int frame = 0; frame < static_cast<int>(31.0f / Frame); ++frame) {
        runner.RunFrames(1);
        ASSERT_FALSE(Same(RingCurve(), only)) << "frame " << frame;
        // Until the first switch at 5 s the ring still has its own curve, so full radius is
        // required only from just after it.
        if (frame * Frame > 5.1f) {
            ASSERT_TRUE(Same(RingCurve(), Full)) << "frame " << frame;
        }
    }
}

TEST_F(EvilCubeBossTest, TouchingTheCubeDoesNotKillItLocksTheRingAt08ForGood) {
    // Zero blades and zero speed leave the cube standing at the origin as the one thing the avatar
    // can meet there.
    Saw::EvilCubeBoss& cube = Cube({Breathe, Pulse, Placeholder}, {0, 0, 0}, 0);
    cube.speed = 0.0f;
    cube.Play();
    RunSeconds(6.0f);
    body->SetPosition({0.3f, 0, 0.2f});  // walks into the cube
    runner.RunFrames(2);
    EXPECT_EQ(World::TimeScale, 1.0f) << "alive";
    EXPECT_FALSE(avatar->BlockInteractions());
    EXPECT_TRUE(Same(RingCurve(), Locked));
    // Longer than a whole 20 s round, so a switch still pending would have shown itself.
    RunSeconds(30.0f);
    EXPECT_TRUE(Same(RingCurve(), Locked)) << "the switching stopped";
}

TEST_F(EvilCubeBossTest, TheLockedRingSettlesAt08OfItsRadius) {
    Saw::EvilCubeBoss& cube = Cube({Breathe, Pulse, Placeholder});
    cube.speed = 0.0f;
    ring->Play();  // the room plays the ring with the boss
    cube.Play();
    cube.Interact(*avatar);
    RunSeconds(3.0f);
    EXPECT_NEAR(ring->curTotalRad, 0.8f * 3.2f, 1e-3f);
    // The lock value scales the ring's radius of 3.2: 0.8 * 3.2 = 2.56, measured here from the
    // cube's centre to a blade.
    EXPECT_NEAR(glm::length(ring->bodies[0]->Position() - cube.GetTransform().Position()), 2.56f, 1e-3f);
}

TEST_F(EvilCubeBossTest, TakesEveryHazardItCarriesInactiveOnesIncludedButNotItself) {
    Saw::BaseSaw* spare = nullptr;
    // The callback adds to the cube's object during its construction, so the spare is already a
    // child when the hazards are gathered.
    Saw::EvilCubeBoss& cube = Cube({Breathe}, {0, 0, 0}, 3, [&](engine::SceneObject& o) {
        engine::SceneObject& inactive = scene.CreateObject("Spare", &o.GetTransform());
        inactive.Activate(false);
        spare = &inactive.Add<Saw::BaseSaw>();
    });
    ASSERT_EQ(cube.saws.size(), 5u) << "the ring, its three blades and the inactive spare";
    EXPECT_EQ(cube.saws[0].Get(), ring);
    bool spareTaken = false;
    for (const auto& saw : cube.saws) {
        EXPECT_NE(saw.Get(), &cube);
        spareTaken = spareTaken || saw.Get() == spare;
    }
    EXPECT_TRUE(spareTaken);
}

TEST_F(EvilCubeBossTest, DestroyRemovesItsHazardsWithoutTheirEffectsAndItselfWithTheBossDeath) {
    Saw::EvilCubeBoss& cube = Cube({Breathe}, {1, 0, 2}, 6);
    std::vector<engine::Handle<engine::SceneObject>> carried;
    // The objects are noted before Destroy, as handles that turn false once their object is gone.
    for (const auto& saw : cube.saws) carried.emplace_back(&saw->Object());
    ASSERT_EQ(carried.size(), 7u);
    cube.Destroy();
    runner.RunFrames(1);
    for (const auto& object : carried) EXPECT_FALSE(object);
    EXPECT_EQ(EffectsNamed("SawDeath"), 0);
    ASSERT_EQ(EffectsNamed("BossDeath"), 1);
    EXPECT_EQ(scene.FindObject("BossDeath")->GetTransform().Position(), glm::vec3(1, 0, 2));
}

TEST_F(EvilCubeBossTest, PausedItStopsSwitching) {
    Saw::EvilCubeBoss& cube = Cube({Breathe, Pulse, Placeholder});
    cube.Play();
    RunSeconds(2.0f);
    cube.Pause();
    EXPECT_EQ(cube.currSpeedInternal, 0.0f);
    // At 22 s an unpaused boss would be showing the full radius, yet the ring's own curve must
    // remain.
    RunSeconds(20.0f);
    EXPECT_TRUE(Same(RingCurve(), SceneCurve));
}

}  // namespace
}  // namespace boss_testing
