/*
 * Checks the mechanism types twice over: as entries in the type registry, and working together in
 * a room copied from a JSON fixture. GateRoom registers the types and binds the avatar and the
 * post effect before it copies the room, so both are there when the room's objects are created.
 * The tests then send the avatar through objects found by path and read back counters, activation,
 * positions and leaf angles. Injector bindings are static state, so the fixture clears them before
 * and after each test.
 */
#include "Scripts/MechanismTypes.h"

#include <filesystem>
#include <set>
#include <stdexcept>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "Frameworks/njector/InjectOperations.h"
#include "Frameworks/njector/Injector.h"
#include "Scripts/GameplayMisc/Door.h"
#include "Scripts/GameplayMisc/LightsOff.h"
#include "tests/Scripts/MechanismTestScene.h"
#include "Scripts/Trigger/Trigger.h"
#include "app/AllTypes.h"
#include "engine/content/Content.h"
#include "engine/content/Copy.h"
#include "engine/content/Template.h"
#include "engine/render/Camera.h"
#include "engine/render/PostEffect.h"

namespace {

// Built from this source's own path as the compiler was given it, so an absolute path makes the
// lookup independent of the working directory.
std::filesystem::path FixtureFolder() {
    return std::filesystem::path(__FILE__).parent_path() / "fixtures" / "mechanisms";
}

TEST(MechanismTypes, RegistersEveryTypeOnceInTheGameModuleWithTheLightsInjection) {
    engine::Content content{std::filesystem::temp_directory_path()};
    app::RegisterAllTypes(content.types);
    std::set<std::string> names;
    // The set refuses a name it already holds, so a type registered twice fails here under its
    // full name.
    for (const engine::TypeInfo* type : content.types.Types())
        EXPECT_TRUE(names.insert(type->FullName()).second) << type->FullName();
    for (const char* name :
         {"PickableKey", "CounterPass", "DestroyableWall", "DestroyableItems.Destroyable", "LookAtCam",
          "RotateAround", "GameplayMisc.Button", "GameplayMisc.Door", "GameplayMisc.ExitDoor",
          "GameplayMisc.DoorOpenAnimator", "GameplayMisc.HorizontalDoorOpenAnimator",
          "GameplayMisc.InterLevelDoor", "GameplayMisc.LightsOff"}) {
        const engine::TypeInfo* type = content.types.Find(name);
        ASSERT_NE(type, nullptr) << name;
        EXPECT_EQ(type->Module(), njector::Injector::GameModule) << name;
    }
    // Used without a null check because the loop above has already asserted that this name is
    // found.
    const engine::TypeInfo* lights = content.types.Find("GameplayMisc.LightsOff");
    const auto* inject = lights->FindExtension<njector::InjectOperations>();
    ASSERT_NE(inject, nullptr);
    ASSERT_EQ(inject->declared.size(), 1u);
    EXPECT_EQ(inject->declared[0].parameters.size(), 2u);
    EXPECT_NE(content.types.Find("GameplayMisc.ExitDoor")->FindAction("OpenDoor"), nullptr);
}

class GateRoom : public mechanism_testing::MechanismScene {
protected:
    GateRoom() {
        njector::Injector::ResetForTests();
        app::RegisterAllTypes(content.types);
        engine::SceneObject& camera = scene.CreateObject("Camera");
        camera.Add<engine::Camera>();
        post = &camera.Add<engine::PostEffect>();
        // Starts disabled, so a test that finds it enabled knows that the room did it.
        post->SetEnabled(false);
        njector::Injector::Bind<PlayerCharacter>(avatar);
        njector::Injector::Bind<engine::PostEffect>(post);
        auto source = content.assets.Load<engine::Template>("gate-room.json");
        // A constructor cannot hold a fatal gtest assertion, so a failed load leaves `room` null
        // and each test asserts it before using Find.
        EXPECT_TRUE(source) << "the fixture does not load";
        if (source) room = engine::CreateCopy(*source);
        // The room's first frame is over before a test body starts.
        runner.RunFrames(1);
    }
    ~GateRoom() override { njector::Injector::ResetForTests(); }

