/*
 * Checks how JSON text becomes templates, scenes and data assets, and which errors a faulty file
 * gives. A test adds files to the in-memory store and then loads one by path: Root gives a
 * template's root object and fails the test on an error, while Errors gives the error list of a
 * file meant to fail. Files must be added before the first load that needs them, because the store
 * keeps the result of that load. Good files are checked through the objects, fields and references
 * built from them, and faulty ones mostly through a table of cases run by one parameterised test.
 */
#include "engine/content/ContentReader.h"

#include <gtest/gtest.h>

#include "tests/engine/content/ContentFixture.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Scene.h"

namespace contenttest {
namespace {

// The base values that the override tests build on: radius 0.5 and a Dirt child that starts
// inactive, so a changed radius or an active Dirt can only come from an override. The "dirt" path
// starts at this file's root.
const char* const kBlade = R"({
  "name": "Blade",
  "components": [{"type": "test.Blade", "fields": {"radius": 0.5, "dirt": "Dirt"}}],
  "children": [{"name": "Dirt", "active": false}]
})";

class ContentReader : public ContentFixture {
protected:
    // The base fixture is complete by now, so its files can be filled here. The derived error
    // tests get the blade in the same way.
    ContentReader() { Add("saws/blade.json", kBlade); }
};

TEST_F(ContentReader, NestedInstancesApplyOverridesFromTheInnermostOut) {
    Add("saws/pair.json", R"({"name": "Pair", "children": [
        {"instance": "saws/blade.json", "name": "Left", "position": [-1, 0, 0],
         "overrides": {".": {"test.Blade": {"radius": 0.6}}}},
        {"instance": "saws/blade.json", "name": "Right", "position": [1, 0, 0]}]})");
    // Override keys are paths from the instance's root, so "Left" and "Right/Dirt" are looked up
    // inside the pair and not in the room. The position of Q is written on the instance itself and
    // moves its root.
    Add("room.json", R"({"name": "Room", "children": [
        {"instance": "saws/pair.json", "name": "P",
         "overrides": {"Left": {"test.Blade": {"radius": 0.9}}, "Right/Dirt": {"active": true}}},
        {"instance": "saws/pair.json", "name": "Q", "position": [0, 0, 4]}]})");
    const SceneObject& room = Root("room.json");

    struct Case {
        const char* path;
        float radius;
        glm::vec3 position;
        bool dirtActive;
    };
    // The radius of a Left blade starts at 0.5 in the blade file, becomes 0.6 in the pair and 0.9
    // where the room overrides it. P/Left goes through all three steps, Q/Left stops at 0.6, and
    // the Right blades keep 0.5.
    const Case cases[] = {
        {"P/Left", 0.9f, {-1, 0, 0}, false},  // the outer override wins over the pair's own
        {"P/Right", 0.5f, {1, 0, 0}, true},   // an override reaches into the pair's children
        {"Q/Left", 0.6f, {-1, 0, 0}, false},  // the pair's own override stands where none is given
        {"Q/Right", 0.5f, {1, 0, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        SceneObject& blade = At(room, c.path);
        EXPECT_FLOAT_EQ(blade.Find<Blade>()->radius, c.radius);
        // Positions are local to the pair, so Q's own offset of 4 along z does not show here and
        // is checked after the loop.
        EXPECT_EQ(blade.GetTransform().LocalPosition(), c.position);
        // Each copy's reference leads to its own Dirt.
        EXPECT_EQ(blade.Find<Blade>()->dirt.Get(), &At(blade, "Dirt"));
        EXPECT_EQ(At(blade, "Dirt").IsActivated(), c.dirtActive);
    }
    EXPECT_EQ(At(room, "Q").GetTransform().LocalPosition(), glm::vec3(0, 0, 4));
}

TEST_F(ContentReader, InstancesTakeAddedChildrenAndComponentsAndPathsOfTheOuterFile) {
    Add("saws/ring.json",
        R"({"name": "Ring", "components": [{"type": "test.Ring", "fields": {"centre": "."}}]})");
    // Two starting points meet here. The override key "." is the instance's root, but the paths
    // inside the values start at the room's root, hence "R/B1" and not "B1". They also name
    // children added by the same entry, so references can be resolved only once those children
    // exist.
    Add("room.json", R"({"name": "Room", "children": [
        {"instance": "saws/ring.json", "name": "R",
         "components": [{"type": "test.Spinner", "fields": {"target": "R/B2"}}],
         "children": [{"instance": "saws/blade.json", "name": "B1"}, {"instance": "saws/blade.json", "name": "B2"}],
         "overrides": {".": {"test.Ring": {"bodies": ["R/B1", "R/B2"], "first": "R/B2"}}}}]})");
    const SceneObject& room = Root("room.json");
    SceneObject& ring = At(room, "R");
    const Ring& r = *ring.Find<Ring>();
    ASSERT_EQ(r.bodies.size(), 2u);
    // The path names an object, and the field's type picks the component on it: a Blade here, a
    // Transform for the spinner's target below.
    EXPECT_EQ(r.bodies[0].Get(), At(room, "R/B1").Find<Blade>());
    EXPECT_EQ(r.bodies[1].Get(), At(room, "R/B2").Find<Blade>());
    EXPECT_EQ(r.first.Get(), At(room, "R/B2").Find<Blade>());  // a Hazard reference finds the Blade
    EXPECT_EQ(r.centre.Get(), &ring);  // the ring template's own "." is the instance's root
    EXPECT_EQ(ring.Find<Spinner>()->target.Get(), &At(room, "R/B2").GetTransform());
}

