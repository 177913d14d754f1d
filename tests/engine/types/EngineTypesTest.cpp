/*
 * Checks that the engine's registered types, the content files written for them and the live
 * objects copied from those files agree with each other. The registration table fills a type
 * registry; everything.json is read into a template through that registry, and the template is
 * copied into a running headless scene. Some tests dump the copy back to JSON and compare it with
 * the file, others read the live components member by member. Both rest on the test that holds
 * everything.json to non-default values, since a field left at its default would look right even
 * if it were not loaded. The remaining tests cover module order, painting, button actions and
 * pictures.
 */
#include "engine/types/EngineTypes.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <typeindex>

#include <gtest/gtest.h>

#include "Frameworks/njector/InjectionRunner.h"
#include "Frameworks/njector/Injector.h"
#include "Frameworks/njector/NjectorTypes.h"
#include "tests/engine/types/TypesFixture.h"
#include "engine/content/Codecs.h"
#include "engine/content/Copy.h"
#include "engine/content/Dump.h"
#include "engine/content/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Animator.h"
#include "engine/render/BuiltInMeshes.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/PostEffect.h"
#include "engine/tween/PathTween.h"
#include "engine/tween/TweenAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GradientHighlight.h"
#include "engine/ui/Group.h"
#include "engine/ui/Icon.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Label.h"
#include "engine/ui/RowLayout.h"
#include "engine/ui/UiRect.h"

