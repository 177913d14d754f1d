/*
 * Checks what CreateCopy makes of a template or a live object: field values, references, creation
 * callbacks, placement, and what it does when it cannot copy. Templates come from in-memory JSON,
 * or from files on disk in the last test, and are copied into the active scene of a headless
 * engine. That engine and its scene must exist before the copy is made. The test components write
 * to a shared journal, which shows what ran and in which order.
 */
#include "engine/content/Copy.h"

#include <gtest/gtest.h>

#include "tests/engine/content/ContentFixture.h"
#include "engine/content/Dump.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace contenttest {
namespace {

class CopyTest : public ContentFixture {
protected:
    // Must be declared before scene, which is created from it. The content belongs to the base
    // class, so it is built earlier and destroyed later than the engine.
    HeadlessRunner runner;
    Scene& scene = runner.GetEngine().scenes.CreateScene("Game");

    // The store keeps the template as long as the content lives.
    const Template& LoadTemplate(const std::string& path) {
        // The load below is then served from the store.
        Root(path);  // fails the test on errors
        return *content.assets.Load<Template>(path);
    }
};

TEST_F(CopyTest, AFieldBehindASetterIsLoadedCopiedAndDumpedThroughIt) {
    Add("lamp.json", R"json({"name": "Lamp", "components": [{"type": "test.Dimmer", "fields": {"level": 0.25}}]})json");
    const Template& lamp = LoadTemplate("lamp.json");
    // The counter tells a write through the setter from a value put straight into the member: the
    // level would be right either way, but writes would stay 0.
    const Dimmer& loaded = *lamp.Root().Find<Dimmer>();
    EXPECT_FLOAT_EQ(loaded.Level(), 0.25f);
    EXPECT_EQ(loaded.writes, 1) << "the reader wrote through the setter";
    SceneObject* copy = CreateCopy(lamp);
    ASSERT_TRUE(copy);
    const Dimmer& copied = *copy->Find<Dimmer>();
    EXPECT_FLOAT_EQ(copied.Level(), 0.25f);
    EXPECT_EQ(copied.writes, 1) << "so did the copy";
    EXPECT_EQ(DumpObject(content.types, *copy)["components"][0]["fields"]["level"], 0.25f);
}

TEST_F(CopyTest, ReferencesInsideTheCopyPointAtTheCopyAndOutsideOnesStay) {
    // The raw string needs its own delimiter: "Activate(false)" contains a closing bracket
    // followed by a quote, which would end a plain raw string there.
    Add("room.json", R"json({"name": "Room", "children": [
        {"name": "Inner",
         "components": [
           {"type": "test.Ring", "fields": {"bodies": ["Inner/B1"], "first": "Inner/B1", "centre": "Outer"}},
           {"type": "test.Spinner", "fields": {"target": "Inner/B1", "waypoints": ["Outer", "Inner"]}},
           {"type": "test.Switch", "fields": {"onPressed": [
             {"target": "Inner/B1", "action": "test.Door.Open"}, {"target": "Outer", "action": "Activate(false)"}]}}],
         "children": [{"name": "B1", "components": [
           {"type": "test.Blade", "fields": {"dirt": "Inner/B1"}}, {"type": "test.Door", "fields": {"doorName": "b1"}}]}]},
        {"name": "Outer"}]})json");
    // The first copy turns the template into live objects, so that Inner can be copied by itself
    // with Outer left outside.
    SceneObject* room = CreateCopy(LoadTemplate("room.json"));
    ASSERT_TRUE(room);
    SceneObject& inner = At(*room, "Inner");
    SceneObject& outer = At(*room, "Outer");

    // A live object copies the same way; here its references to "Outer" lead out of the copy.
    SceneObject* copy = CreateCopy(inner);
    ASSERT_TRUE(copy);
    ASSERT_NE(copy, &inner);
    SceneObject& b1 = At(*copy, "B1");
    const Ring& ring = *copy->Find<Ring>();
    ASSERT_EQ(ring.bodies.size(), 1u);
    EXPECT_EQ(ring.bodies[0].Get(), b1.Find<Blade>());
    EXPECT_EQ(ring.first.Get(), b1.Find<Blade>());
    // Outer is not below Inner, so it has no counterpart in the copy and the reference keeps the
    // original object.
    EXPECT_EQ(ring.centre.Get(), &outer);
    const Spinner& spinner = *copy->Find<Spinner>();
    EXPECT_EQ(spinner.target.Get(), &b1.GetTransform());
    ASSERT_EQ(spinner.waypoints.size(), 2u);
    // One list can hold both kinds: the first entry stays on the outside object, while the second
    // moves from Inner to the copy's own root.
    EXPECT_EQ(spinner.waypoints[0].Get(), &outer.GetTransform());
    EXPECT_EQ(spinner.waypoints[1].Get(), &copy->GetTransform());
    EXPECT_EQ(b1.Find<Blade>()->dirt.Get(), &b1);

    // The copied event calls the copied door and the outside object.
    copy->Find<Switch>()->Press();
    EXPECT_EQ(b1.Find<Door>()->opens, 1);
    // The source's door must stay shut. If the event had kept its old target, this door would have
    // opened and not the copied one.
    EXPECT_EQ(At(inner, "B1").Find<Door>()->opens, 0);
    EXPECT_FALSE(outer.IsActivated());
    // A single entry shows that the door opened once, and its "b1" that doorName was copied too.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"b1:open"}));
}