TEST_F(ContentReader, PathsMayNameObjectsWrittenLaterInTheFileAndScenePathsStartAtARoot) {
    // The component stands before the children it names, so a reader that resolved paths while
    // still building objects would not find "Late/Deep".
    Add("later.json", R"({"name": "A",
        "components": [{"type": "test.Spinner", "fields": {"target": "Late/Deep", "waypoints": [".", "Late"]}}],
        "children": [{"name": "Late", "children": [{"name": "Deep"}]}]})");
    const SceneObject& a = Root("later.json");
    const Spinner& s = *a.Find<Spinner>();
    EXPECT_EQ(s.target.Get(), &At(a, "Late/Deep").GetTransform());
    ASSERT_EQ(s.waypoints.size(), 2u);
    // In a template "." is the root object, which carries the component here.
    EXPECT_EQ(s.waypoints[0].Get(), &a.GetTransform());
    EXPECT_EQ(s.waypoints[1].Get(), &At(a, "Late").GetTransform());

    // A scene has several roots, so the first part of a path names one of them. A component on A
    // can therefore reach "B/Child", which is under another root and written later.
    Add("scene.json", R"({"scene": "Main", "buildIndex": 0, "roots": [
        {"name": "A", "components": [{"type": "test.Ring", "fields": {"centre": "B/Child"}}]},
        {"name": "B", "children": [{"name": "Child"}]}]})");
    // The cast gives null both when the load failed and when the asset is of another type, so the
    // next check covers both.
    auto scene = std::dynamic_pointer_cast<SceneAsset>(content.assets.LoadAny("scene.json").asset);
    ASSERT_TRUE(scene);
    EXPECT_EQ(scene->Name(), "Main");
    ASSERT_EQ(scene->Roots().size(), 2u);
    EXPECT_EQ(scene->Roots()[0]->Find<Ring>()->centre.Get(), &At(*scene->Roots()[1], "Child"));
}

