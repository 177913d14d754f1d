// The shipped saw, pickup, mechanism and sign templates, read from content/ with every game type
// registered and dropped into a small headless room: each one's fields lead to its own parts, so the
// avatar, a saw or a room's override gets the behaviour the template promises.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "Scripts/CounterPass.h"
#include "Scripts/DestroyableWall.h"
#include "Frameworks/njector/Injector.h"
#include "Scripts/GameplayMisc/Door.h"
#include "Scripts/GameplayMisc/InterLevelDoor.h"
#include "Scripts/GameplayMisc/LightsOff.h"
#include "Scripts/LookAtCam.h"
#include "Scripts/Missions/BaseMission.h"
#include "Scripts/Saw/BaseSaw.h"
#include "Scripts/Saw/Rotor.h"
#include "Scripts/Saw/TargetingSaw.h"
#include "Scripts/World.h"
#include "tests/Scripts/MechanismTestScene.h"
#include "app/AllTypes.h"
#include "engine/content/Content.h"
#include "engine/content/Copy.h"
#include "engine/content/FileSource.h"
#include "engine/content/Template.h"
#include "engine/physics/Collider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PostEffect.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiSystem.h"

namespace {

std::filesystem::path ShippedContent() {
    const char* source = std::getenv("SAWROOMS_SOURCE_DIR");
    return std::filesystem::path(source ? source : ".") / "content";
}

// The shipped files, with a few rooms of the tests' own laid over them.
class ShippedWithRooms final : public engine::FileSource {
public:
    ShippedWithRooms(std::filesystem::path shippedRoot, engine::MemoryFiles rooms)
        : shipped(std::move(shippedRoot)), rooms(std::move(rooms)) {}

    std::optional<std::string> Read(std::string_view path) const override {
        if (std::optional<std::string> text = rooms.Read(path)) return text;
        return shipped.Read(path);
    }
    std::vector<std::string> List() const override {
        std::vector<std::string> all = shipped.List();
        for (std::string& path : rooms.List()) all.push_back(std::move(path));
        return all;
    }

private:
    engine::DirectoryFiles shipped;
    engine::MemoryFiles rooms;
};

// A room places a gate and prices it on the gate's label, as the shipped rooms do.
constexpr const char* PricedGateRoom = R"({
  "name": "Priced room",
  "children": [
    {"instance": "mech/gate.json", "name": "Gate", "position": [3, 0, 2],
     "overrides": {".": {"CounterPass": {"minValue": 3}}, "Price/Canvas/Text": {"Label": {"text": "×3"}}}}
  ]
})";

// The game's own key colours.
constexpr glm::vec4 SilverKey{0.459f, 0.392f, 0.69f, 1.0f};
constexpr glm::vec4 GoldenKey{1.0f, 0.82f, 0.0f, 1.0f};

engine::Content& MakeContent(std::optional<engine::Content>& slot) {
    engine::MemoryFiles rooms;
    rooms.Add("test/priced-gate.json", PricedGateRoom);
    slot.emplace(std::make_shared<ShippedWithRooms>(ShippedContent(), std::move(rooms)));
    return *slot;
}

class SharedTemplates : public mechanism_testing::MechanismScene {
protected:
    SharedTemplates() {
        njector::Injector::ResetForTests();
        app::RegisterAllTypes(content.types);
    }
    ~SharedTemplates() override { njector::Injector::ResetForTests(); }

    // A template that kills the avatar stops the world's time (as a death does in the game): the
    // next test must not inherit that.
    void TearDown() override {
        ::World::TimeScale = timeScaleBefore;
        for (const engine::LogEntry& entry : log.Entries())
            EXPECT_NE(entry.level, engine::LogLevel::Error) << entry.text;
    }

    const float timeScaleBefore = ::World::TimeScale;

