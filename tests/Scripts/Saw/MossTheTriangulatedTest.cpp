/*
 * Follows one boss through its two ways of moving. Until the avatar's first heart it goes straight
 * and takes a random turn at each wall hit; afterwards it steers at the avatar and drops its wall
 * subscription. Wall hits are raised by hand through the trigger's event, so no wall is needed,
 * and the subscriber count shows whether the boss still listens.
 */
#include "Scripts/Saw/MossTheTriangulated.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tests/Scripts/Saw/BossTestScene.h"

namespace boss_testing {
namespace {

class MossTest : public BossScene {
protected:
    // Degrees turned about +Y from one direction to the next, +Z towards +X, in [0, 360).
    static float TurnDegrees(const glm::vec3& from, const glm::vec3& to) {
        // Each heading lies within ±180 degrees, so their difference may be negative and fmod
        // would keep the sign; adding 720 first prevents that. From 170 to -170 degrees: -340 +
        // 720 = 380, which becomes 20.
        const float turn = glm::degrees(std::atan2(to.x, to.z) - std::atan2(from.x, from.z));
        return std::fmod(turn + 720.0f, 360.0f);
    }
    void HitWall(Saw::MossTheTriangulated& moss) { moss.wallHitTrigger->OnTriggered.Invoke(); }
};

TEST_F(MossTest, StandsStillUntilPlayedThenSetsOffNorthAtItsSpeedFollowingTheWorldTimeFactor) {
    Saw::MossTheTriangulated& moss = Moss({0, 0, 0});
    RunSeconds(1.0f);
    EXPECT_EQ(moss.GetTransform().Position(), glm::vec3(0.0f));
    moss.Play();
    EXPECT_EQ(moss.currentDirection, glm::vec3(0, 0, 1));
    RunSeconds(1.0f);
    EXPECT_NEAR(moss.GetTransform().Position().z, 3.5f, 1e-3f);
    // A world time factor of zero must hold the boss in place although it is still playing.
    World::TimeScale = 0.0f;
    RunSeconds(1.0f);
    EXPECT_NEAR(moss.GetTransform().Position().z, 3.5f, 1e-3f);
    World::TimeScale = 1.0f;
    moss.Pause();
    RunSeconds(1.0f);
    EXPECT_NEAR(moss.GetTransform().Position().z, 3.5f, 1e-3f);
    EXPECT_EQ(moss.wallHitTrigger->OnTriggered.SubscriberCount(), 0u);
}

TEST_F(MossTest, UntilItsFirstHeartEveryWallHitTurnsItBy180PlusOrMinusUpTo90Degrees) {
    Saw::MossTheTriangulated& moss = Moss();
    moss.Play();
    float least = 360.0f, most = 0.0f;
    for (int hit = 0; hit < 400; ++hit) {
        const glm::vec3 before = moss.currentDirection;
        HitWall(moss);
        const float turn = TurnDegrees(before, moss.currentDirection);
        ASSERT_GE(turn, 90.0f - 1e-2f) << hit;
        ASSERT_LE(turn, 270.0f + 1e-2f) << hit;
        ASSERT_NEAR(glm::length(moss.currentDirection), 1.0f, 1e-5f);
        least = std::min(least, turn);
        most = std::max(most, turn);
    }
    // Bounds on single turns would also hold for a constant 180, so the extremes must come within
    // 5 degrees of both ends.
    EXPECT_LT(least, 95.0f) << "both sides of a reversal";
    EXPECT_GT(most, 265.0f);
}

TEST_F(MossTest, AfterItsFirstHeartItHeadsStraightForTheAvatarHeightIncludedAndWallsNoLongerTurnIt) {
    Saw::MossTheTriangulated& moss = Moss({0, 0, 0});
    moss.Play();
    runner.RunFrames(2);
    body->SetPosition({3, 1.2f, -4});
    // Calls the heart directly, which gives the avatar its heart without walking it there.
    PlaceHeart({-5, 0, 5}).Interact(*avatar);  // far from both
    runner.RunFrames(1);
    EXPECT_EQ(moss.wallHitTrigger->OnTriggered.SubscriberCount(), 0u);
    for (int frame = 0; frame < 20; ++frame) {
        // Raised before each frame, so a subscription left behind would spoil the heading checked
        // below.
        HitWall(moss);
        runner.RunFrames(1);
        const glm::vec3 towards = glm::normalize(avatarObject->GetTransform().Position() - moss.GetTransform().Position());
        ASSERT_NEAR(glm::length(moss.currentDirection - towards), 0.0f, 0.02f) << "frame " << frame;
        ASSERT_GT(moss.currentDirection.y, 0.0f) << "climbs towards the avatar's height";
    }
}

TEST_F(MossTest, TouchingItKillsTheAvatar) {
    Saw::MossTheTriangulated& moss = Moss({0, 0, 0});
    // No contact is simulated; the avatar's death shows as the world time factor dropping to zero.
    moss.Interact(*avatar);
    EXPECT_EQ(World::TimeScale, 0.0f);
}

TEST_F(MossTest, SubscribesToItsWallsOnceAndDestroyPlaysTheBossDeathAtItsPose) {
    Saw::MossTheTriangulated& moss = Moss({2, 0, -1});
    moss.Play();
    Trigger* trigger = moss.wallHitTrigger.Get();
    ASSERT_EQ(trigger->OnTriggered.SubscriberCount(), 1u);
    moss.Play();
    EXPECT_EQ(trigger->OnTriggered.SubscriberCount(), 1u) << "played twice, one subscription";
    engine::Handle<engine::SceneObject> object(&moss.Object());
    moss.Destroy();
    // Checked before another frame runs: the effect exists as soon as Destroy returns, while the
    // object is checked a frame later.
    EXPECT_EQ(EffectsNamed("BossDeath"), 1);
    EXPECT_EQ(scene.FindObject("BossDeath")->GetTransform().Position(), glm::vec3(2, 0, -1));
    runner.RunFrames(1);
    EXPECT_FALSE(object);
}

}  // namespace
}  // namespace boss_testing