TEST_F(ContentReader, AComponentReferenceMayNameTheTypeOnAnObjectWithSeveral) {
    // The rings sit on children, but "." still means the file's root A and not the object holding
    // the component. A has two components that fit a Door reference: without a type the first one
    // is taken, and ":test.ExitDoor" picks the other.
    Add("a.json", R"({"name": "A", "components": [{"type": "test.Door"}, {"type": "test.ExitDoor"}],
        "children": [{"name": "R1", "components": [{"type": "test.Ring", "fields": {"gate": "."}}]},
                     {"name": "R2", "components": [{"type": "test.Ring", "fields": {"gate": ".:test.ExitDoor"}}]}]})");
    const SceneObject& a = Root("a.json");
    EXPECT_EQ(At(a, "R1").Find<Ring>()->gate.Get(), a.Find<Door>());
    EXPECT_EQ(At(a, "R2").Find<Ring>()->gate.Get(), a.Find<ExitDoor>());

    // Three ways to get the type after the colon wrong: a type that does not fit the field, a
    // fitting type that the object lacks, and a type that is not registered.
    const struct {
        const char* value;
        const char* message;
    } cases[] = {
        {".:test.Spinner", "'.:test.Spinner': a test.Spinner is not a test.Door"},
        {"R1:test.Door", "'A/R1' has no test.Door component"},
        {".:test.Dor", "unknown component type 'test.Dor' in '.:test.Dor' (did you mean 'test.Door'?)"},
    };
    for (const auto& c : cases) {
        // The index in the array gives a separate file name per case, bad-0.json to bad-2.json.
        // With one shared name the store would hand back the first case's errors again.
        const std::string file = std::string("bad-") + std::to_string(&c - cases) + ".json";
        Add(file, std::string(R"({"name": "A", "components": [{"type": "test.Ring", "fields": {"gate": ")") +
                      c.value + R"("}}], "children": [{"name": "R1"}]})");
        const std::vector<ContentError>& errors = Errors(file);
        ASSERT_EQ(errors.size(), 1u) << c.value;
        EXPECT_EQ(errors[0].message, c.message);
    }
}

TEST_F(ContentReader, FieldsAFileLeavesOutKeepTheDefaultsOfTheCode) {
    Add("a.json", R"({"components": [{"type": "test.Spinner", "fields": {"speed": 45}}]})");
    const SceneObject& a = Root("a.json");
    EXPECT_EQ(a.Name(), "a");  // a root's name defaults to the file's stem
    const Spinner& read = *a.Find<Spinner>();
    // Comparing with an object made by the code, not with written numbers, keeps the test right
    // when a default changes.
    const Spinner defaults;
    EXPECT_EQ(read.speed, 45.0f);
    EXPECT_EQ(read.teeth, defaults.teeth);
    EXPECT_EQ(read.label, defaults.label);
    EXPECT_EQ(read.mode, defaults.mode);
    EXPECT_EQ(read.size, defaults.size);
    EXPECT_EQ(read.weights, defaults.weights);
    EXPECT_EQ(read.tint, defaults.tint);
    EXPECT_EQ(read.steps, defaults.steps);
    // The curve is checked by sampling it at one time, so its expected value is written out.
    EXPECT_EQ(read.radius.Evaluate(3.0f), 1.0f);
    EXPECT_EQ(a.Tag(), "");
    EXPECT_TRUE(a.IsActivated());
}

