#include "Scripts/Saw/PathMovingSaw.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/Scripts/Saw/SawTestScene.h"

namespace saw_testing {
namespace {

class PathMovingSawTest : public SawScene {
protected:
    PathMovingSawTest() {
        Build("Path", {0, 0.5f, 0}, [&](engine::SceneObject& o) {
            AddSawBody(o);
            tween = &o.Add<engine::PathTween>();
            tween->waypoints = {{4, 0.5f, 0}};
            tween->duration = 2.0f;
            tween->ease = engine::Ease::Linear;
            tween->loops = -1;
            tween->loopType = engine::LoopType::BackAndForth;
            saw = &o.Add<Saw::PathMovingSaw>();
            saw->path = tween;
        });
    }
    float X() const { return saw->GetTransform().Position().x; }

    engine::PathTween* tween = nullptr;
    Saw::PathMovingSaw* saw = nullptr;
};

TEST_F(PathMovingSawTest, WaitsForPlayThenFollowsItsPathAndResumesWhereItWasPaused) {
    EXPECT_FALSE(tween->autoPlay);
    EXPECT_TRUE(tween->keepWhenDone);
    RunSeconds(1.0f);
    EXPECT_EQ(X(), 0.0f);
    saw->Play();
    RunSeconds(1.0f);
    EXPECT_NEAR(X(), 2.0f, 0.05f);
    saw->Pause();
    RunSeconds(1.0f);
    EXPECT_NEAR(X(), 2.0f, 0.05f);
    saw->Play();
    RunSeconds(1.0f);
    EXPECT_NEAR(X(), 4.0f, 0.05f);
}

// The path runs on the tween package's clock: the avatar's death does not stop it.
TEST_F(PathMovingSawTest, KeepsGoingWhileTheAvatarIsDead) {
    saw->Play();
    World::TimeScale = 0.0f;
    RunSeconds(1.0f);
    EXPECT_NEAR(X(), 2.0f, 0.05f);
}

// A rail saw at 12 m/s crossing the avatar where it stands: a long frame (the loop's longest,
// 0.25 s, is 3 m of rail) kills the avatar as a steady one does, for the rail moves in the
// physics steps (0.24 m each), where contacts are seen.
class PathMovingSawFrames : public SawScene, public ::testing::WithParamInterface<float> {};

TEST_P(PathMovingSawFrames, ARailSawCrossingTheStandingAvatarKillsIt) {
    const float frameTime = GetParam();
    engine::PathTween* rail = nullptr;
    Saw::PathMovingSaw* saw = nullptr;
    Build("Rail", {-6, 0.5f, 0}, [&](engine::SceneObject& o) {
        AddSawBody(o);
        rail = &o.Add<engine::PathTween>();
        rail->waypoints = {{6, 0.5f, 0}};
        rail->duration = 1.0f;
        rail->ease = engine::Ease::Linear;
        saw = &o.Add<Saw::PathMovingSaw>();
        saw->path = rail;
    });
    // Between two places a 0.25 s frame shows it at (-6, -3, 0, 3, 6): not within reach of x = 1.6.
    avatarObject->GetTransform().SetPosition({1.6f, 0, 0});
    bool killed = false;
    avatar->OnKilled.Subscribe([&] { killed = true; });
    EXPECT_EQ(rail->timeMode, engine::TimeMode::PhysicsSteps);
    runner.RunFrames(1);
    saw->Play();
    float x = saw->GetTransform().Position().x;
    for (float t = 0.0f; t < 2.0f && !killed; t += frameTime) {
        runner.GetEngine().Frame(frameTime);
        const float next = saw->GetTransform().Position().x;
        EXPECT_LE(next - x, 12.0f * frameTime + 1e-3f);
        x = next;
    }
    EXPECT_TRUE(killed);
}

INSTANTIATE_TEST_SUITE_P(Tunnelling, PathMovingSawFrames, ::testing::Values(1.0f / 60.0f, 0.25f),
                         [](const ::testing::TestParamInfo<float>& info) {
                             return std::string(info.param > 0.1f ? "LongFrames" : "SteadyFrames");
                         });

TEST_F(PathMovingSawTest, DestroyingTheSawKillsItsPath) {
    saw->Play();
    runner.RunFrames(1);
    engine::Tween running = tween->GetTween();
    ASSERT_TRUE(running.IsActive());
    engine::Destroy(*saw);
    runner.RunFrames(1);
    EXPECT_FALSE(running.IsActive());
}

TEST_F(PathMovingSawTest, WithoutAPathPlayLogsAnError) {
    saw->path = nullptr;
    saw->Play();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "PathMovingSaw on Path: path is not set"));
}

}  // namespace
}  // namespace saw_testing
