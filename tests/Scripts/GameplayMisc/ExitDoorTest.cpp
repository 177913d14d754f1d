/*
 * Checks that opening the exit door plays its animation, starts its effect and activates the end
 * trigger's object, which lets the avatar's touch count as an exit. A later call leaves the
 * animation alone but starts the effect and activates the trigger again.
 */
#include "Scripts/GameplayMisc/ExitDoor.h"

#include "tests/Scripts/GameplayMisc/RecordingDoorAnimator.h"
#include "tests/Scripts/MechanismTestScene.h"
#include "Scripts/Trigger/Trigger.h"

namespace {

class ExitDoorTest : public mechanism_testing::MechanismScene {
protected:
    ExitDoorTest() {
        engine::SceneObject& object = scene.CreateObject("Exit door");
        animator = &object.Add<mechanism_testing::RecordingDoorAnimator>();
        door = &object.Add<GameplayMisc::ExitDoor>();
        door->doorOpenAnimator = animator;
        door->fx = &QuietEffect("Confetti", &object);
        engine::SceneObject& end = TouchVolume("End trigger", EndAt);
        // Off from the start, so that OpenDoor has something to switch on.
        end.Activate(false);
        exit = &end.Add<Trigger>();
        exit->tag = "Player";
        exit->OnTriggered.Subscribe([this] { ++exits; });
        door->exitTrigger = exit;
        runner.RunFrames(1);
    }

    static constexpr glm::vec3 EndAt{0.0f, 1.0f, 7.6f};
    mechanism_testing::RecordingDoorAnimator* animator = nullptr;
    GameplayMisc::ExitDoor* door = nullptr;
    Trigger* exit = nullptr;
    int exits = 0;
};

TEST_F(ExitDoorTest, OpeningSwitchesTheExitTriggerOnSoTheAvatarCanLeave) {
    // The same touch is made before and after the opening; exits stays 0 and then becomes 1, so
    // the door makes the difference.
    Touch(EndAt);
    EXPECT_EQ(exits, 0);
    EXPECT_FALSE(door->fx->IsPlaying());
    door->OpenDoor();
    EXPECT_TRUE(exit->Object().IsActivated());
    EXPECT_TRUE(door->fx->IsPlaying());
    EXPECT_EQ(door->CurrentState(), GameplayMisc::DoorState::Open);
    Touch(EndAt);
    EXPECT_EQ(exits, 1);
}

TEST_F(ExitDoorTest, ASecondOpeningRepeatsTheEffectAndTheSwitchButNotTheAnimation) {
    door->OpenDoor();
    // The first opening's results are undone here and on the next line, so finding them on again
    // proves the second call did it.
    door->fx->Stop(true, true);
    exit->Object().Activate(false);
    door->OpenDoor();
    EXPECT_EQ(animator->plays, 1);
    EXPECT_TRUE(door->fx->IsPlaying());
    EXPECT_TRUE(exit->Object().IsActivated());
}

}  // namespace