    // A copy of the file's object at `position`, created and past its first frame.
    engine::SceneObject& Spawn(const std::string& path, const glm::vec3& position) {
        engine::AssetRef<engine::Template> source = content.assets.Load<engine::Template>(path);
        if (!source) throw std::runtime_error(path + " does not load");
        engine::SceneObject* copy = engine::CreateCopy(*source, {position, glm::quat(1, 0, 0, 0)});
        if (!copy) throw std::runtime_error(path + " was not copied");
        runner.RunFrames(1);
        return *copy;
    }
    static engine::SceneObject& Find(engine::SceneObject& root, const std::string& path) {
        engine::Transform* found = root.GetTransform().Find(path);
        if (!found) throw std::runtime_error("no object " + path + " below " + root.Name());
        return found->Object();
    }
    template <class T>
    static T& Part(engine::SceneObject& root, const std::string& path) {
        T* component = path == "." ? root.Find<T>() : Find(root, path).Find<T>();
        if (!component) throw std::runtime_error(path + " has no such component");
        return *component;
    }
    static glm::vec4 ColorOf(engine::SceneObject& root, const std::string& path) {
        return Part<engine::MeshRenderer>(root, path).MaterialFor(0).GetColor(engine::Material::ColorId);
    }

    // The tag of the first solid thing a ray from (x, y, 1) along +z meets within 4 m, or none.
    std::optional<std::string> Blocker(float x, float y) {
        engine::RayHit hit;
        if (!physics.RayCast({x, y, 1.0f}, {0, 0, 1}, 4.0f, hit)) return std::nullopt;
        return hit.collider->Object().Tag();
    }
    // Rays through a `width` m opening at z = 3: 0.15 m inside each edge, and the middle.
    std::vector<std::optional<std::string>> Blockers(float width, float y) {
        const float edge = width / 2 - 0.15f;
        return {Blocker(-edge, y), Blocker(0.0f, y), Blocker(edge, y)};
    }
    static std::vector<std::optional<std::string>> Walls() {
        return {std::string("Wall"), std::string("Wall"), std::string("Wall")};
    }
    static std::vector<std::optional<std::string>> Nothing() {
        return {std::nullopt, std::nullopt, std::nullopt};
    }

    static float Yaw(engine::SceneObject& hinge) {
        const glm::vec3 f = hinge.GetTransform().LocalRotation() * glm::vec3(0, 0, 1);
        return glm::degrees(std::atan2(f.x, f.z));
    }

    // The game's one camera, as the game scene places it.
    engine::Camera& AddMainCamera() {
        engine::SceneObject& cameraObject = scene.CreateObject("main-camera");
        cameraObject.SetTag(engine::Camera::PrimaryTag);
        cameraObject.GetTransform().SetPosition({0.0f, 36.0f, -13.9f});
        cameraObject.GetTransform().SetRotation(glm::quat(glm::radians(glm::vec3(70.0f, 0.0f, 0.0f))));
        engine::Camera& camera = cameraObject.Add<engine::Camera>();
        camera.fieldOfView = 40.0f;
        camera.nearPlane = 1.0f;
        camera.farPlane = 80.0f;
        return camera;
    }

    std::optional<engine::Content> slot;
    engine::Content& content = MakeContent(slot);
};

TEST_F(SharedTemplates, TheButtonCountsOnePressAndTurnsItsPlateGreenUnderAGreenRing) {
    engine::SceneObject& button = Spawn("mech/button.json", {2, 0, 0});
    engine::SceneObject& plate = Find(button, "Plate");
    const float restingHeight = plate.GetTransform().LocalPosition().y;
    EXPECT_EQ(ColorOf(button, "Plate"), glm::vec4(0.843f, 0.149f, 0.239f, 1.0f));

    Touch({2, 0.35f, 0});
    Touch({2, 0.35f, 0});
    EXPECT_EQ(avatar->GetCount("button"), 1);

    RunSeconds(0.2f);
    EXPECT_NEAR(plate.GetTransform().LocalPosition().y, restingHeight - 0.06f, 1e-4f);
    EXPECT_EQ(ColorOf(button, "Plate"), glm::vec4(0, 1, 0, 1));
    const auto& ring = Part<engine::ParticleEffect>(button, "Ring");
    EXPECT_TRUE(ring.IsPlaying());
    EXPECT_EQ(ring.startColor, glm::vec4(0, 1, 0, 1));
}

struct Opening {
    const char* path;
    float width;
};

void PrintTo(const Opening& c, std::ostream* out) {
    *out << c.path;
}

class Doors : public SharedTemplates, public ::testing::WithParamInterface<Opening> {};