TEST_F(CopyTest, OnlyTheFieldListIsCopiedTheRestStartsFromDefaults) {
    SceneObject& live = scene.CreateObject("Live");
    Spinner& s = live.Add<Spinner>();
    s.speed = 10.0f;
    s.spins = 5;  // run-time state, not a field
    s.SetEnabled(false);
    live.SetTag("Saw");
    live.GetTransform().SetLocalPosition({1, 2, 3});
    SceneObject* copy = CreateCopy(live);
    ASSERT_TRUE(copy);
    const Spinner& c = *copy->Find<Spinner>();
    // Besides the component's fields, the copy takes over its enabled flag and the object's tag
    // and position.
    EXPECT_EQ(c.speed, 10.0f);
    EXPECT_EQ(c.spins, 0);
    EXPECT_FALSE(c.Enabled());
    EXPECT_EQ(copy->Tag(), "Saw");
    EXPECT_EQ(copy->GetTransform().LocalPosition(), glm::vec3(1, 2, 3));
}

TEST_F(CopyTest, CreationCallbacksRunInExecutionOrderThenHierarchyOrder) {
    Add("a.json", R"({"name": "A",
        "components": [{"type": "test.Recorder", "fields": {"label": "root"}},
                       {"type": "test.LateRecorder", "fields": {"label": "root-late"}}],
        "children": [
          {"name": "C", "components": [{"type": "test.EarlyRecorder", "fields": {"label": "child-early"}},
                                       {"type": "test.Recorder", "fields": {"label": "child"}}]},
          {"name": "Hidden", "active": false, "components": [{"type": "test.EarlyRecorder", "fields": {"label": "hidden"}}]}]})");
    const Template& templ = LoadTemplate("a.json");
    // Loading alone must not run callbacks, so the entries below come from the copy.
    EXPECT_TRUE(Journal().empty());
    SceneObject* copy = CreateCopy(templ);
    ASSERT_TRUE(copy);
    // Execution order is applied across the whole copy before hierarchy order: the child's early
    // recorder runs ahead of the root's normal one. Within the same order the parent comes before
    // the child. Hidden is inactive and therefore missing here.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"child-early:created", "root:created", "child:created",
                                                   "root-late:created"}));
    At(*copy, "Hidden").Activate(true);  // created inactive: its callbacks wait for the activation
    EXPECT_EQ(Journal().back(), "hidden:created");
}

TEST_F(CopyTest, ACopyGoesUnderAParentAtAWorldPose) {
    Add("a.json", R"({"name": "A", "position": [0, 1, 0]})");
    const Template& templ = LoadTemplate("a.json");
    SceneObject& parent = scene.CreateObject("Parent");
    // The parent is both moved and turned, so a world pose taken for a local one would put the
    // copy somewhere else and fail the checks.
    parent.GetTransform().SetPosition({10, 0, 0});
    parent.GetTransform().SetAnglesDeg({0, 90, 0});

    const glm::quat facing = Transform::FromEuler({0, 45, 0});
    SceneObject* placed = CreateCopy(templ, {glm::vec3(10, 0, 5), facing, &parent.GetTransform()});
    ASSERT_TRUE(placed);
    EXPECT_EQ(placed->GetTransform().Parent(), &parent.GetTransform());
    EXPECT_EQ(placed->GetScene(), &scene);
    const glm::vec3 p = placed->GetTransform().Position();
    EXPECT_NEAR(glm::distance(p, glm::vec3(10, 0, 5)), 0.0f, 1e-4f);
    // A quaternion and its negative are the same rotation, so the sign of the dot product is
    // dropped.
    EXPECT_NEAR(std::abs(glm::dot(placed->GetTransform().Rotation(), facing)), 1.0f, 1e-5f);

    // Without a pose the template's local one stands, under the parent.
    SceneObject* kept = CreateCopy(templ, &parent.GetTransform());
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->GetTransform().LocalPosition(), glm::vec3(0, 1, 0));

    // A live child copied out to the root stays where it is in the world.
    SceneObject* loose = CreateCopy(*kept);
    ASSERT_TRUE(loose);
    EXPECT_EQ(loose->GetTransform().Parent(), nullptr);
    // The local (0, 1, 0) of kept is (10, 1, 0) in the world, as the parent's turn about y leaves
    // it alone. The copy has no parent, so its own local position has to change to keep that
    // place.
    EXPECT_NEAR(glm::distance(loose->GetTransform().Position(), kept->GetTransform().Position()), 0.0f,
                1e-5f);
    EXPECT_NEAR(std::abs(glm::dot(loose->GetTransform().Rotation(), kept->GetTransform().Rotation())), 1.0f,
                1e-5f);
}

