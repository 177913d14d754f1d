/*
 * Checks a shutter whose slab sinks into the floor. Open switches off the blocking object and the
 * lock and starts the dust effect at once, while the slab takes 0.2 s to reach its final height.
 * The lock is optional, and a repeated call goes through the steps again.
 */
#include "Scripts/GameplayMisc/InterLevelDoor.h"

#include "tests/Scripts/MechanismTestScene.h"

namespace {

class InterLevelDoorTest : public mechanism_testing::MechanismScene {
protected:
    InterLevelDoorTest() {
        engine::SceneObject& object = scene.CreateObject("Shutter");
        door = &object.Add<GameplayMisc::InterLevelDoor>();
        slab = &scene.CreateObject("Slab", &object.GetTransform());
        slab->GetTransform().SetLocalPosition({0.0f, 0.6f, 0.0f});
        door->doorGeo = &slab->GetTransform();
        door->collider = &scene.CreateObject("Blocker", &object.GetTransform());
        door->lockGeo = &scene.CreateObject("Padlock", &slab->GetTransform());
        door->ps = &QuietEffect("Dust", &object);
        runner.RunFrames(1);
    }

    float SlabHeight() const { return slab->GetTransform().LocalPosition().y; }

    GameplayMisc::InterLevelDoor* door = nullptr;
    engine::SceneObject* slab = nullptr;
};

TEST_F(InterLevelDoorTest, OpeningDropsTheSlabIntoTheFloorAndClearsTheWay) {
    EXPECT_FALSE(door->ps->IsPlaying());
    door->Open();
    EXPECT_FALSE(door->collider->IsActivated());
    EXPECT_FALSE(door->lockGeo->IsActivated());
    EXPECT_TRUE(door->ps->IsPlaying());
    // Half of the drop's 0.2 s: the slab has gone 0.25 * -4.6 = -1.15 from 0.6 and stands at
    // -0.55.
    RunSeconds(0.1f);
    // Quadratic ease-in: a quarter of the way at half the time.
    EXPECT_NEAR(SlabHeight(), 0.6f + 0.25f * (-4.0f - 0.6f), 1e-3f);
    RunSeconds(0.1f);
    // The end is a local height, not a distance; moving by -4 from 0.6 would stop at -3.4.
    EXPECT_NEAR(SlabHeight(), -4.0f, 1e-4f);
}

TEST_F(InterLevelDoorTest, WithoutALockItOpensWithoutComplaint) {
    door->lockGeo = nullptr;
    door->Open();
    RunSeconds(0.2f);
    EXPECT_NEAR(SlabHeight(), -4.0f, 1e-4f);
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "InterLevelDoor"));
}

TEST_F(InterLevelDoorTest, EveryCallRepeatsTheSteps) {
    door->Open();
    RunSeconds(0.2f);
    // The blocker and the dust are put back to their state before opening, so the second call has
    // to change them again. The slab is left down and must still be at -4 afterwards.
    door->collider->Activate(true);
    door->ps->Stop(true, true);
    door->Open();
    RunSeconds(0.2f);
    EXPECT_FALSE(door->collider->IsActivated());
    EXPECT_TRUE(door->ps->IsPlaying());
    EXPECT_NEAR(SlabHeight(), -4.0f, 1e-4f);
}

}  // namespace
