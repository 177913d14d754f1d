/*
 * Checks that a door changes from closed to open once, playing its animator once, and that a door
 * whose default is open gets there by itself during its first frame. MakeDoor wires a recording
 * animator and a probe to the door; the probe samples the state inside the frame, while the tests
 * read it after the frame. Comparing the two shows when the opening happens.
 */
#include "Scripts/GameplayMisc/Door.h"

#include "tests/Scripts/GameplayMisc/RecordingDoorAnimator.h"
#include "tests/Scripts/MechanismTestScene.h"

namespace {

using GameplayMisc::DoorState;

// Notes the door's state in the first frame step (after every first-frame callback).
class StateProbe : public engine::Component {
public:
    engine::Handle<GameplayMisc::Door> door;
    // Stands for no sample yet; the first OnFrame replaces it and later ones leave it alone.
    int seen = -1;
    void OnFrame() override {
        if (seen < 0) seen = static_cast<int>(door->CurrentState());
    }
};

class DoorTest : public mechanism_testing::MechanismScene {
protected:
    // Built inactive and switched on, as a room copy comes in.
    GameplayMisc::Door& MakeDoor(DoorState defaultState) {
        engine::SceneObject& object = scene.CreateObject("Door");
        object.Activate(false);
        animator = &object.Add<mechanism_testing::RecordingDoorAnimator>();
        auto& door = object.Add<GameplayMisc::Door>();
        // Set while the object is still inactive, so the default is in place before activation.
        door.defaultState = defaultState;
        door.doorOpenAnimator = animator;
        probe = &object.Add<StateProbe>();
        probe->door = &door;
        object.Activate(true);
        return door;
    }

    mechanism_testing::RecordingDoorAnimator* animator = nullptr;
    StateProbe* probe = nullptr;
};

TEST_F(DoorTest, OpensAtMostOnce) {
    GameplayMisc::Door& door = MakeDoor(DoorState::Closed);
    runner.RunFrames(1);
    EXPECT_EQ(door.CurrentState(), DoorState::Closed);
    door.OpenDoor();
    door.OpenDoor();
    EXPECT_EQ(door.CurrentState(), DoorState::Open);
    EXPECT_EQ(animator->plays, 1);
}

TEST_F(DoorTest, ADefaultOpenDoorIsClosedInItsFirstFrameAndOpensAtItsEnd) {
    GameplayMisc::Door& door = MakeDoor(DoorState::Open);
    runner.RunFrames(1);
    // The probe saw Closed during the frame and the door is Open after it, so the opening comes
    // later than the OnFrame step.
    EXPECT_EQ(probe->seen, static_cast<int>(DoorState::Closed));
    EXPECT_EQ(door.CurrentState(), DoorState::Open);
    EXPECT_EQ(animator->plays, 1);
    // More frames must not repeat the automatic opening.
    runner.RunFrames(5);
    EXPECT_EQ(animator->plays, 1);
}

TEST_F(DoorTest, WithoutAnAnimatorItOpensAndSaysWhatIsMissing) {
    GameplayMisc::Door& door = MakeDoor(DoorState::Closed);
    door.doorOpenAnimator = nullptr;
    door.OpenDoor();
    EXPECT_EQ(door.CurrentState(), DoorState::Open);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "GameplayMisc.Door on Door: doorOpenAnimator is not set"));
}

}  // namespace