TEST_F(ContentReader, ValuesOfEveryKindAreRead) {
    // Almost every value differs in kind from its neighbour: plain numbers, an enum by name, a
    // colour as text, a rotation as angles, curves and lists of curves. A key of a curve is [time,
    // value], optionally followed by tangents.
    Add("a.json", R"({"name": "A", "tag": "Saw", "rotation": [0, 90, 0], "scale": [2, 2, 2],
      "components": [{"type": "test.Spinner", "enabled": false, "fields": {
        "clockwise": false, "teeth": 7, "speed": 1.5, "label": "x", "mode": "Stop",
        "size": [3, 4], "axis": [1, 0, 0], "weights": [1, 2, 3, 4], "tint": "#FF8000",
        "tilt": [0, 90, 0], "steps": [], "names": ["a", "b"],
        "radius": {"keys": [[1, 2], [0, 0.5, 1, 1]], "postWrap": "PingPong"},
        "animations": [[[0, 1]], [[0, 0], [2, 4]]], "target": null}}]})");
    const SceneObject& a = Root("a.json");
    EXPECT_EQ(a.Tag(), "Saw");
    EXPECT_EQ(a.GetTransform().LocalScale(), glm::vec3(2));
    // Angles are compared with a tolerance, since converting a rotation to degrees and back need
    // not be exact.
    EXPECT_NEAR(a.GetTransform().LocalAnglesDeg().y, 90.0f, 1e-3f);
    const Spinner& s = *a.Find<Spinner>();
    EXPECT_FALSE(s.Enabled());
    EXPECT_FALSE(s.clockwise);
    EXPECT_EQ(s.teeth, 7);
    EXPECT_EQ(s.speed, 1.5f);
    EXPECT_EQ(s.label, "x");
    EXPECT_EQ(s.mode, Mode::Stop);
    EXPECT_EQ(s.size, glm::vec2(3, 4));
    EXPECT_EQ(s.axis, glm::vec3(1, 0, 0));
    EXPECT_EQ(s.weights, glm::vec4(1, 2, 3, 4));
    // Hex 80 is 128, so the green part is 128/255 and not exactly one half. With six digits alpha
    // is 1.
    EXPECT_EQ(s.tint, Color(1.0f, 128 / 255.0f, 0.0f, 1.0f));
    // The dot product of two unit quaternions is 1 when they are the same rotation, which avoids
    // comparing four rounded parts one by one.
    EXPECT_NEAR(glm::dot(s.tilt, glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0))), 1.0f, 1e-5f);
    EXPECT_TRUE(s.steps.empty());
    EXPECT_EQ(s.names, (std::vector<std::string>{"a", "b"}));
    ASSERT_EQ(s.radius.keys.size(), 2u);
    // The file gives the key at time 1 first, so index 0 holds time 0 only after sorting. Curve
    // evaluation can then rely on rising times.
    EXPECT_EQ(s.radius.keys[0].time, 0.0f);  // keys come sorted by time
    EXPECT_EQ(s.radius.keys[0].outTangent, 1.0f);
    EXPECT_EQ(s.radius.postWrap, WrapMode::PingPong);
    ASSERT_EQ(s.animations.size(), 2u);
    // Time 1 is halfway between the keys (0, 0) and (2, 4), so the value is 2.
    EXPECT_FLOAT_EQ(s.animations[1].Evaluate(1.0f), 2.0f);
    // A null in the file is allowed for a reference and leaves it empty, without an error.
    EXPECT_FALSE(s.target);

    // A field of four numbers also takes colour text. Eight digits include alpha, and hex 80 gives
    // 128/255.
    Add("b.json", R"({"components": [{"type": "test.Spinner", "fields": {"weights": "#FF000080"}}]})");
    EXPECT_EQ(Root("b.json").Find<Spinner>()->weights,
              glm::vec4(1, 0, 0, 128 / 255.0f));  // as a colour
}

TEST_F(ContentReader, ATemplateLivesOutsideEverySceneAndRunsNoCallbacks) {
    HeadlessRunner runner;
    // There is a running engine with a scene, so callbacks would have a chance to run if the
    // template were part of it.
    runner.GetEngine().scenes.CreateScene("Game");
    Add("a.json", R"({"components": [{"type": "test.Recorder"}], "children": [{"name": "C",
        "components": [{"type": "test.EarlyRecorder"}]}]})");
    const SceneObject& a = Root("a.json");
    runner.RunFrames(2);
    EXPECT_EQ(a.GetScene(), nullptr);
    EXPECT_FALSE(a.Find<Recorder<0>>()->WasCreated());
    // The fixture emptied the journal before the test, so an entry here could only come from this
    // template's recorders.
    EXPECT_TRUE(Journal().empty());
}

