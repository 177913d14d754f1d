/*
 * Checks that the avatar's registered types are enough to load it from a template file: references
 * between components resolve inside the copy, number fields arrive, and scene events can call
 * actions by name. The fixture adds the engine components the file uses to the registry of the
 * shared avatar scene, whose own hand-built avatar plays no part in the comparisons.
 */
#include "Scripts/AvatarTypes.h"

#include <gtest/gtest.h>

#include "tests/Scripts/AvatarTestScene.h"
#include "Scripts/Trigger/DisableTutorOnPlayerMove.h"
#include "Scripts/Trigger/SceneEventTrigger.h"
#include "engine/content/Copy.h"

namespace {

class AvatarTypesTest : public avatar_testing::AvatarScene {
protected:
    AvatarTypesTest() {
        // Names the engine module again, as the base fixture had moved on to "game". This has to
        // happen before avatar.json is loaded.
        types().BeginModule("engine-for-tests");
        types().Component<engine::RigidBody>("RigidBody");
        types().Component<engine::Animator>("Animator");
        types().Component<engine::Joystick>("Joystick");
    }
    engine::TypeRegistry& types() { return content.types; }
};

TEST_F(AvatarTypesTest, LoadsTheAvatarWithItsSceneValues) {
    auto source = content.assets.Load<engine::Template>("avatar.json");
    ASSERT_TRUE(source);
    engine::SceneObject* copy = engine::CreateCopy(*source);
    ASSERT_NE(copy, nullptr);

    auto* loaded = copy->Find<PlayerCharacter>();
    auto* moves = copy->Find<CharacterMoveController>();
    ASSERT_NE(loaded, nullptr);
    ASSERT_NE(moves, nullptr);
    // Compared with what was found in this copy, so a reference to the fixture's own avatar would
    // fail.
    EXPECT_EQ(loaded->moveController.Get(), moves);
    EXPECT_EQ(loaded->characterGeometryRoot.Get(), &copy->GetTransform().Find("Model")->Object());
    EXPECT_EQ(loaded->FXRoot.Get(), &copy->GetTransform().Find("FX")->Object());
    ASSERT_NE(loaded->deathVFX.Get(), nullptr);
    EXPECT_EQ(loaded->deathVFX->splash.Get(),
              copy->GetTransform().Find("Death/Splash")->Object().Find<engine::ParticleEffect>());
    EXPECT_FLOAT_EQ(moves->baseMoveSpeed, 5.5f);
    EXPECT_FLOAT_EQ(moves->CurrentSpeed(), 5.5f);  // taken at creation
    EXPECT_EQ(moves->joystick.Get(),
              copy->GetTransform().Find("Stick")->Object().Find<engine::Joystick>());

    // The scene-editor wiring and the handler's hint.
    auto* exit = copy->GetTransform().Find("Exit")->Object().Find<SceneEventTrigger>();
    ASSERT_NE(exit, nullptr);
    EXPECT_EQ(exit->tag, "Player");
    // Fires the event directly, without a physics contact; the hidden model then shows that the
    // file's wiring reached the copied PlayerCharacter.
    exit->OnTriggered.Invoke();
    EXPECT_FALSE(loaded->characterGeometryRoot->IsActivated());
    copy->GetTransform().Find("Handlers")->Object().Find<DisableTutorOnPlayerMove>()->Handle();
    EXPECT_FALSE(copy->GetTransform().Find("Hint")->Object().IsActivated());
}

TEST_F(AvatarTypesTest, ListsTheActionsSceneEventsMayCall) {
    const engine::TypeInfo* player = types().Find<PlayerCharacter>();
    ASSERT_NE(player, nullptr);
    // Scene events refer to these by name, so renaming a registration breaks wiring that the
    // compiler cannot see.
    for (const char* action : {"Kill", "EnableMovement", "EnableMesh", "EnableVFX", "Suspend"})
        EXPECT_NE(player->FindAction(action), nullptr) << action;
    const engine::TypeInfo* tutor = types().Find<DisableTutorOnPlayerMove>();
    ASSERT_NE(tutor, nullptr);
    EXPECT_NE(tutor->FindAction("Handle"), nullptr);  // from its base
    EXPECT_NE(types().Find("SceneEventTrigger")->FindField("tag"), nullptr);
}

}  // namespace
