#include "Scripts/Saw/TargetingSaw.h"

#include <gtest/gtest.h>

#include <optional>

#include "tests/Scripts/Saw/SawTestScene.h"

namespace saw_testing {
namespace {

class TargetingSawTest : public SawScene {
protected:
    TargetingSawTest() {
        avatar->SetBlockInteractions(true);  // the lunges pass through the avatar
        Build("Lunge", {0, 0.5f, 0}, [&](engine::SceneObject& o) {
            auto& body = AddSawBody(o, 0.8f);
            saw = &o.Add<Saw::TargetingSaw>();
            saw->rb = &body;
            warning = &scene.CreateObject("Warning", &o.GetTransform());
            saw->attackWarning = warning;
        });
        saw->Inject(avatar);
        PlaceAvatar({4, 0.5f, 3});
    }
    void PlaceAvatar(const glm::vec3& p) { avatarObject->GetTransform().SetPosition(p); }
    glm::vec3 Position() const { return saw->rb->Position(); }
    double Now() { return runner.GetClock().time; }

    Saw::TargetingSaw* saw = nullptr;
    engine::SceneObject* warning = nullptr;
};

TEST_F(TargetingSawTest, StartsHiddenAndStill) {
    EXPECT_FALSE(warning->IsActivated());
    RunSeconds(6.0f);
    EXPECT_EQ(Position(), glm::vec3(0, 0.5f, 0));
    EXPECT_FALSE(warning->IsActivated());
}

// With the defaults a cycle lasts 4.3 s: 2.67 s idle, 1.33 s of warning, aim, 0.15 s, target,
// 0.15 s, warning out; then the next cycle. Each wait ends on the first frame at or after its
// time, so each step may come up to one frame late per wait before it.
TEST_F(TargetingSawTest, RunsItsAttackCycleOnTime) {
    runner.RunFrames(1);
    const double start = Now();
    saw->Play();
    std::optional<double> warned, aimed, cleared, warnedAgain;
    const glm::vec3 firstTarget = saw->currentTarget;
    while (Now() - start < 7.2) {
        runner.RunFrames(1);
        const double t = Now() - start;
        if (!warned && warning->IsActivated()) warned = t;
        if (!aimed && saw->currentTarget != firstTarget) aimed = t;
        if (warned && !cleared && !warning->IsActivated()) cleared = t;
        if (cleared && !warnedAgain && warning->IsActivated()) warnedAgain = t;
        if (warned && !cleared && t > *warned + 0.25) {
            EXPECT_NEAR(saw->GetTransform().LocalScale().x, 1.2f, 1e-4f);  // swollen while warning
        }
        if (cleared && !warnedAgain && t > *cleared + 0.25) {
            EXPECT_NEAR(saw->GetTransform().LocalScale().x, 1.0f, 1e-4f);  // back after the lunge
        }
    }
    ASSERT_TRUE(warned && aimed && cleared && warnedAgain);
    const auto expectAt = [](double seen, double nominal, int waits, const char* what) {
        EXPECT_GE(seen, nominal - 1e-4) << what;
        EXPECT_LE(seen, nominal + waits * Frame + 1e-4) << what;
    };
    expectAt(*warned, 8.0 / 3.0, 1, "warning");
    expectAt(*aimed, 4.15, 3, "aim");
    expectAt(*cleared, 4.3, 4, "warning out");
    expectAt(*warnedAgain, 4.3 + 8.0 / 3.0, 5, "next warning");
}

TEST_F(TargetingSawTest, OvershootsTheSampledAvatarByThreeUnitsWithoutChangingHeight) {
    saw->timeOffset = 0.5f;
    runner.RunFrames(1);
    saw->Play();
    RunSeconds(4.8f);  // sampled at 4.5 s (offset included), aimed 0.15 s later
    PlaceAvatar({-9, 0.5f, -9});  // moved after the aim: the target stays until the next cycle
    RunSeconds(1.5f);
    const glm::vec3 expected(4.0f + 3.0f * 0.8f, 0.5f, 3.0f + 3.0f * 0.6f);
    EXPECT_NEAR(glm::length(saw->currentTarget - expected), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::length(Position() - expected), 0.0f, 1e-3f);
    EXPECT_EQ(Position().y, 0.5f);
}

TEST_F(TargetingSawTest, ClosesAFractionOfTheGapEachPhysicsStep) {
    runner.RunFrames(1);  // its first frame: from the next one on it moves in every physics step
    saw->Play();
    saw->currentTarget = glm::vec3(10.0f, 7.0f, 0.0f);
    runner.RunFrames(1);
    EXPECT_NEAR(Position().x, 10.0f * 7.0f * Frame, 1e-5f);
    runner.RunFrames(1);
    EXPECT_NEAR(Position().x, 1.4f + (10.0f - 1.4f) * 0.14f, 1e-5f);
    EXPECT_EQ(Position().y, 0.5f);
}

TEST_F(TargetingSawTest, StandsStillWhileTheAvatarIsDeadButItsCycleGoesOnAndUpdatesTheTarget) {
    runner.RunFrames(1);
    saw->Play();
    RunSeconds(3.0f);
    World::TimeScale = 0.0f;
    RunSeconds(2.0f);  // the aim at 4.15 s falls in here
    EXPECT_EQ(Position(), glm::vec3(0, 0.5f, 0));
    EXPECT_NEAR(saw->currentTarget.x, 6.4f, 1e-4f);
    World::TimeScale = 1.0f;
    RunSeconds(1.0f);
    EXPECT_GT(Position().x, 6.0f);
}

TEST_F(TargetingSawTest, PlayingAgainStartsAFreshCycleAimingWhereTheSawStands) {
    runner.RunFrames(1);
    saw->Play();
    RunSeconds(7.1f);  // one lunge done; the next warning shows at 6.97 s
    ASSERT_TRUE(warning->IsActivated());
    saw->Pause();
    EXPECT_FALSE(warning->IsActivated());
    RunSeconds(2.0f);
    EXPECT_FALSE(warning->IsActivated());  // no cycle while paused
    const glm::vec3 here = Position();
    saw->Play();
    EXPECT_EQ(saw->currentTarget, here);
    RunSeconds(2.5f);
    EXPECT_FALSE(warning->IsActivated());  // from step one again: 2.67 s of idling
    RunSeconds(0.3f);
    EXPECT_TRUE(warning->IsActivated());
    EXPECT_EQ(Position(), here);  // aiming where it stood: no jump
}

}  // namespace
}  // namespace saw_testing
