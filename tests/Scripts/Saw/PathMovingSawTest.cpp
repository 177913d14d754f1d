#include "Scripts/Saw/PathMovingSaw.h"

#include <gtest/gtest.h>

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