// One faulty set of files and the single error it must give. load and file differ when the error
// belongs to a file reached through another one: in TemplateCycle a.json is loaded, but the
// reference that closes the circle is written in b.json.
struct ErrorCase {
    const char* name;
    std::vector<std::pair<std::string, std::string>> files;
    const char* load;  // loaded first
    const char* file;  // whose errors are checked
    const char* object;
    const char* field;
    const char* message;  // a part of the message
};

// GoogleTest finds this through the argument's namespace and prints the case's name in place of
// its raw bytes, so it must stay in the same namespace as ErrorCase.
void PrintTo(const ErrorCase& c, std::ostream* os) {
    *os << c.name;
}

// Deriving from ContentReader gives the cases saws/blade.json without listing it among their own
// files.
class ContentReaderErrors : public ContentReader, public ::testing::WithParamInterface<ErrorCase> {};

TEST_P(ContentReaderErrors, NameTheFileTheObjectAndTheField) {
    const ErrorCase& c = GetParam();
    // The files go in together before the load, since one of them may refer to another.
    for (const auto& [path, text] : c.files) Add(path, text);
    // This load comes before the errors are fetched because the entry point decides where a cycle
    // is found. Starting from b.json would close it in a.json.
    const AssetStore::Result result = content.assets.LoadAny(c.load);
    EXPECT_FALSE(result.asset);
    const std::vector<ContentError>& errors = Errors(c.file);
    // Exactly one error is allowed, so a fault must not set off further ones. The message guards
    // against an empty list, on which back() would be undefined.
    ASSERT_EQ(errors.size(), 1u) << (errors.empty() ? "no errors" : errors.back().ToString());
    EXPECT_EQ(errors[0].file, c.file);
    EXPECT_EQ(errors[0].object, c.object);
    EXPECT_EQ(errors[0].field, c.field);
    EXPECT_NE(errors[0].message.find(c.message), std::string::npos) << errors[0].ToString();
}

// Wraps JSON fragments in a root object named "A", which is why so many cases expect that object
// name. Both arguments must be complete JSON lists.
std::string Obj(const std::string& components, const std::string& children = "[]") {
    return R"({"name": "A", "components": )" + components + R"(, "children": )" + children + "}";
}