TEST_F(CopyTest, ComponentsOfUnregisteredTypesAreLeftOutWithAnError) {
    LogCapture log;
    Log::SetEcho(false);
    SceneObject& live = scene.CreateObject("Live");
    // The unregistered component is added first, so the door also shows that copying goes on after
    // the one left out.
    live.Add<Unregistered>();
    live.Add<Door>();
    SceneObject* copy = CreateCopy(live);
    Log::SetEcho(true);
    ASSERT_TRUE(copy);
    ASSERT_EQ(copy->Components().size(), 1u);
    EXPECT_TRUE(copy->Find<Door>());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Cannot copy a component of 'Live'"));
}

TEST_F(CopyTest, WithoutAnActiveSceneNothingIsCopied) {
    Add("a.json", R"({"name": "A"})");
    // Loaded while the fixture's engine is still the current one, so the copy below is the first
    // step that finds no scene.
    const Template& templ = LoadTemplate("a.json");
    HeadlessRunner other;  // the current engine now, with no scene at all
    LogCapture log;
    Log::SetEcho(false);
    // The fixture's scene still exists, but it belongs to the other engine and does not count. The
    // failure is a null result and a logged error.
    EXPECT_EQ(CreateCopy(templ), nullptr);
    Log::SetEcho(true);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Cannot copy 'A': there is no active scene"));
}

// Files on disk: a room with a nested ring of blade instances, references and an event.
TEST(CopyFromFiles, ATemplateWithNestedInstancesReferencesAndEventsRunsInTheHeadlessRunner) {
    Content content(FixturesDir() + "/good");
    RegisterTestTypes(content.types);
    // This test does not use the fixture, so it has to clear the shared journal of entries left by
    // earlier tests.
    Journal().clear();
    HeadlessRunner runner;
    runner.GetEngine().scenes.CreateScene("Game");
    AssetRef<Template> templ = content.assets.Load<Template>("rooms/room.json");
    ASSERT_TRUE(templ);
    SceneObject* room = CreateCopy(*templ);
    ASSERT_TRUE(room);

    const Ring& ring = *At(*room, "Ring").Find<Ring>();
    ASSERT_EQ(ring.bodies.size(), 2u);
    EXPECT_EQ(ring.bodies[0].Get(), At(*room, "Ring/North").Find<Blade>());
    // Both overrides set the same field at different depths, and the room's reaches through the
    // ring down to one of its blades.
    EXPECT_FLOAT_EQ(ring.bodies[0]->radius, 0.6f);  // the room's override
    EXPECT_FLOAT_EQ(ring.bodies[1]->radius, 0.8f);  // the ring's override
    EXPECT_EQ(At(*room, "Ring/South/Disc").GetTransform().LocalScale(), glm::vec3(2, 1, 2));
    EXPECT_EQ(ring.palette->title, "sawmill");
    EXPECT_EQ(ring.icon->text, "*");
    EXPECT_EQ(ring.spawn.Get(), content.assets.Load<Template>("saws/blade.json").Get());  // cached, shared
    EXPECT_TRUE(At(*room, "Ring/East").Find<Blade>());

    // One second at 60 frames: each blade's disc turns by its speed.
    runner.RunFrames(60);
    const float northYaw = At(*room, "Ring/North/Disc").GetTransform().LocalAnglesDeg().y;
    const float southYaw = At(*room, "Ring/South/Disc").GetTransform().LocalAnglesDeg().y;
    EXPECT_NEAR(std::fmod(northYaw + 360.0f, 360.0f), 0.0f, 0.5f);  // 360 degrees per second
    EXPECT_NEAR(southYaw, 180.0f, 0.5f);                            // overridden to 180

    // One press runs actions on three objects: it opens the exit door, activates North's Dirt and
    // arms South's blade.
    room->Find<Switch>()->Press();
    const ExitDoor& exit = *At(*room, "Exit").Find<ExitDoor>();
    EXPECT_EQ(exit.opens, 1);
    EXPECT_TRUE(exit.open);
    EXPECT_FLOAT_EQ(exit.delay, 0.25f);
    EXPECT_TRUE(At(*room, "Ring/North/Dirt").IsActivated());
    EXPECT_TRUE(At(*room, "Ring/South").Find<Blade>()->armed);
    // The door is the one target that writes to the journal, and neither the creation of the room
    // nor the frames run before the press added an entry.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"exit:open"}));
}

}  // namespace
}  // namespace contenttest