namespace engine::typestest {
namespace {

// Every component listed in a template file, with the path of its object ("Canvas/Go").
void ForEachComponent(const Json& node, const std::string& path,
                      const std::function<void(const std::string&, const Json&)>& visit) {
    // Both lists are optional in a file; a missing one reads as an empty array. An object's own
    // components are visited before those of its children.
    for (const Json& c : node.value("components", Json::array())) visit(path, c);
    for (const Json& child : node.value("children", Json::array())) {
        const std::string name = child.at("name").get<std::string>();
        // The root's own name is left out, so paths start at its children: "Canvas", then
        // "Canvas/Go".
        ForEachComponent(child, path.empty() ? name : path + "/" + name, visit);
    }
}

// `actual` holds every value `expected` writes (objects may hold more keys).
void ExpectHolds(const Json& actual, const Json& expected, const std::string& where) {
    // Walks both values side by side, guided by the expected one: objects may have extra keys,
    // arrays must match in length and order, and anything else must be equal. With {"a": 1}
    // expected, {"a": 1, "b": 2} passes and {"b": 2} fails.
    if (expected.is_object()) {
        // An ASSERT leaves just this call, so the caller goes on with the next key or element and
        // one run can report several differences.
        ASSERT_TRUE(actual.is_object()) << where << ": " << actual.dump();
        for (const auto& [key, value] : expected.items()) {
            ASSERT_TRUE(actual.contains(key)) << where << "." << key;
            ExpectHolds(actual[key], value, where + "." + key);
        }
    } else if (expected.is_array()) {
        // The length is checked first because the loop indexes both arrays by the same number.
        ASSERT_TRUE(actual.is_array() && actual.size() == expected.size()) << where << ": " << actual.dump();
        for (std::size_t i = 0; i < expected.size(); ++i)
            ExpectHolds(actual[i], expected[i], where + "[" + std::to_string(i) + "]");
    } else {
        // The JSON library compares numbers by value, so a 2 in the file matches a 2.0 in the
        // dump.
        EXPECT_EQ(actual, expected) << where;
    }
}

// The dump of a template or copy against the file it came from: same objects and component types,
// and every field value the file writes.
void ExpectFileValues(const Json& dumped, const Json& file, const std::string& path) {
    // The file may leave out an empty list, but the dump has to write both: reading a missing key
    // from a const JSON value with [] does not create it.
    const Json& components = file.value("components", Json::array());
    ASSERT_EQ(dumped["components"].size(), components.size()) << path;
    for (std::size_t i = 0; i < components.size(); ++i) {
        const Json& c = dumped["components"][i];
        const std::string type = components[i]["type"].get<std::string>();
        // Components are matched by position, so a dump with the same types in another order fails
        // here. It stops before the fields of two different types are compared.
        ASSERT_EQ(c["type"], type) << path;
        // A component written without fields expects nothing of the dump beyond its type.
        ExpectHolds(c["fields"], components[i].value("fields", Json::object()), path + " " + type);
    }
    const Json& children = file.value("children", Json::array());
    ASSERT_EQ(dumped["children"].size(), children.size()) << path;
    for (std::size_t i = 0; i < children.size(); ++i) {
        const std::string name = children[i]["name"].get<std::string>();
        ASSERT_EQ(dumped["children"][i]["name"], name);
        // The path is for failure messages. Names are compared for children, so the name of the
        // outermost object is not checked.
        ExpectFileValues(dumped["children"][i], children[i], path + "/" + name);
    }
}

TEST(EngineTypes, RegistersEveryEngineComponentUnderItsOwnUniqueName) {
    // Files held in memory are enough, since this test looks at the registry and loads nothing.
    Content content{std::make_shared<MemoryFiles>()};
    RegisterEngineTypes(content.types);
    std::set<std::string> names;
    for (const TypeInfo* type : content.types.Types())
        EXPECT_TRUE(names.insert(type->FullName()).second) << type->FullName() << " is registered twice";

    std::set<std::string> components;
    for (const TypeInfo* type : content.types.TypesOf("engine"))
        if (type->Kind() == TypeKind::Component) components.insert(type->FullName());
    // Compared as a whole set, so it fails both for a component missing from the registry and for
    // a new one not yet added here. The two abstract bases belong in it as well.
    const std::set<std::string> expected = {"Collider",
                                            "BoxCollider",
                                            "SphereCollider",
                                            "CapsuleCollider",
                                            "RigidBody",  // physics
                                            "TweenComponent",
                                            "PathTween",
                                            "TweenAnimation",  // tween
                                            "Canvas",
                                            "UiRect",
                                            "Image",
                                            "TextureImage",
                                            "Label",
                                            "Button",
                                            "Group",
                                            "RowLayout",  // ui
                                            "GradientHighlight",
                                            "Joystick",  //
                                            "MeshRenderer",
                                            "Camera",
                                            "Light",
                                            "ParticleEffect",
                                            "LineRenderer",
                                            "Animator",
                                            "WalkCycle",
                                            "PostEffect"};  // render
    EXPECT_EQ(components, expected);
    EXPECT_TRUE(content.types.Find("Collider")->IsAbstract());
    EXPECT_TRUE(content.types.Find("TweenComponent")->IsAbstract());

    // Enums no field uses yet are there too, for the game's fields; enum names stay clear of types'.
    std::set<std::string> enumNames;
    // Enums are looked up by their C++ type, so one that was not registered gives null and is
    // caught before its name is read.
    for (std::type_index e :
         {std::type_index(typeid(Space)), std::type_index(typeid(Ease)), std::type_index(typeid(LoopType)),
          std::type_index(typeid(TimeMode)), std::type_index(typeid(LookAxis)),
          std::type_index(typeid(PathType)), std::type_index(typeid(TweenAnimationKind)),
          std::type_index(typeid(CapsuleAxis))}) {
        const EnumInfo* info = content.types.FindEnum(e);
        ASSERT_NE(info, nullptr);
        EXPECT_TRUE(enumNames.insert(info->fullName).second) << info->fullName;
        // Holds enum names against the type names gathered above, so that a name stands for one
        // thing only.
        EXPECT_EQ(names.count(info->fullName), 0u) << info->fullName;
    }
    // Has to be raised along with the enum when an easing is added; an easing left out of the
    // table shows up here.
    EXPECT_EQ(content.types.FindEnum(typeid(Ease))->Names().size(), 25u);
}

// Gives the game's module a type to hold; it needs no fields because only its module is looked at.
class GameThing : public Component {};

// Runs the tables in the given order and checks each type landed in its own module, the modules
// listed in that order.
void ExpectModulesInOrder(Content& content, const std::vector<std::function<void(TypeRegistry&)>>& tables,
                          const std::vector<std::string>& expected) {
    for (const auto& table : tables) table(content.types);
    const std::vector<std::string>& modules = content.types.Modules();
    std::vector<std::string> order;
    // Keeps the modules the caller named and drops others the registry may hold, so it is their
    // relative order that is compared.
    for (const std::string& m : modules)
        if (std::find(expected.begin(), expected.end(), m) != expected.end()) order.push_back(m);
    EXPECT_EQ(order, expected);
    // Looks up types from each of the three tables. A table that did not begin its own module
    // would leave its types in the one begun before it.
    EXPECT_EQ(content.types.Find<njector::InjectionRunner>()->Module(), "njector");
    EXPECT_EQ(content.types.Find<BoxCollider>()->Module(), "engine");
    EXPECT_EQ(content.types.Find<PostEffect>()->Module(), "engine");
    EXPECT_EQ(content.types.Find<GameThing>()->Module(), njector::Injector::GameModule);
}

void RegisterGameStandIn(TypeRegistry& types) {
    // Has to come first: the component registered next is filed under the module begun here.
    types.BeginModule(njector::Injector::GameModule);
    types.Component<GameThing>("GameThing");
}

// Runs the engine table while no other table has begun a module, so it cannot lean on an earlier
// one.
TEST(EngineTypes, RunsFirstOfTheTables) {
    Content content{std::make_shared<MemoryFiles>()};
    ExpectModulesInOrder(content, {RegisterEngineTypes, njector::RegisterTypes, RegisterGameStandIn},
                         {"engine", "njector", njector::Injector::GameModule});
}

TEST_F(EngineContent, TheFixtureSetsEveryFieldOfEveryComponentTypeAwayFromItsDefault) {
    std::map<std::string, Json> firstOfType;
    ForEachComponent(folder.ReadJson("everything.json"), "",
                     [&](const std::string&, const Json& c) { firstOfType.emplace(c["type"], c); });
    for (const TypeInfo* type : content.types.TypesOf("engine")) {
        // An abstract type cannot be created, so it has no default values of its own to compare
        // with.
        if (type->Kind() != TypeKind::Component || type->IsAbstract()) continue;
        SCOPED_TRACE(type->FullName());
        auto it = firstOfType.find(type->FullName());
        if (it == firstOfType.end()) {
            // Records the failure and goes on, so that a single run lists every type the file
            // lacks.
            ADD_FAILURE() << "everything.json has none";
            continue;
        }
        const Json& fields = it->second["fields"];
        // A component just created has had nothing loaded into it, so its dump holds the default
        // values.
        std::unique_ptr<Component> fresh = type->CreateComponent();
        DumpContext nowhere({}, false);
        const Json defaults = codecs::DumpRecord(*type, type->Cast(*fresh), nowhere);
        // Together with the check for each name below, the equal count rules out fields in the
        // file that the type does not have.
        EXPECT_EQ(fields.size(), type->FieldNames().size());
        for (const std::string& name : type->FieldNames()) {
            // Asked before the comparison, because reading a missing key from a const JSON value
            // is not allowed.
            if (!fields.contains(name))
                ADD_FAILURE() << name << " is not written";
            else
                EXPECT_NE(fields[name], defaults[name]) << name << " is written with its default";
        }
    }
}

TEST_F(EngineScene, EveryValueInTheFileReachesTheLiveCopy) {
    SceneObject& copy = Everything();
    // The file is the expected side, so the dump may hold more than was written but may not lack
    // or change anything. The last argument just labels failures.
    ExpectFileValues(DumpObject(content.types, copy), folder.ReadJson("everything.json"), "Everything");
    EXPECT_FALSE(log.Contains(LogLevel::Error, "")) << "copying logged an error";
}

// Goes live copy, JSON, file, template, JSON. A value that is written in a form the reader does
// not take, or that changes on the way, makes the two dumps differ.
TEST_F(EngineScene, TheDumpOfTheLiveCopyReadsBackAsTheSameValues) {
    SceneObject& copy = Everything();
    const Json first = DumpObject(content.types, copy);
    folder.Write("dump.json", first.dump(2));
    const SceneObject* reread = Template("dump.json");
    ASSERT_NE(reread, nullptr);
    // Compares the whole documents and not just the written values, so here extra keys count as
    // differences too.
    EXPECT_EQ(DumpObject(content.types, *reread), first);
    // Spot checks that the dump holds values, not just its own shape.
    const Json& crate = first["children"][0];
    // The numbers follow the order of objects and components in everything.json; putting something
    // in front of these moves them.
    EXPECT_EQ(crate["components"][2]["fields"]["mesh"], "cube");
    // An empty material slot stays in the list as null, so the slots after it would keep their
    // places.
    EXPECT_EQ(crate["components"][2]["fields"]["materials"][1], nullptr);
    // A built-in mesh is written as its bare name, a loaded one as its content path.
    EXPECT_EQ(first["children"][1]["components"][1]["fields"]["mesh"], "meshes/wedge.mesh");
    // A reference to an object is written as a name that can be looked up again, not as anything
    // tied to the running scene.
    EXPECT_EQ(first["children"][4]["components"][0]["fields"]["target"], "Crate");
}

TEST_F(EngineScene, PhysicsFieldsReachTheLiveColliders) {
    SceneObject& copy = Everything();
    const BoxCollider& box = Get<BoxCollider>(copy, "Crate");
    EXPECT_EQ(box.center, glm::vec3(0.0f, 0.5f, 0.0f));
    EXPECT_TRUE(box.isTrigger);
    EXPECT_EQ(box.size, glm::vec3(2.0f, 1.0f, 3.0f));
    // Beyond its field values, the collider has to have joined the physics world when the copy was
    // made.
    EXPECT_TRUE(box.InWorld());
    // Compares addresses: the box must be attached to the rigid body of this very copy, not to the
    // one in the template.
    EXPECT_EQ(box.AttachedRigidBody(), &Get<RigidBody>(copy, "Crate"));
    EXPECT_TRUE(Get<RigidBody>(copy, "Crate").kinematic);
    const SphereCollider& sphere = Get<SphereCollider>(copy, "Ball");
    EXPECT_EQ(sphere.center, glm::vec3(0.0f, 0.0f, 0.25f));
    EXPECT_FLOAT_EQ(sphere.radius, 0.25f);
    const CapsuleCollider& capsule = Get<CapsuleCollider>(copy, "Pill");
    EXPECT_FLOAT_EQ(capsule.radius, 0.3f);
    EXPECT_FLOAT_EQ(capsule.height, 1.5f);
    // The file gives an enum as a name, and the live field holds its value.
    EXPECT_EQ(capsule.direction, CapsuleAxis::Z);
    EXPECT_TRUE(capsule.isTrigger);
}

TEST_F(EngineScene, TweenFieldsReachTheLiveTweens) {
    SceneObject& copy = Everything();
    const PathTween& path = Get<PathTween>(copy, "Mover");
    EXPECT_FLOAT_EQ(path.duration, 2.0f);
    EXPECT_FLOAT_EQ(path.delay, 0.5f);
    EXPECT_EQ(path.ease, Ease::InOutSine);
    EXPECT_EQ(path.loops, -1);
    EXPECT_EQ(path.loopType, LoopType::BackAndForth);
    EXPECT_EQ(path.timeMode, TimeMode::Real);
    EXPECT_FALSE(path.autoPlay);
    EXPECT_TRUE(path.keepWhenDone);
    // Compares the whole list, so count and order of the waypoints matter as well as their values.
    EXPECT_EQ(path.waypoints, (std::vector<glm::vec3>{{1, 0, 0}, {1, 0, 2}}));
    EXPECT_EQ(path.space, Space::Local);
    EXPECT_EQ(path.pathType, PathType::CatmullRom);
    // Follows from autoPlay being false. The button test further down relies on it, as it starts
    // this path itself.
    EXPECT_FALSE(path.IsPlaying()) << "not playing by itself";

    const TweenAnimation& pulse = Get<TweenAnimation>(copy, "Pulse");
    EXPECT_EQ(pulse.kind, TweenAnimationKind::KickScale);
    // The template has a Crate too. A reference copied as it stands would point there, and the
    // animation would move the template instead of the copy.
    EXPECT_EQ(pulse.target.Get(), &At(copy, "Crate")) << "the reference leads into the copy";
    EXPECT_EQ(pulse.endValue, glm::vec3(0.2f, 0.3f, 0.4f));
    EXPECT_TRUE(pulse.relative);
    EXPECT_EQ(pulse.bounces, 4);
    EXPECT_FLOAT_EQ(pulse.spring, 0.5f);
    EXPECT_EQ(pulse.ease, Ease::OutBack);
    EXPECT_EQ(pulse.loops, 2);
}

TEST_F(EngineScene, InterfaceFieldsReachTheLiveInterface) {
    SceneObject& copy = Everything();
    const Canvas& canvas = Get<Canvas>(copy, "Canvas");
    EXPECT_EQ(canvas.Mode(), CanvasMode::World);
    EXPECT_EQ(canvas.Scaling(), CanvasScaling::ConstantPixelSize);
    EXPECT_EQ(canvas.ReferenceResolution(), glm::vec2(720.0f, 1280.0f));
    EXPECT_FLOAT_EQ(canvas.MatchHeight(), 0.5f);
    EXPECT_FLOAT_EQ(canvas.PixelScale(), 2.0f);
    EXPECT_FLOAT_EQ(canvas.WorldUnit(), 0.02f);
    EXPECT_EQ(canvas.SortOrder(), 3);
    // The template holds a canvas as well, so a count of exactly one shows that it stays out of
    // the running interface. The check also guards the index below.
    ASSERT_EQ(ui.Canvases().size(), 1u);
    EXPECT_EQ(ui.Canvases()[0], &canvas) << "the copy's canvas joined the running interface";

    const UiRect& panel = Get<UiRect>(copy, "Canvas/Panel");
    EXPECT_EQ(panel.AnchorMin(), glm::vec2(0.0f, 0.0f));
    EXPECT_EQ(panel.AnchorMax(), glm::vec2(1.0f, 0.5f));
    EXPECT_EQ(panel.Pivot(), glm::vec2(0.0f, 1.0f));
    EXPECT_EQ(panel.Position(), glm::vec2(10.0f, -20.0f));
    // The negative width has to come through as written, neither clamped to 0 nor made positive.
    EXPECT_EQ(panel.Size(), glm::vec2(-40.0f, 60.0f));
    const Image& image = Get<Image>(copy, "Canvas/Panel");
    EXPECT_EQ(image.Color(), glm::vec4(1.0f, 0.0f, 0.0f, 0.5f));
    EXPECT_EQ(image.GetFillMethod(), FillMethod::Radial);
    EXPECT_FLOAT_EQ(image.FillAmount(), 0.75f);
    EXPECT_TRUE(image.ReverseFill());
    EXPECT_FLOAT_EQ(image.CornerRadius(), 12.0f);
    EXPECT_TRUE(image.BlocksTouches());
    EXPECT_FLOAT_EQ(Get<Group>(copy, "Canvas/Panel").Alpha(), 0.8f);
    const GradientHighlight& gradient = Get<GradientHighlight>(copy, "Canvas/Panel");
    // Checks the gradient through a colour it works out, here at the right end, so direction and
    // end colour are tested in one go.
    EXPECT_EQ(gradient.ColorAt({1.0f, 0.0f}), glm::vec4(0.0f, 1.0f, 0.0f, 0.5f)) << "left to right, to green";

    const TextureImage& strip = Get<TextureImage>(copy, "Canvas/Strip");
    EXPECT_EQ(strip.Color(), glm::vec4(0.5f, 0.5f, 0.5f, 1.0f));
    // The file names the picture by path; the icon has to be loaded by now, and the next line
    // reads through it.
    ASSERT_TRUE(strip.GetIcon()) << "the picture from content";
    EXPECT_EQ(strip.GetIcon()->Path(), "icons/coin.png");
    EXPECT_FLOAT_EQ(strip.UvRect().x, 0.25f);
    EXPECT_FLOAT_EQ(strip.UvRect().y, 0.5f);
    // A width above 1 is kept as written and not cut to the picture's edge.
    EXPECT_FLOAT_EQ(strip.UvRect().width, 2.0f);
    EXPECT_FLOAT_EQ(strip.UvRect().height, 0.5f);

    const RowLayout& row = Get<RowLayout>(copy, "Canvas/Row");
    EXPECT_EQ(row.Axis(), LayoutAxis::Vertical);
    EXPECT_EQ(row.Alignment(), LayoutAlign::End);
    EXPECT_FLOAT_EQ(row.Spacing(), 8.0f);
    // Four different numbers, so two swapped sides would be noticed.
    EXPECT_FLOAT_EQ(row.GetPadding().left, 1.0f);
    EXPECT_FLOAT_EQ(row.GetPadding().top, 2.0f);
    EXPECT_FLOAT_EQ(row.GetPadding().right, 3.0f);
    EXPECT_FLOAT_EQ(row.GetPadding().bottom, 4.0f);

    const Label& label = Get<Label>(copy, "Canvas/Row/Score");
    EXPECT_EQ(label.Text(), "Score");
    EXPECT_FLOAT_EQ(label.FontSize(), 48.0f);
    EXPECT_EQ(label.Color(), glm::vec4(1.0f, 1.0f, 0.0f, 1.0f));
    EXPECT_TRUE(label.Bold());
    EXPECT_EQ(label.HorizontalAlignment(), HorizontalAlign::Left);
    EXPECT_EQ(label.VerticalAlignment(), VerticalAlign::Bottom);
    EXPECT_FLOAT_EQ(label.LineSpacing(), 1.25f);
    EXPECT_TRUE(label.Wraps());
    EXPECT_FLOAT_EQ(label.OutlineWidth(), 2.0f);
    EXPECT_EQ(label.OutlineColor(), glm::vec4(0.0f, 0.0f, 0.0f, 1.0f));

    const Button& button = Get<Button>(copy, "Canvas/Go");
    // Written as off in the file. The button test depends on this to show a refused click before
    // it turns the button on.
    EXPECT_FALSE(button.interactable);
    EXPECT_FLOAT_EQ(button.PressedScale(), 0.9f);

    const Joystick& stick = Get<Joystick>(copy, "Canvas/Stick");
    EXPECT_FLOAT_EQ(stick.BaseSize(), 200.0f);
    EXPECT_FLOAT_EQ(stick.HandleSize(), 80.0f);
    EXPECT_FLOAT_EQ(stick.HandleTravel(), 60.0f);
    EXPECT_EQ(stick.BaseColor(), glm::vec4(1.0f, 1.0f, 1.0f, 0.5f));
    EXPECT_EQ(stick.HandleColor(), glm::vec4(1.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_FALSE(stick.HidesWhenReleased());
    EXPECT_FALSE(stick.keyboardInput);
}

TEST_F(EngineScene, RenderFieldsReachTheLiveRenderersWithoutAWindow) {
    SceneObject& copy = Everything();
    const MeshRenderer& crate = Get<MeshRenderer>(copy, "Crate");
    // Compares pointers: the name in the file must lead to the same shared mesh that code gets by
    // asking for it, not to a second cube.
    EXPECT_EQ(crate.mesh, BuiltInMesh("cube"));
    // Two slots with the second one empty. The count and the null check come first because the
    // lines below index the list and read through its first entry.
    ASSERT_EQ(crate.materials.size(), 2u);
    ASSERT_NE(crate.materials[0], nullptr);
    EXPECT_EQ(crate.materials[0]->name, "Steel");
    EXPECT_EQ(crate.materials[0]->color, glm::vec4(0.5f, 0.5f, 0.6f, 1.0f));
    EXPECT_EQ(crate.materials[0]->emission, glm::vec3(0.2f, 0.0f, 0.0f));
    EXPECT_TRUE(crate.materials[0]->transparent);
    EXPECT_TRUE(crate.materials[0]->doubleSided);
    EXPECT_EQ(crate.materials[1], nullptr);
    EXPECT_FALSE(crate.castShadows);
    EXPECT_FALSE(crate.receiveShadows);
    // Copies share the template's mesh and materials, as renderers in code do.
    const MeshRenderer& source =
        *Template("everything.json")->GetTransform().Find("Crate")->Object().Find<MeshRenderer>();
    // Because the material is shared, changing it through one copy also changes the template and
    // the other copies that use it.
    EXPECT_EQ(crate.materials[0], source.materials[0]);

    const MeshRenderer& ball = Get<MeshRenderer>(copy, "Ball");
    ASSERT_NE(ball.mesh, nullptr);
    EXPECT_EQ(ball.mesh->Name(), "meshes/wedge.mesh");
    // Flat faces do not share vertices, as each needs its own normal: 3 quads × 4 + 2 triangles ×
    // 3 = 18. A wedge with shared corners would have 6.
    EXPECT_EQ(ball.mesh->VertexCount(), 18) << "five flat faces: three quads and two triangles";

    const Camera& camera = Get<Camera>(copy, "Camera");
    // The camera is found without going through the copy, which shows that it registered itself
    // and did not just receive its fields.
    EXPECT_EQ(Camera::Primary(), &camera);
    EXPECT_FLOAT_EQ(camera.fieldOfView, 40.0f);
    EXPECT_FLOAT_EQ(camera.nearPlane, 0.1f);
    EXPECT_FLOAT_EQ(camera.farPlane, 200.0f);
    EXPECT_EQ(camera.clearColor, glm::vec4(0.0f, 0.0f, 0.0f, 1.0f));
    EXPECT_EQ(camera.depth, 2);
    const PostEffect& post = Get<PostEffect>(copy, "Camera");
    EXPECT_FLOAT_EQ(post.contrast, 0.5f);
    // Like the tween's target, this must lead to the Crate in the copy and not to the one in the
    // template.
    EXPECT_EQ(post.litCenter.Get(), &At(copy, "Crate"));
    EXPECT_EQ(post.litPoint, glm::vec3(1.0f, 0.0f, 2.0f));
    EXPECT_FLOAT_EQ(post.litRadius, 4.0f);
    EXPECT_FLOAT_EQ(post.edgeWidth, 1.0f);
    EXPECT_FLOAT_EQ(post.darkBrightness, 0.2f);

    const Light& light = Get<Light>(copy, "Sun");
    // Asked for by engine, so the light has to be known to the engine this scene runs in.
    EXPECT_EQ(Light::Active(runner.GetEngine()), &light);
    EXPECT_EQ(light.color, glm::vec3(1.0f, 0.9f, 0.8f));
    EXPECT_FLOAT_EQ(light.intensity, 0.7f);
    EXPECT_EQ(light.ambient, glm::vec3(0.3f, 0.3f, 0.35f));
    EXPECT_FALSE(light.castShadows);
    EXPECT_FLOAT_EQ(light.shadowDistance, 40.0f);

    const ParticleEffect& sparks = Get<ParticleEffect>(copy, "Sparks");
    EXPECT_FALSE(sparks.IsPlaying()) << "playOnCreated is off";
    EXPECT_FLOAT_EQ(sparks.duration, 2.0f);
    EXPECT_TRUE(sparks.looping);
    EXPECT_FLOAT_EQ(sparks.startDelay, 0.25f);
    EXPECT_TRUE(sparks.unscaledTime);
    EXPECT_FLOAT_EQ(sparks.lifetime.min, 0.5f);
    EXPECT_FLOAT_EQ(sparks.lifetime.max, 1.5f);
    EXPECT_FLOAT_EQ(sparks.speed.max, 3.0f);
    EXPECT_FLOAT_EQ(sparks.size.min, 0.05f);
    EXPECT_FLOAT_EQ(sparks.spin.max, 180.0f);
    EXPECT_FALSE(sparks.randomRotation);
    EXPECT_EQ(sparks.startColor, glm::vec4(1.0f, 0.5f, 0.0f, 1.0f));
    // The curves and the gradient are checked by evaluating them at the end of the lifetime, which
    // tests the loaded keys and their use together.
    EXPECT_FLOAT_EQ(sparks.speedOverLifetime.Evaluate(1.0f), 0.0f);
    EXPECT_EQ(sparks.sizeOverLifetime.postWrap, WrapMode::Loop);
    EXPECT_EQ(sparks.colorOverLifetime.Evaluate(1.0f), glm::vec4(1.0f, 1.0f, 1.0f, 0.0f));
    EXPECT_FLOAT_EQ(sparks.gravity, 0.5f);
    EXPECT_FLOAT_EQ(sparks.rate, 20.0f);
    // The count is asserted before the first burst is read.
    ASSERT_EQ(sparks.bursts.size(), 1u);
    EXPECT_FLOAT_EQ(sparks.bursts[0].time, 0.1f);
    EXPECT_EQ(sparks.bursts[0].count, 5);
    EXPECT_EQ(sparks.shape, EmitShape::Cone);
    EXPECT_FLOAT_EQ(sparks.shapeRadius, 0.2f);
    EXPECT_FLOAT_EQ(sparks.coneAngle, 15.0f);
    EXPECT_EQ(sparks.maxParticles, 64);
    EXPECT_FALSE(sparks.worldSpace);
    EXPECT_EQ(sparks.seed, 7u);
    // The same shared built-in mesh as code would get, compared by pointer.
    EXPECT_EQ(sparks.mesh, BuiltInMesh("sphere"));
    EXPECT_FLOAT_EQ(sparks.emission, 0.4f);
    EXPECT_TRUE(sparks.transparent);
    EXPECT_TRUE(sparks.castShadows);

    const LineRenderer& lane = Get<LineRenderer>(copy, "Lane");
    EXPECT_EQ(lane.positions, (std::vector<glm::vec3>{{0, 0, 0}, {1, 0, 0}, {1, 0, 1}}));
    EXPECT_FLOAT_EQ(lane.width, 0.25f);
    EXPECT_EQ(lane.color, glm::vec4(0.0f, 1.0f, 1.0f, 1.0f));
    EXPECT_TRUE(lane.loop);
    EXPECT_FALSE(lane.worldSpace);
    EXPECT_EQ(lane.facing, LineFacing::Up);

    // Comes last because Walker is a separate object with a single value to check.
    EXPECT_FLOAT_EQ(Get<Animator>(copy, "Walker").speed, 1.5f);
}

// Covers a copy that joins an interface already on screen, where the values have to be in place by
// the time it is first painted.
TEST_F(EngineScene, ATemplateCopiedUnderAShownCanvasIsPaintedWithTheValuesItLoaded) {
    ui.SetScreen({{540.0f, 960.0f}, {}});
    SceneObject& canvas = scene.CreateObject("Hud");
    canvas.Add<Canvas>();
    canvas.Add<UiRect>();
    // Lets the canvas settle and paints it while still bare, to have a vertex count to compare
    // with.
    runner.RunFrames(2);
    ui.Paint();
    // Kept as a number, since the vertex list changes with the next paint.
    const std::size_t empty = ui.Quads().vertices.size();
    folder.Write("badge.json", R"({"name": "Badge", "components": [
        {"type": "UiRect", "fields": {"size": [300, 120]}},
        {"type": "Image", "fields": {"color": [0, 1, 0, 1], "cornerRadius": 10}}]})");
    const SceneObject* badge = Template("badge.json");
    ASSERT_NE(badge, nullptr);
    Placement under;
    // The parent is given at the moment of copying, so the badge is created under the canvas and
    // not moved there afterwards.
    under.parent = &canvas.GetTransform();
    SceneObject* copy = CreateCopy(content.types, *badge, under);
    ASSERT_NE(copy, nullptr);
    // One frame for the new object to be taken up before the interface is painted again.
    runner.RunFrames(1);
    ui.Paint();
    // Has to hold before back() is read. More vertices than before can come only from the badge,
    // as nothing else was added.
    ASSERT_GT(ui.Quads().vertices.size(), empty) << "the copy is painted";
    // The badge has the one image in this interface, so the last vertex belongs to it. A vertex in
    // any other colour would mean it was painted before its fields arrived.
    EXPECT_EQ(ui.Quads().vertices.back().color, glm::vec4(0, 1, 0, 1)) << "in the colour it loaded";
}

// The listeners are written in the file and act on a label, a particle effect, a group, an image
// and a path tween, so one click shows that actions of the interface, render and tween types can
// be called by name from content.
TEST_F(EngineScene, TheButtonsListenersCallActionsOfEveryLayer) {
    SceneObject& copy = Everything();
    Button& go = Get<Button>(copy, "Canvas/Go");
    EXPECT_FALSE(go.Click()) << "written as not interactable";
    // The refused click must not have run any listener, and the label is the first place where
    // that would show.
    EXPECT_EQ(Get<Label>(copy, "Canvas/Row/Score").Text(), "Score");

    go.interactable = true;
    ASSERT_TRUE(go.Click());
    // The values before the click were "Score", 0.8 for the group's alpha and 0.75 for the fill,
    // so the checks here cannot pass on what was loaded.
    EXPECT_EQ(Get<Label>(copy, "Canvas/Row/Score").Text(), "Go");
    // Read with no frame run since the click, so the particles have to be emitted during the call
    // itself.
    EXPECT_EQ(Get<ParticleEffect>(copy, "Sparks").ParticleCount(), 3);
    EXPECT_FLOAT_EQ(Get<Group>(copy, "Canvas/Panel").Alpha(), 0.25f);
    EXPECT_FLOAT_EQ(Get<Image>(copy, "Canvas/Panel").FillAmount(), 0.5f);
    // Half a second of delay, then half of the two-second path.
    const glm::vec3 start = At(copy, "Mover").GetTransform().Position();
    // 1.5 s less the 0.5 s delay leaves 1 s, half of the path's 2 s, so the tween must still be
    // playing.
    runner.RunSeconds(1.5f);
    EXPECT_TRUE(Get<PathTween>(copy, "Mover").IsPlaying());
    // A loose bound, because the path is both curved and eased; it shows clear movement without
    // fixing the exact point.
    EXPECT_GT(glm::distance(At(copy, "Mover").GetTransform().Position(), start), 0.5f);
}

TEST_F(EngineContent, PngFilesLoadAsIcons) {
    // A 1 × 1 opaque red picture.
    static const unsigned char png[] = {
        0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48,
        0x44, 0x52, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x02, 0x00, 0x00,
        0x00, 0x90, 0x77, 0x53, 0xde, 0x00, 0x00, 0x00, 0x0c, 0x49, 0x44, 0x41, 0x54, 0x78,
        0x9c, 0x63, 0xf8, 0xcf, 0xc0, 0x00, 0x00, 0x03, 0x01, 0x01, 0x00, 0xc9, 0xfe, 0x92,
        0xef, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
    // The length is passed because the bytes contain zeros, where a string built from a plain
    // pointer would stop.
    folder.Write("icons/red.png", std::string(reinterpret_cast<const char*>(png), sizeof png));
    AssetRef<Icon> icon = content.assets.Load<Icon>("icons/red.png");
    // Checked before the size is read through the reference, which is empty if loading failed.
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->Width(), 1);
    EXPECT_EQ(icon->Height(), 1);
}

}  // namespace
}  // namespace engine::typestest