// The expected field shows how far reading got. A component whose type cannot be used is named by
// index, "components[0]"; with a known type it is type and field, "test.Spinner.steps[1]". Data
// assets have no object, so theirs is empty and the field has no type prefix, as in "item.icon".
// Both are empty when the file as a whole cannot be read. An instance without a name of its own
// goes by its template's root name, so the override cases expect "A/Blade".
const ErrorCase kErrorCases[] = {
    {"InvalidJson",
     {{"a.json", R"({"name": "A",})"}},
     "a.json",
     "a.json",
     "",
     "",
     "not valid JSON: parse error at line 1"},
    {"UnknownType",
     {{"a.json", Obj(R"([{"type": "test.Spiner"}])")}},
     "a.json",
     "a.json",
     "A",
     "components[0]",
     "unknown component type 'test.Spiner' (did you mean 'test.Spinner'?)"},
    {"AbstractType",
     {{"a.json", Obj(R"([{"type": "test.Hazard"}])")}},
     "a.json",
     "a.json",
     "A",
     "components[0]",
     "component type 'test.Hazard' is abstract"},
    {"UnknownField",
     {{"a.json", Obj(R"([{"type": "test.Spinner", "fields": {"sped": 3}}])")}},
     "a.json",
     "a.json",
     "A",
     "test.Spinner.sped",
     "unknown field of test.Spinner (did you mean 'speed'?)"},
    {"UnknownKey",
     {{"a.json", R"({"name": "A", "childs": []})"}},
     "a.json",
     "a.json",
     "A",
     "",
     "unknown key 'childs' in an object (did you mean 'children'?)"},
    {"WrongKind",
     {{"a.json", Obj(R"([{"type": "test.Spinner", "fields": {"speed": "fast"}}])")}},
     "a.json",
     "a.json",
     "A",
     "test.Spinner.speed",
     "expected a number, got a string \"fast\""},
    {"WrongKindInAList",
     {{"a.json", Obj(R"([{"type": "test.Spinner", "fields": {"steps": [1, true]}}])")}},
     "a.json",
     "a.json",
     "A",
     "test.Spinner.steps[1]",
     "expected a number, got a bool true"},
    {"FractionForAnInteger",
     {{"a.json", Obj(R"([{"type": "test.Spinner", "fields": {"teeth": 2.5}}])")}},
     "a.json",
     "a.json",
     "A",
     "test.Spinner.teeth",
     "expected a whole number"},
    {"UnknownEnumName",
     {{"a.json", Obj(R"([{"type": "test.Spinner", "fields": {"mode": "Spinning"}}])")}},
     "a.json",
     "a.json",
     "A",
     "test.Spinner.mode",
     "expected a test.Mode (Idle, Spin, Stop), got a string"},
    {"PathLeadsNowhere",
     {{"a.json",
       Obj(R"([{"type": "test.Spinner", "fields": {"target": "Body/Blade"}}])", R"([{"name": "Body"}])")}},
     "a.json",
     "a.json",
     "A",
     "test.Spinner.target",
     "path 'Body/Blade' leads nowhere: 'Body' has no child 'Blade'"},
    {"AmbiguousPath",
     {{"a.json", Obj(R"([{"type": "test.Ring", "fields": {"centre": "Twin"}}])",
                     R"([{"name": "Twin"}, {"name": "Twin"}])")}},
     "a.json",
     "a.json",
     "A",
     "test.Ring.centre",
     "path 'Twin' is ambiguous: 'A' has 2 objects named 'Twin'"},
    {"ReferencedObjectLacksTheComponent",
     {{"a.json", Obj(R"([{"type": "test.Ring", "fields": {"first": "Plain"}}])", R"([{"name": "Plain"}])")}},
     "a.json",
     "a.json",
     "A",
     "test.Ring.first",
     "'A/Plain' has no test.Hazard component"},
    {"MissingAsset",
     {{"a.json", Obj(R"([{"type": "test.Ring", "fields": {"spawn": "saws/none.json"}}])")}},
     "a.json",
     "a.json",
     "A",
     "test.Ring.spawn",
     "asset 'saws/none.json' does not exist"},
    {"MissingInstance",
     {{"a.json", R"({"name": "A", "children": [{"instance": "saws/none.json", "name": "S"}]})"}},
     "a.json",
     "a.json",
     "A/S",
     "instance",
     "asset 'saws/none.json' does not exist"},
    {"AssetOfAnotherType",
     {{"a.json", Obj(R"([{"type": "test.Ring", "fields": {"palette": "saws/blade.json"}}])")}},
     "a.json",
     "a.json",
     "A",
     "test.Ring.palette",
     "asset 'saws/blade.json' is a Template, not a test.Palette"},
    {"ActionTheTargetTypeLacks",
     {{"a.json",
       Obj(R"([{"type": "test.Switch", "fields": {"onPressed": [{"target": "D", "action": "test.Door.Slam"}]}}])",
           R"([{"name": "D", "components": [{"type": "test.Door"}]}])")}},
     "a.json",
     "a.json",
     "A",
     "test.Switch.onPressed[0].action",
     "test.Door has no action 'Slam' (its actions: Open, SetOpen, Label)"},
    {"ActionTargetLacksTheComponent",
     {{"a.json",
       Obj(R"([{"type": "test.Switch", "fields": {"onPressed": [{"target": "D", "action": "test.Switch.Press"}]}}])",
           R"([{"name": "D", "components": [{"type": "test.Door"}]}])")}},
     "a.json",
     "a.json",
     "A",
     "test.Switch.onPressed[0].action",
     "'A/D' has no test.Switch component"},
    {"ActionArgumentMissing",
     {{"a.json",
       Obj(R"([{"type": "test.Switch", "fields": {"onPressed": [{"target": ".", "action": "Activate"}]}}])")}},
     "a.json",
     "a.json",
     "A",
     "test.Switch.onPressed[0].action",
     "action 'Activate' takes a bool"},
    {"OverridePathLeadsNowhere",
     {{"a.json",
       R"({"name": "A", "children": [{"instance": "saws/blade.json", "overrides": {"Nope": {"active": false}}}]})"}},
     "a.json",
     "a.json",
     "A/Blade",
     "overrides",
     "path 'Nope' leads nowhere: 'Blade' has no child 'Nope'"},
    {"OverriddenComponentMissing",
     {{"a.json",
       R"({"name": "A", "children": [{"instance": "saws/blade.json", "overrides": {"Dirt": {"test.Blade": {}}}}]})"}},
     "a.json",
     "a.json",
     "A/Blade/Dirt",
     "",
     "'A/Blade/Dirt' has no test.Blade component to override"},
    {"TemplateCycle",
     {{"a.json", R"({"name": "A", "children": [{"instance": "b.json", "name": "B"}]})"},
      {"b.json", R"({"name": "B", "children": [{"instance": "a.json", "name": "A"}]})"}},
     "a.json",
     "b.json",
     "B/A",
     "instance",
     "reference cycle: a.json -> b.json -> a.json"},
    {"InstanceWithErrors",
     {{"a.json", R"({"name": "A", "children": [{"instance": "b.json", "name": "B"}]})"},
      {"b.json", R"({"name": "B", "tag": 3})"}},
     "a.json",
     "a.json",
     "A/B",
     "instance",
     "asset 'b.json' has errors"},
    {"DataAssetField",
     {{"shop.json", R"({"asset": "test.Shop", "fields": {"palette": 3}})"}},
     "shop.json",
     "shop.json",
     "",
     "palette",
     "expected an asset path under content/, got a number 3"},
    {"DataAssetObjectPath",
     {{"shop.json", R"({"asset": "test.ItemAsset", "fields": {"item": {"id": "a", "icon": "none.icon"}}})"}},
     "shop.json",
     "shop.json",
     "",
     "item.icon",
     "asset 'none.icon' does not exist"},
    {"UnknownDataAssetType",
     {{"shop.json", R"({"asset": "test.Shoop"})"}},
     "shop.json",
     "shop.json",
     "",
     "asset",
     "unknown data-asset type 'test.Shoop' (did you mean 'test.Shop'?)"},
    {"BrokenLoadedAsset",
     {{"a.json", Obj(R"([{"type": "test.Ring", "fields": {"icon": "empty.icon"}}])")}, {"empty.icon", ""}},
     "empty.icon",
     "empty.icon",
     "",
     "",
     "the icon file is empty (as test.Icon)"},
};

// The case name becomes part of the test name, so names must be unique and made of letters and
// digits, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(EveryCase, ContentReaderErrors, ::testing::ValuesIn(kErrorCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ContentReader, OnePassFindsEveryErrorOfAFile) {
    // Four faults of different kinds surround one valid field, teeth. An unknown component type
    // must not stop the reader from going on to the next component, nor a bad field from going on
    // to the next field.
    Add("a.json", R"({"name": "A", "tag": 1, "components": [
        {"type": "test.Nothing"},
        {"type": "test.Spinner", "fields": {"speed": "x", "teeth": 3, "label": 4}}]})");
    const std::vector<ContentError>& errors = Errors("a.json");
    // Stops the test here if the count is wrong, as the lines below index the list.
    ASSERT_EQ(errors.size(), 4u);
    // The errors come in the order in which the faults stand in the file: the object's own key,
    // then the components, then the fields within one.
    EXPECT_EQ(errors[0].field, "tag");
    EXPECT_EQ(errors[1].field, "components[0]");
    EXPECT_EQ(errors[2].field, "test.Spinner.speed");
    EXPECT_EQ(errors[3].field, "test.Spinner.label");
}

}  // namespace
}  // namespace contenttest