TEST_P(Doors, StayClosedUntilOpenedThenSwingTheirLeavesClearOfTheOpening) {
    engine::SceneObject& door = Spawn(GetParam().path, {0, 0, 3});
    RunSeconds(0.3f);
    EXPECT_EQ(Blockers(GetParam().width, 0.6f), Walls());

    Part<GameplayMisc::Door>(door, ".").OpenDoor();
    RunSeconds(0.3f);
    EXPECT_NEAR(Yaw(Find(door, "Left")), -95.0f, 0.01f);
    EXPECT_NEAR(Yaw(Find(door, "Right")), 95.0f, 0.01f);
    EXPECT_EQ(Blockers(GetParam().width, 0.6f), Nothing());
}

INSTANTIATE_TEST_SUITE_P(Shipped, Doors,
                         ::testing::Values(Opening{"mech/door-1m.json", 1.0f},
                                           Opening{"mech/door-3m.json", 3.0f}));

class Shutters : public SharedTemplates, public ::testing::WithParamInterface<Opening> {};

TEST_P(Shutters, SinkWithTheirLockAndStopBlockingWhenOpened) {
    engine::SceneObject& shutter = Spawn(GetParam().path, {0, 0, 3});
    EXPECT_EQ(Blockers(GetParam().width, 0.6f), Walls());
    EXPECT_EQ(ColorOf(shutter, "Slab/Padlock/Case"), SilverKey);

    Part<GameplayMisc::InterLevelDoor>(shutter, ".").Open();
    RunSeconds(0.3f);
    EXPECT_NEAR(Find(shutter, "Slab").GetTransform().LocalPosition().y, -4.0f, 1e-4f);
    EXPECT_FALSE(Find(shutter, "Slab/Padlock").IsLive());
    EXPECT_TRUE(Part<engine::ParticleEffect>(shutter, "Dust").IsPlaying());
    EXPECT_EQ(Blockers(GetParam().width, 0.6f), Nothing());
}

INSTANTIATE_TEST_SUITE_P(Shipped, Shutters,
                         ::testing::Values(Opening{"mech/shutter-1m.json", 1.0f},
                                           Opening{"mech/shutter-3m.json", 3.0f}));

struct WallHit {
    const char* path;
    float cells;
    const char* hitterTag;
    bool breaks;
};

void PrintTo(const WallHit& c, std::ostream* out) {
    *out << c.path << " hit by \"" << c.hitterTag << "\"";
}

class CrackedWalls : public SharedTemplates, public ::testing::WithParamInterface<WallHit> {};

TEST_P(CrackedWalls, BreakOnlyUnderASawAndThenNeitherDrawNorBlock) {
    const WallHit& c = GetParam();
    engine::SceneObject& wall = Spawn(c.path, {0, 0, 3});
    EXPECT_EQ(Blockers(c.cells, 0.5f), Walls());

    // A breaker's solid sphere driven through the wall's last cell, a step a frame.
    engine::SceneObject& hitter = scene.CreateObject("Hitter");
    hitter.SetTag(c.hitterTag);
    hitter.Add<engine::RigidBody>().kinematic = true;
    hitter.Add<engine::SphereCollider>().radius = 0.55f;
    const float lastCell = (c.cells - 1) / 2;
    for (float z = 1.0f; z <= 5.0f; z += 0.25f) {
        hitter.GetTransform().SetPosition({lastCell, 0.5f, z});
        runner.RunFrames(1);
    }
    hitter.GetTransform().SetPosition({0, 0, -20});
    runner.RunFrames(1);

    EXPECT_EQ(Part<engine::MeshRenderer>(wall, ".").Enabled(), !c.breaks);
    EXPECT_EQ(Find(wall, "Chunks").IsActivated(), c.breaks);
    if (c.breaks) {
        EXPECT_GT(Part<engine::ParticleEffect>(wall, "Chunks").ParticleCount(), 0);
    }
    EXPECT_EQ(Blockers(c.cells, 0.5f), c.breaks ? Nothing() : Walls());
}

INSTANTIATE_TEST_SUITE_P(Shipped, CrackedWalls,
                         ::testing::Values(WallHit{"mech/cracked-wall-1.json", 1, "Saw", true},
                                           WallHit{"mech/cracked-wall-1.json", 1, "Player", false},
                                           WallHit{"mech/cracked-wall-3.json", 3, "Saw", true},
                                           WallHit{"mech/cracked-wall-3.json", 3, "Player", false}));

struct KeyCase {
    const char* path;
    const char* counts;
    const char* notCounted;
    glm::vec4 color;
};

void PrintTo(const KeyCase& c, std::ostream* out) {
    *out << c.path;
}

