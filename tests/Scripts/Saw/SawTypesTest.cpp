/*
 * Loads a room of saws from JSON held in memory and checks what the type registry made of it. One
 * test compares the loaded fields with the text, including references between objects, which are
 * written as paths and must end up pointing inside the same template. The other asks the registry
 * itself about inheritance, named actions and declared injection. Both use the registration of the
 * whole application, so a saw type dropped from it fails here.
 */
#include "Scripts/Saw/SawTypes.h"

#include <gtest/gtest.h>

#include <memory>

#include "Frameworks/njector/InjectOperations.h"
#include "Scripts/PlayerCharacter.h"
#include "Scripts/Saw/CircleMultiSaw.h"
#include "Scripts/Saw/PathMovingSaw.h"
#include "Scripts/Saw/PingPongSaw.h"
#include "Scripts/Saw/Rotor.h"
#include "Scripts/Saw/SawJoint.h"
#include "Scripts/Saw/SawsStartTrigger.h"
#include "Scripts/Saw/TargetingSaw.h"
#include "app/AllTypes.h"
#include "engine/content/Content.h"
#include "engine/content/FileSource.h"

namespace {

class SawTypesTest : public ::testing::Test {
protected:
    SawTypesTest() {
        app::RegisterAllTypes(content.types);  // every module, as the game registers them
    }
    // The path runs from the template's root, as in Static/Dirt, and must exist, for the result is
    // dereferenced at once.
    const engine::SceneObject& Child(const engine::Template& t, const char* path) const {
        return t.Root().GetTransform().Find(path)->Object();
    }

    // Declared before the content because members are built in order and the content is
    // constructed from it.
    std::shared_ptr<engine::MemoryFiles> files = std::make_shared<engine::MemoryFiles>();
    engine::Content content{files};
};

TEST_F(SawTypesTest, ARoomOfSawsReadsEveryField) {
    // The root names Ping and Ring before either is defined, so references can be resolved only
    // when the whole tree exists. A path names an object, and the field's type decides what is
    // taken from it: Static yields a transform for the joint, Ping a saw for the list and a rigid
    // body for tr.
    files->Add("saws.json", R"({"name": "Room", "components": [{"type": "Saw.SawsStartTrigger", "fields": {"saws": ["Ping", "Ring"]}}],
      "children": [
        {"name": "Static", "components": [{"type": "Saw.BaseSaw", "fields": {"dirt": "Static/Dirt"}},
                                          {"type": "Saw.Rotor", "fields": {"target": "Static/Blade", "angularSpeed": 360}}],
         "children": [{"name": "Dirt", "active": false}, {"name": "Blade"}]},
        {"name": "Joint", "components": [{"type": "Saw.SawJoint", "fields": {"offset": [0, 0, 2], "target": "Static"}}]},
        {"name": "Path", "components": [{"type": "PathTween", "fields": {"waypoints": [[1, 0.5, 0]], "duration": 3}},
                                        {"type": "Saw.PathMovingSaw", "fields": {"path": "Path"}}]},
        {"name": "Ring", "components": [{"type": "Saw.CircleMultiSaw", "fields": {"bodies": ["Ring/B0"], "radius": 2.5,
            "rotationSpeed": 45, "phase": 0.5, "radiusAnimation": [[0, 1], [2, 1.5]]}}],
         "children": [{"name": "B0", "components": [{"type": "RigidBody", "fields": {"kinematic": true}}]}]},
        {"name": "Ping", "components": [{"type": "RigidBody"}, {"type": "Trigger", "fields": {"tag": "Wall"}},
            {"type": "Saw.PingPongSaw", "fields": {"justFlipDir180": true, "initialDirection": [0, 0, -1], "speed": 5,
             "bounceAngleMax": 30, "bounceAngleMin": 10, "tr": "Ping"}}]},
        {"name": "Lunge", "components": [{"type": "RigidBody"},
            {"type": "Saw.TargetingSaw", "fields": {"retargetInterval": 3, "speed": 6, "attackWarning": "Lunge/Warn",
             "rb": "Lunge", "timeOffset": 0.5}}],
         "children": [{"name": "Warn"}]}]})");
    engine::AssetRef<engine::Template> room = content.assets.Load<engine::Template>("saws.json");
    // Must stop the test on failure, since the lines below read through the template.
    ASSERT_TRUE(room);

    const auto& handler = *room->Root().Find<Saw::SawsStartTrigger>();
    ASSERT_EQ(handler.saws.size(), 2u);
    // List order follows the JSON, and each entry is the concrete saw found on the named object.
    EXPECT_EQ(handler.saws[0].Get(), Child(*room, "Ping").Find<Saw::PingPongSaw>());
    EXPECT_EQ(handler.saws[1].Get(), Child(*room, "Ring").Find<Saw::CircleMultiSaw>());