    // A wrong path throws, which gtest reports as a failure of the test, instead of returning a
    // null to dereference.
    engine::SceneObject& Find(const std::string& path) const {
        engine::Transform* found = room->GetTransform().Find(path);
        if (!found) throw std::runtime_error("no object " + path + " in the room");
        return found->Object();
    }
    glm::vec3 PositionOf(const std::string& path) const { return Find(path).GetTransform().Position(); }
    // The leaf's turn about Y in degrees, from where its rotation sends +Z: -95 degrees gives f of
    // about (-0.996, 0, -0.087), and atan2(x, z) returns -95. Results lie between -180 and 180.
    static float Yaw(const engine::SceneObject& leaf) {
        const glm::vec3 f = leaf.GetTransform().LocalRotation() * glm::vec3(0, 0, 1);
        return glm::degrees(std::atan2(f.x, f.z));
    }

    engine::Content content{FixtureFolder()};
    engine::PostEffect* post = nullptr;
    engine::SceneObject* room = nullptr;
};

TEST_F(GateRoom, LoadsWithoutAComplaint) {
    ASSERT_NE(room, nullptr);
    for (const engine::LogEntry& entry : log.Entries())
        EXPECT_EQ(entry.level, engine::LogLevel::Info) << entry.text;
}

TEST_F(GateRoom, TwoKeysOpenTheGateItsPlateAndItsDoor) {
    ASSERT_NE(room, nullptr);
    // Without keys the gate must keep its blocker. Touch also takes the avatar away again, so the
    // later touch counts as a new one.
    Touch(PositionOf("Gate"));
    EXPECT_TRUE(Find("Gate/Plate/Blocker").IsActivated());
    Touch(PositionOf("Key A"));
    Touch(PositionOf("Key B"));
    EXPECT_EQ(avatar->GetCount("silver_key"), 2);
    Touch(PositionOf("Gate"));
    // 15 frames of 0.02 s, after which the slab and both leaves must be at their end positions.
    RunSeconds(0.3f);
    EXPECT_EQ(avatar->GetCount("silver_key"), 0);
    EXPECT_FALSE(Find("Gate/Plate/Blocker").IsActivated());
    EXPECT_NEAR(Find("Gate/Plate/Slab").GetTransform().LocalPosition().y, -4.0f, 1e-4f);
    EXPECT_NEAR(Yaw(Find("Door/Left")), -95.0f, 0.01f);
    EXPECT_NEAR(Yaw(Find("Door/Right")), 95.0f, 0.01f);
}

TEST_F(GateRoom, TheButtonOpensTheExitDoorWhoseTriggerEndsTheRoom) {
    ASSERT_NE(room, nullptr);
    int ended = 0;
    Find("Exit door/End").Find<Trigger>()->OnTriggered.Subscribe([&ended] { ++ended; });
    // A point in front of the exit door; going there before the button is pressed must not end the
    // room.
    Touch(PositionOf("Exit door") + glm::vec3(0, 1, 0.6f));
    EXPECT_EQ(ended, 0);
    Touch(PositionOf("Button"));
    EXPECT_EQ(avatar->GetCount("exit_button"), 1);
    EXPECT_TRUE(Find("Exit door/End").IsActivated());
    Touch(PositionOf("Exit door/End"));
    EXPECT_EQ(ended, 1);
}

TEST_F(GateRoom, ADefaultOpenDoorOpensItselfAfterItsFirstFrame) {
    ASSERT_NE(room, nullptr);
    // The state is already Open after the constructor's single frame, while the leaf's angle is
    // checked only 0.3 s later.
    EXPECT_EQ(Find("Side door").Find<GameplayMisc::Door>()->CurrentState(),
              GameplayMisc::DoorState::Open);
    EXPECT_EQ(Find("Door").Find<GameplayMisc::Door>()->CurrentState(),
              GameplayMisc::DoorState::Closed);
    RunSeconds(0.3f);
    EXPECT_NEAR(Yaw(Find("Side door/Left")), -95.0f, 0.01f);
}

TEST_F(GateRoom, TheLightsAreInjectedAndRestoredWhenTheRoomGoes) {
    ASSERT_NE(room, nullptr);
    EXPECT_TRUE(post->Enabled());
    Find("Lights").Find<GameplayMisc::LightsOff>()->Handle();
    RunSeconds(0.5f);
    // The room goes after the lights have been handled, so what is checked below is the state left
    // on a camera that outlives it.
    engine::Destroy(*room);
    runner.RunFrames(1);
    EXPECT_FALSE(post->Enabled());
    EXPECT_FLOAT_EQ(post->contrast, 0.0f);
}

}  // namespace