class Keys : public SharedTemplates, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(Keys, CountTheirOwnKindOnceAndShowTheirOwnColour) {
    const KeyCase& c = GetParam();
    engine::SceneObject& key = Spawn(c.path, {-2, 0, 0});
    for (const char* part : {"Mesh/Bow", "Mesh/Shaft", "Mesh/ToothA", "Mesh/ToothB"})
        EXPECT_EQ(ColorOf(key, part), c.color) << part;
    EXPECT_EQ(ColorOf(key, "Aura"), glm::vec4(glm::vec3(c.color), 0.3f));
    EXPECT_EQ(Part<engine::ParticleEffect>(key, "Burst").startColor, c.color);

    Touch({-2, 0.6f, 0});
    Touch({-2, 0.6f, 0});
    EXPECT_EQ(avatar->GetCount(c.counts), 1);
    EXPECT_EQ(avatar->GetCount(c.notCounted), 0);
    EXPECT_FALSE(Find(key, "Mesh").IsActivated());
    EXPECT_FALSE(Find(key, "Aura").IsActivated());
    EXPECT_TRUE(Part<engine::ParticleEffect>(key, "Burst").IsPlaying());
}

TEST_P(Keys, BobTheirShapeAndAuraTogetherSoTheyReadWhileWhatIsTouchedStaysPut) {
    engine::SceneObject& key = Spawn(GetParam().path, {-2, 0, 0});
    const engine::Transform& mesh = Find(key, "Mesh").GetTransform();
    const engine::Transform& aura = Find(key, "Aura").GetTransform();
    float lowest = 10.0f, highest = -10.0f;
    for (int frame = 0; frame < 100; ++frame) {  // two seconds
        runner.RunFrames(1);
        EXPECT_EQ(mesh.Position(), aura.Position());
        lowest = std::min(lowest, mesh.Position().y);
        highest = std::max(highest, mesh.Position().y);
    }
    EXPECT_LT(lowest, 0.8f - 0.05f);
    EXPECT_GT(highest, 0.8f + 0.05f);
    EXPECT_EQ(key.GetTransform().Position(), glm::vec3(-2, 0, 0));
    Touch({-2, 0.6f, 0});
    EXPECT_EQ(avatar->GetCount(GetParam().counts), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Shipped, Keys,
    ::testing::Values(KeyCase{"pickups/key-silver.json", "silver_key", "golden_key", SilverKey},
                      KeyCase{"pickups/key-golden.json", "golden_key", "silver_key", GoldenKey}));

class PricedGate : public SharedTemplates {
protected:
    PricedGate() {
        ui.SetScreen({{540.0f, 960.0f}, {}});
        camera = &AddMainCamera();
        room = &Spawn("test/priced-gate.json", {0, 0, 0});
        gate = &Find(*room, "Gate");
    }

    // The label reads upright and unmirrored from the camera: the canvas faces along the line of
    // sight, as a world canvas must, with its right near the camera's right (turned a little towards
    // the camera off the room's middle; a mirrored label would point the other way).
    void ExpectFacesTheCamera() {
        const engine::Transform& canvas = Find(*gate, "Price/Canvas").GetTransform();
        const glm::vec3 sight = glm::normalize(canvas.Position() - camera->GetTransform().Position());
        EXPECT_GT(glm::dot(canvas.Forward(), sight), 0.9999f);
        EXPECT_GT(glm::dot(canvas.Right(), camera->GetTransform().Right()), 0.9f);
        EXPECT_GT(canvas.Up().y, 0.0f);
    }

    engine::UiSystem ui{runner.GetEngine()};
    engine::Camera* camera = nullptr;
    engine::SceneObject* room = nullptr;
    engine::SceneObject* gate = nullptr;
};

TEST_F(PricedGate, ShowsTheRoomsPriceAboveThePost) {
    EXPECT_EQ(Part<engine::Label>(*room, "Gate/Price/Canvas/Text").Text(), "×3");
    EXPECT_EQ(Part<CounterPass>(*gate, ".").minValue, 3);
    // The template itself still shows its own price.
    engine::SceneObject& plain = Spawn("mech/gate.json", {-3, 0, 2});
    EXPECT_EQ(Part<engine::Label>(plain, "Price/Canvas/Text").Text(), "×1");
    // Every room keeps the plate's name: rooms open it by that path.
    EXPECT_NE(gate->GetTransform().Find("Plate"), nullptr);
    EXPECT_NEAR(Find(*gate, "Price").GetTransform().Position().y, 1.7f, 1e-5f);
}

TEST_F(PricedGate, TurnsToThePrimaryCameraWhereverItStands) {
    ExpectFacesTheCamera();
    gate->GetTransform().SetPosition({-5.0f, 0.0f, 5.0f});
    runner.RunFrames(1);
    ExpectFacesTheCamera();
}

TEST_F(PricedGate, IsDrawnOverItsPostOnceTheInterfaceKnowsTheCamera) {
    const glm::mat4 worldToClip = camera->ProjectionMatrix(540.0f / 960.0f) * camera->ViewMatrix();
    ui.SetWorldToClip(worldToClip);
    runner.RunFrames(1);
    const std::vector<engine::ScreenVertex>& vertices = ui.Quads().vertices;
    ASSERT_FALSE(vertices.empty());
    EXPECT_EQ(Part<engine::Label>(*gate, "Price/Canvas/Text").Glyphs().size(), 2u);

    glm::vec2 low = vertices[0].position, high = vertices[0].position;
    for (const engine::ScreenVertex& v : vertices) {
        low = glm::min(low, v.position);
        high = glm::max(high, v.position);
    }
    const glm::vec4 clip = worldToClip * glm::vec4(Find(*gate, "Price").GetTransform().Position(), 1.0f);
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
    const glm::vec2 expected{(ndc.x + 1) * 0.5f * 540.0f, (1 - ndc.y) * 0.5f * 960.0f};
    EXPECT_NEAR((low.x + high.x) / 2, expected.x, 4.0f);
    EXPECT_NEAR((low.y + high.y) / 2, expected.y, 4.0f);
    // Half a metre of text near the room's middle is about 30 px tall on this screen.
    EXPECT_GT(high.y - low.y, 15.0f);
    EXPECT_LT(high.y - low.y, 60.0f);
}

// ---- targeting saws ----

struct TargetingCase {
    const char* path;
    bool breaker;  // a solid sphere 0.05 m outside the kill volume
};

void PrintTo(const TargetingCase& c, std::ostream* out) {
    *out << c.path;
}

class TargetingSaws : public SharedTemplates, public ::testing::WithParamInterface<TargetingCase> {
protected:
    static constexpr glm::vec3 Sampled{4.0f, 0.0f, 3.0f};  // 5 m from the saw: (0.8, 0, 0.6) away

    TargetingSaws() {
        avatar->SetBlockInteractions(true);  // the lunge passes through it
        njector::Injector::Bind<PlayerCharacter>(avatar);  // what its auto-injection asks for
        root = &Spawn(GetParam().path, {0, 0, 0});
        saw = &Part<Saw::TargetingSaw>(*root, ".");
        avatarObject->GetTransform().SetPosition(Sampled);
    }
    double Now() { return runner.GetClock().time; }

    engine::SceneObject* root = nullptr;
    Saw::TargetingSaw* saw = nullptr;
};

TEST_P(TargetingSaws, AreBladeLWithARedEyeAndATriggerJustInsideTheBlade) {
    EXPECT_EQ(root->Tag(), "Saw");
    EXPECT_EQ(saw->retargetInterval, 4.0f);
    EXPECT_EQ(saw->speed, 7.0f);
    EXPECT_EQ(saw->rb.Get(), root->Find<engine::RigidBody>());
    EXPECT_TRUE(saw->rb->kinematic);
    EXPECT_NEAR(Find(*root, "Blade").GetTransform().WorldScale().x * 0.5f, 0.9f, 1e-5f);  // drawn radius
    EXPECT_EQ(Part<Saw::Rotor>(*root, "Blade").angularSpeed, 540.0f);
    EXPECT_EQ(ColorOf(*root, "Eye"), glm::vec4(0.843f, 0.149f, 0.239f, 1.0f));
    EXPECT_EQ(ColorOf(*root, "Warning/Ring"), glm::vec4(0.843f, 0.149f, 0.239f, 1.0f));
    EXPECT_EQ(ColorOf(*root, "Warning/Pointer"), glm::vec4(0.843f, 0.149f, 0.239f, 1.0f));
    std::vector<float> triggers, solids;
    for (const auto& component : root->Components())
        if (const auto* sphere = dynamic_cast<const engine::SphereCollider*>(component.get()))
            (sphere->isTrigger ? triggers : solids).push_back(sphere->radius);
    EXPECT_EQ(triggers, std::vector<float>{0.8f});
    EXPECT_EQ(solids, GetParam().breaker ? std::vector<float>{0.85f} : std::vector<float>{});
}

// With timeOffset o = 0.5 the cycle is o + 4 + 0.3 = 4.8 s: the warning from o + 8/3 s, the aim at
// o + 4 = 4.5 s, the glide 0.15 s later to 3 m beyond the sampled point, the warning out at 4.8 s.
// Each wait ends on the first frame at or after its time, so a step may come a frame late per wait.
TEST_P(TargetingSaws, AimAtOffsetPlusIntervalAndGlideThreeMetresBeyondASixthOfASecondLater) {
    saw->timeOffset = 0.5f;
    runner.RunFrames(1);
    const double start = Now();
    saw->Play();
    engine::SceneObject& warning = Find(*root, "Warning");
    EXPECT_FALSE(warning.IsActivated());
    std::optional<double> warned, moved, cleared;
    bool arrived = false, dodged = false;
    avatarObject->GetTransform().SetPosition({-5, 0, 4});  // until just before the aim
    while (Now() - start < 6.0) {
        runner.RunFrames(1);
        const double t = Now() - start;
        if (!arrived && t > 4.5 - 3 * Frame) {
            avatarObject->GetTransform().SetPosition(Sampled);
            arrived = true;
        }
        if (!warned && warning.IsActivated()) warned = t;
        if (warned && !cleared && !warning.IsActivated()) cleared = t;
        if (!moved && glm::length(saw->rb->Position()) > 1e-4f) moved = t;
        if (!dodged && t > 4.5 + 3 * Frame) {
            // Sampled already: stepping aside now no longer changes where it goes.
            avatarObject->GetTransform().SetPosition({-4, 0, -4});
            dodged = true;
        }
        if (warned && !cleared && t > *warned + 0.25) {
            EXPECT_NEAR(root->GetTransform().LocalScale().x, 1.2f, 1e-4f) << "swollen while it warns";
        }
    }
    ASSERT_TRUE(warned && moved && cleared);
    const auto expectAt = [](double seen, double nominal, int waits, const char* what) {
        EXPECT_GE(seen, nominal - 1e-4) << what;
        EXPECT_LE(seen, nominal + waits * Frame + 1e-4) << what;
    };
    expectAt(*warned, 0.5 + 8.0 / 3.0, 2, "warning");
    expectAt(*moved, 4.65, 5, "glide");
    expectAt(*cleared, 4.8, 6, "warning out");
    const glm::vec3 beyond = Sampled + 3.0f * glm::vec3(0.8f, 0.0f, 0.6f);
    EXPECT_NEAR(glm::length(saw->currentTarget - beyond), 0.0f, 1e-4f);
    EXPECT_NEAR(glm::length(saw->rb->Position() - beyond), 0.0f, 1e-3f) << "arrived, at the floor";
    EXPECT_NEAR(root->GetTransform().LocalScale().x, 1.0f, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Shipped, TargetingSaws,
                         ::testing::Values(TargetingCase{"saws/targeting-l.json", false},
                                           TargetingCase{"saws/targeting-l-breaker.json", true},
                                           TargetingCase{"saws/targeting-l-foundry.json", false}));

// ---- breakable items ----

struct BreakableCase {
    const char* path;
    glm::vec4 color;  // the item's own colour, which its chunks share
};

void PrintTo(const BreakableCase& c, std::ostream* out) {
    *out << c.path;
}

class Breakables : public SharedTemplates, public ::testing::WithParamInterface<BreakableCase> {};

TEST_P(Breakables, StandSolidUntilTheAvatarWalksInThenBurstInTheirOwnColour) {
    engine::SceneObject& item = Spawn(GetParam().path, {0, 0, 3});
    EXPECT_TRUE(Blocker(0.0f, 0.4f).has_value());
    EXPECT_TRUE(Blocker(0.3f, 0.4f).has_value()) << "solid as a 0.8 m box";

    Touch({0, 0.5f, 2.2f});
    runner.RunFrames(1);
    EXPECT_FALSE(Find(item, "Geometry").IsLive());
    EXPECT_TRUE(Find(item, "Chunks").IsActivated());
    const auto& chunks = Part<engine::ParticleEffect>(item, "Chunks");
    EXPECT_GT(chunks.ParticleCount(), 0);
    EXPECT_EQ(chunks.startColor, GetParam().color);
    EXPECT_FALSE(Blocker(0.0f, 0.4f).has_value());
}

INSTANTIATE_TEST_SUITE_P(Shipped, Breakables,
                         ::testing::Values(BreakableCase{"pickups/crate.json", {0.62f, 0.4f, 0.2f, 1.0f}},
                                           BreakableCase{"pickups/barrel.json", {0.239f, 0.431f, 0.561f, 1.0f}},
                                           BreakableCase{"pickups/urn.json", {0.69f, 0.49f, 0.31f, 1.0f}}));

// ---- the plain sign ----

TEST_F(SharedTemplates, TheWorldLabelStandsWhereMissionLabelsDoAndShowsWhatTheRoomWrites) {
    AddMainCamera();
    engine::SceneObject& sign = Spawn("ui/world-label.json", {-4.2f, 1.2f, 8.6f});
    EXPECT_EQ(sign.Name(), "WorldLabel");
    EXPECT_NE(sign.Find<LookAtCam>(), nullptr);
    EXPECT_TRUE(sign.FindBelow<Missions::BaseMission>() == nullptr);
    auto& text = Part<engine::Label>(sign, "Canvas/Text");
    EXPECT_EQ(text.FontSize(), 48);
    EXPECT_EQ(text.Text(), "");
}

// ---- the dark room's lights ----

class LightsOffTemplate : public SharedTemplates {
protected:
    LightsOffTemplate() {
        // The game's camera with its (switched-off) darkening pass, bound as the game scene binds it.
        engine::SceneObject& cameraObject = scene.CreateObject("main-camera");
        cameraObject.SetTag(engine::Camera::PrimaryTag);
        cameraObject.GetTransform().SetPosition(CameraAt);
        cameraObject.Add<engine::Camera>();
        post = &cameraObject.Add<engine::PostEffect>();
        post->SetEnabled(false);
        njector::Injector::Bind<PlayerCharacter>(avatar);
        njector::Injector::Bind<engine::PostEffect>(post);
        avatarObject->GetTransform().SetPosition(AvatarAt);
        lights = &Spawn("mech/lights-off.json", {0, 0, 0});
        handler = &Part<GameplayMisc::LightsOff>(*lights, ".");
        mask = &Find(*lights, "ViewSphere/Mask");
    }

    // Whether the overlay lies over a floor point as the camera sees it: where the line of sight to
    // the point crosses the overlay's plane, outside its hole.
    bool MaskCovers(const glm::vec3& floorPoint) {
        const engine::Transform& ring = mask->GetTransform();
        const float along = (ring.Position().y - floorPoint.y) / (CameraAt.y - floorPoint.y);
        const glm::vec3 crossing = floorPoint + (CameraAt - floorPoint) * along;
        const glm::vec3 local = ring.ToLocal(crossing);
        float hole = 1e9f;
        for (const glm::vec3& v : Part<engine::MeshRenderer>(*mask, ".").mesh->Positions())
            hole = std::min(hole, glm::length(glm::vec2(v.x, v.z)));
        return glm::length(glm::vec2(local.x, local.z)) > hole;
    }

    static constexpr glm::vec3 CameraAt{0.0f, 36.0f, -13.9f};
    static constexpr glm::vec3 AvatarAt{2.0f, 0.0f, -1.0f};
    engine::PostEffect* post = nullptr;
    engine::SceneObject* lights = nullptr;
    engine::SceneObject* mask = nullptr;
    GameplayMisc::LightsOff* handler = nullptr;
};

TEST_F(LightsOffTemplate, IsInjectedAtCreationAndFollowsTheAvatarWithASixMetreLitCircle) {
    EXPECT_TRUE(post->Enabled());
    EXPECT_FLOAT_EQ(post->contrast, 0.0f);
    EXPECT_FALSE(mask->IsActivated());
    const engine::Transform& sphere = Find(*lights, "ViewSphere").GetTransform();
    EXPECT_EQ(sphere.Position(), AvatarAt);
    EXPECT_NEAR(sphere.WorldScale().x, 2.0f * post->litRadius, 1e-5f) << "the sphere is the lit circle";
    avatarObject->GetTransform().SetPosition({-4.0f, 0.0f, 5.0f});
    runner.RunFrames(1);
    EXPECT_EQ(post->LitPosition(), glm::vec3(-4.0f, 0.0f, 5.0f));
}

TEST_F(LightsOffTemplate, TheDarkComesWithTheHandlerLeavesTheLitCircleClearAndGoesWhenDisabled) {
    handler->Handle();
    RunSeconds(0.2f);
    EXPECT_TRUE(mask->IsLive()) << "the flicker's first dark";
    RunSeconds(2.2f);
    ASSERT_TRUE(mask->IsLive());
    EXPECT_FLOAT_EQ(post->contrast, 1.0f);
    // Under the circle's edge (3 m, softened over 0.5 m) the overlay leaves the floor alone, all
    // round; a metre beyond it the overlay lies over the dark, also all round. Seen from the camera.
    for (int step = 0; step < 16; ++step) {
        const float a = glm::radians(22.5f * static_cast<float>(step));
        const glm::vec3 way{std::sin(a), 0.0f, std::cos(a)};
        EXPECT_FALSE(MaskCovers(AvatarAt + way * (post->litRadius + post->edgeWidth * 0.5f)))
            << 22.5f * step << "°";
        EXPECT_TRUE(MaskCovers(AvatarAt + way * (post->litRadius + 1.0f))) << 22.5f * step << "°";
        EXPECT_FLOAT_EQ(post->BrightnessAt(AvatarAt + way * (post->litRadius - 0.5f)), 1.0f);
    }
    // Dimmed, not blacked out: what lies in the dark still shows a little through the overlay.
    const engine::Material& darkness = Part<engine::MeshRenderer>(*mask, ".").MaterialFor(0);
    EXPECT_TRUE(darkness.transparent);
    EXPECT_LT(darkness.color.a, 0.8f);

    handler->Disable();
    runner.RunFrames(1);
    EXPECT_FALSE(mask->IsLive());
    EXPECT_FALSE(post->Enabled());
    EXPECT_FLOAT_EQ(post->contrast, 0.0f);
}

// ---- the sweeper ----

TEST_F(SharedTemplates, TheSweepersBladeCirclesAtTheArmsLengthAndKillsWhileItsMotorIsAWall) {
    engine::SceneObject& sweeper = Spawn("saws/sweeper.json", {0, 0, 3});
    bool killed = false;
    avatar->OnKilled.Subscribe([&] { killed = true; });
    EXPECT_EQ(Blocker(0.0f, 0.5f), std::optional<std::string>("Wall")) << "the motor housing";
    EXPECT_EQ(Blocker(0.0f, 1.5f), std::nullopt) << "the arm, over the avatar's head, stops nothing";

    // Standing due east of the motor, on the blade's circle, a quarter turn ahead of the arm.
    avatarObject->GetTransform().SetPosition({2.6f, 0.5f, 3.0f});
    const engine::Transform& blade = Find(sweeper, "Pivot/Arm/Blade").GetTransform();
    EXPECT_EQ(Find(sweeper, "Pivot/Arm/Blade").Tag(), "Saw");
    const float speed = Part<Saw::Rotor>(sweeper, "Pivot").angularSpeed;
    ASSERT_GT(speed, 0.0f);
    float turned = speed * Frame;  // the spawn's first frame
    float previous = 0.0f;
    while (turned < 60.0f) {
        const glm::vec3 at = blade.Position() - glm::vec3(0, 0, 3);
        EXPECT_NEAR(glm::length(glm::vec2(at.x, at.z)), 2.6f, 1e-4f);
        EXPECT_NEAR(at.y, 0.5f, 1e-4f);
        const float angle = glm::degrees(std::atan2(at.x, at.z));
        EXPECT_NEAR(angle, turned, 1e-2f);
        EXPECT_GT(angle, previous - 1e-4f) << "from north towards east";
        previous = angle;
        runner.RunFrames(1);
        turned += speed * Frame;
    }
    EXPECT_FALSE(killed);
    RunSeconds(30.0f / speed + PlayerCharacter::DeathDelay + 0.2f);
    EXPECT_TRUE(killed) << "the blade ran into the avatar";
    // The bare test avatar has no death effect or abilities; its dying says so, which is not ours.
    log.Clear();
}

}  // namespace
