/*
 * Builds a crate from intact geometry, hidden chunks and a trigger volume, and checks that the
 * trigger's firing swaps the first for the second. The crate is assembled while inactive, so the
 * component subscribes to a trigger that is already assigned. Touching the volume then runs the
 * break through the trigger's event, and destroying the component ends that link.
 */
#include "Scripts/DestroyableItems/Destroyable.h"

#include "tests/Scripts/MechanismTestScene.h"
#include "Scripts/Trigger/Trigger.h"

namespace {

class DestroyableTest : public mechanism_testing::MechanismScene {
protected:
    DestroyableTest() {
        engine::SceneObject& crate = scene.CreateObject("Crate");
        crate.Activate(false);  // fields first, then the creation callbacks, as a loaded room
        item = &crate.Add<DestroyableItems::Destroyable>();
        item->geometry = &scene.CreateObject("Box", &crate.GetTransform());
        chunks = &scene.CreateObject("Chunks", &crate.GetTransform());
        chunks->Activate(false);
        item->destroyFx = chunks;
        engine::SceneObject& volume = TouchVolume("Trigger", At);
        volume.GetTransform().SetParent(&crate.GetTransform());
        trigger = &volume.Add<Trigger>();  // tag "": the avatar or any saw
        item->trigger = trigger;
        crate.Activate(true);
        runner.RunFrames(1);
    }

    static constexpr glm::vec3 At{-3.0f, 0.5f, 0.0f};
    DestroyableItems::Destroyable* item = nullptr;
    engine::SceneObject* chunks = nullptr;
    Trigger* trigger = nullptr;
};

TEST_F(DestroyableTest, BreaksWhenItsTriggerFires) {
    EXPECT_TRUE(item->geometry->IsActivated());
    Touch(At);
    EXPECT_FALSE(item->geometry->IsActivated());
    EXPECT_TRUE(chunks->IsActivated());
}

TEST_F(DestroyableTest, EveryFiringRepeatsTheBreak) {
    Touch(At);
    // Undoes the break by hand, so the second touch has something to change and a component that
    // reacts only once would fail.
    item->geometry->Activate(true);
    chunks->Activate(false);
    Touch(At);
    EXPECT_FALSE(item->geometry->IsActivated());
    EXPECT_TRUE(chunks->IsActivated());
}

TEST_F(DestroyableTest, LeavesTheTriggerWhenDestroyed) {
    EXPECT_EQ(trigger->OnTriggered.SubscriberCount(), 1u);
    // Only the component goes; the crate, its chunks and the trigger stay, so the later touch
    // still reaches a working trigger that must no longer break anything.
    engine::Destroy(*item);
    runner.RunFrames(1);
    EXPECT_EQ(trigger->OnTriggered.SubscriberCount(), 0u);
    Touch(At);
    EXPECT_FALSE(chunks->IsActivated());
}

}  // namespace