    const auto& still = *Child(*room, "Static").Find<Saw::BaseSaw>();
    // Dirt is inactive in the JSON, and the reference must reach it all the same.
    EXPECT_EQ(still.dirt.Get(), &Child(*room, "Static/Dirt"));
    const auto& rotor = *Child(*room, "Static").Find<Saw::Rotor>();
    EXPECT_EQ(rotor.target.Get(), &Child(*room, "Static/Blade").GetTransform());
    // Written as the whole number 360 in the JSON and read into a float field.
    EXPECT_EQ(rotor.angularSpeed, 360.0f);

    const auto& joint = *Child(*room, "Joint").Find<Saw::SawJoint>();
    EXPECT_EQ(joint.offset, glm::vec3(0, 0, 2));
    EXPECT_EQ(joint.target.Get(), &Child(*room, "Static").GetTransform());

    const auto& path = *Child(*room, "Path").Find<Saw::PathMovingSaw>();
    // The path names the very object that carries the saw, so the reference picks out the tween
    // beside it.
    EXPECT_EQ(path.path.Get(), Child(*room, "Path").Find<engine::PathTween>());

    const auto& ring = *Child(*room, "Ring").Find<Saw::CircleMultiSaw>();
    ASSERT_EQ(ring.bodies.size(), 1u);
    EXPECT_EQ(ring.bodies[0].Get(), Child(*room, "Ring/B0").Find<engine::RigidBody>());
    EXPECT_EQ(ring.radius, 2.5f);
    EXPECT_EQ(ring.rotationSpeed, 45.0f);
    EXPECT_EQ(ring.phase, 0.5f);
    // Each pair in the JSON is a time and a value, so evaluating at the last key's time, 2, gives
    // its value, 1.5.
    EXPECT_FLOAT_EQ(ring.radiusAnimation.Evaluate(2.0f), 1.5f);

    const auto& ping = *Child(*room, "Ping").Find<Saw::PingPongSaw>();
    EXPECT_TRUE(ping.justFlipDir180);
    EXPECT_EQ(ping.initialDirection, glm::vec3(0, 0, -1));
    EXPECT_EQ(ping.speed, 5.0f);
    EXPECT_EQ(ping.bounceAngleMax, 30.0f);
    EXPECT_EQ(ping.bounceAngleMin, 10.0f);
    // The same text, Ping, gave a saw in the start trigger's list; here the field asks for a rigid
    // body.
    EXPECT_EQ(ping.tr.Get(), Child(*room, "Ping").Find<engine::RigidBody>());

    const auto& lunge = *Child(*room, "Lunge").Find<Saw::TargetingSaw>();
    EXPECT_EQ(lunge.retargetInterval, 3.0f);
    EXPECT_EQ(lunge.speed, 6.0f);
    // This field holds the object itself rather than a component on it.
    EXPECT_EQ(lunge.attackWarning.Get(), &Child(*room, "Lunge/Warn"));
    EXPECT_EQ(lunge.rb.Get(), Child(*room, "Lunge").Find<engine::RigidBody>());
    EXPECT_EQ(lunge.timeOffset, 0.5f);
}

TEST_F(SawTypesTest, SawsAreHazardsWithTheirActionsAndTheTargetingSawAsksForTheAvatar) {
    const engine::TypeInfo* hazard = content.types.Find("Saw.ASaw");
    // Stops here if the base is missing, because the checks below dereference it.
    ASSERT_NE(hazard, nullptr);
    EXPECT_TRUE(hazard->IsAbstract());
    for (const char* name : {"Saw.BaseSaw", "Saw.PathMovingSaw", "Saw.CircleMultiSaw", "Saw.PingPongSaw",
                             "Saw.TargetingSaw"}) {
        const engine::TypeInfo* type = content.types.Find(name);
        ASSERT_NE(type, nullptr) << name;
        EXPECT_TRUE(type->IsA(*hazard)) << name;
        // Actions are looked up by name, so renaming one in the registration would break data that
        // refers to it.
        for (const char* action : {"Play", "Pause", "Destroy"}) EXPECT_NE(type->FindAction(action), nullptr) << name;
    }
    // The start trigger is a handler and not a saw: it must offer Handle, the action by which it
    // is set off.
    EXPECT_TRUE(content.types.Find("Saw.SawsStartTrigger")->IsA(*content.types.Find("AbstractHandlerComponent")));
    EXPECT_NE(content.types.Find("Saw.SawsStartTrigger")->FindAction("Handle"), nullptr);
    // Rotor and joint must stay outside the hazard family; a rotor, for one, turns its target
    // without any Play.
    EXPECT_FALSE(content.types.Find("Saw.Rotor")->IsA(*hazard));
    EXPECT_FALSE(content.types.Find("Saw.SawJoint")->IsA(*hazard));

    // Injection data hangs on the type as an extension, which is absent for a type that declares
    // none, hence the null check.
    const auto* inject = content.types.Find("Saw.TargetingSaw")->FindExtension<njector::InjectOperations>();
    ASSERT_NE(inject, nullptr);
    ASSERT_EQ(inject->declared.size(), 1u);
    // Compares the whole parameter list, so an added parameter fails as surely as a different one.
    EXPECT_EQ(inject->declared[0].parameters, std::vector<std::type_index>{typeid(PlayerCharacter)});
}

}  // namespace
