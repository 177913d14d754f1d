/*
 * Builds a small playable room in code: camera, light, floor, walls, saws, a rail, the interface
 * and an avatar. BuildDemoScene places them through the helpers above it, and the scene holds what
 * they create. Hud has to run before Avatar, because the walker takes the joystick that Hud
 * returns. Once the scene runs, Spin turns the blades and KeyboardWalker moves the avatar, while
 * the interface's button acts on the saws by changing their Spin components.
 */
#include "app/demo/DemoScene.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/render/Animator.h"
#include "engine/render/BuiltInMeshes.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/WalkCycle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"

namespace demo {

using namespace engine;

namespace {

// Takes a colour written as 0xRRGGBB and scales each byte to the range 0 to 1: 0xF2A33A gives 242,
// 163 and 58, so about 0.95, 0.64 and 0.23.
glm::vec4 Hex(uint32_t rgb, float alpha = 1.0f) {
    return {((rgb >> 16) & 0xFF) / 255.0f, ((rgb >> 8) & 0xFF) / 255.0f, (rgb & 0xFF) / 255.0f, alpha};
}

// Turns its object about the vertical axis.
class Spin : public Component {
public:
    // The sign sets the direction. The speed is scaled by the frame time, so 240 turns the object
    // 4 degrees in a frame of 1/60 second.
    float degreesPerSecond = 240.0f;
    void OnFrame() override {
        GetTransform().Rotate({0.0f, 1.0f, 0.0f}, degreesPerSecond * Engine::Get().clock.frameDelta);
    }
};

// Walks the avatar with the on-screen stick (which the arrow keys and WASD drive too) and feeds
// the walk cycle.
class KeyboardWalker : public Component {
public:
    float speed = 4.0f;
    Handle<Joystick> stick;
    void OnFrame() override {
        Engine& e = Engine::Get();
        // Without a stick the engine's own input axes are used instead.
        glm::vec3 move = stick ? glm::vec3(stick->Horizontal(), 0.0f, stick->Vertical())
                               : glm::vec3(e.input.horizontal, 0.0f, e.input.vertical);
        // Capped at 1, since a diagonal of (1, 1) has a length of about 1.41.
        const float amount = std::min(1.0f, glm::length(move));
        if (amount > 0.0f) {
            // A zero vector has no direction to normalize, hence the check above. The step then
            // has full speed however far the stick is pushed; only the walk cycle sees the amount.
            move = glm::normalize(move);
            Transform& t = GetTransform();
            glm::vec3 p = t.Position() + move * speed * e.clock.frameDelta;
            // The tile centres run from -6 to 6 and the walls stand at 7, so this keeps the
            // avatar's centre on the tiles without any collision test.
            p.x = std::clamp(p.x, -6.0f, 6.0f);
            p.z = std::clamp(p.z, -6.0f, 6.0f);
            t.SetPose(p, Transform::LookRotation(move));
        }
        // Stays outside the branch above so that a standing avatar sends 0 and the walk cycle
        // learns of the stop.
        if (Animator* a = Find<Animator>()) a->SetFloat(WalkCycle::SpeedId, amount);
    }
};

// Position and scale are relative to the parent, if one is given. The returned renderer lets the
// caller adjust materials or shadows and reach the new object.
MeshRenderer& Shape(Scene& scene, const char* name, const char* mesh, std::shared_ptr<Material> material,
                    const glm::vec3& position, const glm::vec3& scale, Transform* parent = nullptr) {
    SceneObject& o = scene.CreateObject(name, parent);
    o.GetTransform().SetLocalPosition(position);
    o.GetTransform().SetLocalScale(scale);
    auto& r = o.Add<MeshRenderer>();
    r.mesh = BuiltInMesh(mesh);
    r.materials = {std::move(material)};
    return r;
}

void Saw(Scene& scene, const glm::vec3& at, float radius, float degreesPerSecond) {
    // The static materials are made on the first call and shared by all saws, so changing one
    // changes it on each of them.
    static const auto blade = Material::Make("Blade", Hex(0xC9CED6));
    static const auto teeth = Material::Make("Teeth", Hex(0xE8EDF2), 0.4f);
    static const auto hub = Material::Make("Hub", Hex(0x3A3F47));
    SceneObject& root = scene.CreateObject("Saw");
    root.SetTag("Saw");
    root.GetTransform().SetPosition(at);
    Shape(scene, "Post", "cylinder", hub, {0.0f, 0.15f, 0.0f}, {0.6f, 0.3f, 0.6f}, &root.GetTransform());
    Shape(scene, "Hub", "cylinder", hub, {0.0f, 0.3f, 0.0f}, {0.3f, 0.6f, 0.3f}, &root.GetTransform());
    // The spinner is an object between the root and the disc, so the post and hub stay still while
    // the blade turns. The disc's scale sits on the disc itself and does not reach the sparks on
    // the spinner.
    SceneObject& spinner = scene.CreateObject("Blade", &root.GetTransform());
    spinner.GetTransform().SetLocalPosition({0.0f, 0.5f, 0.0f});
    spinner.Add<Spin>().degreesPerSecond = degreesPerSecond;
    // The scale is the diameter, so a radius of 0.6 gives 1.2.
    auto& r = Shape(scene, "Disc", "saw-blade", blade, {0.0f, 0.0f, 0.0f}, glm::vec3(radius * 2.0f),
                    &spinner.GetTransform());
    // Replaces the single material that Shape has set, as the blade mesh takes two.
    r.materials = {blade, teeth};
    auto& sparks = spinner.Add<ParticleEffect>();
    sparks.looping = true;
    sparks.rate = 12.0f;
    sparks.shape = EmitShape::Hemisphere;
    sparks.shapeRadius = radius;
    sparks.speed = {1.0f, 2.5f};
    sparks.lifetime = {0.3f, 0.6f};
    sparks.size = {0.08f, 0.14f};
    sparks.startColor = Hex(0xFFD27A);
    sparks.emission = 0.8f;
    sparks.gravity = 0.6f;
    sparks.sizeOverLifetime = Curve::Linear(0.0f, 1.0f, 1.0f, 0.0f);
}

// The interface: a title, a button that turns the saws the other way round, and the stick.
Joystick& Hud(Scene& scene) {
    SceneObject& canvasObject = scene.CreateObject("Hud");
    canvasObject.Add<Canvas>();
    // Both anchors lie on the same canvas corner, so position and size are plain canvas units and
    // do not stretch with the canvas.
    auto rect = [&](const char* name, glm::vec2 position, glm::vec2 size) -> SceneObject& {
        SceneObject& o = scene.CreateObject(name, &canvasObject.GetTransform());
        auto& r = o.Add<UiRect>();
        r.SetAnchors({0.0f, 0.0f}, {0.0f, 0.0f});
        r.SetPosition(position);
        r.SetSize(size);
        return o;
    };
    auto& title = rect("Title", {540.0f, 110.0f}, {900.0f, 110.0f}).Add<Label>();
    title.SetText("Sawrooms <color=#F2A33A>demo</color>");
    title.SetFontSize(72.0f);
    title.SetBold(true);
    title.SetOutlineWidth(4.0f);

    SceneObject& buttonObject = rect("Reverse", {540.0f, 260.0f}, {520.0f, 120.0f});
    auto& plate = buttonObject.Add<Image>();
    plate.SetColor(Hex(0xF2A33A));
    plate.SetCornerRadius(24.0f);
    auto& button = buttonObject.Add<Button>();
    SceneObject& captionObject = scene.CreateObject("Caption", &buttonObject.GetTransform());
    auto& captionRect = captionObject.Add<UiRect>();
    // Anchors on opposite corners with a size of zero make the caption cover the button, whatever
    // size the button has.
    captionRect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    captionRect.SetSize({0.0f, 0.0f});
    auto& caption = captionObject.Add<Label>();
    caption.SetText("REVERSE SAWS");
    caption.SetFontSize(52.0f);
    caption.SetBold(true);
    caption.SetColor(Hex(0x1B1B1E));
    // The saws are looked up at the click, so it does not matter that they were built before the
    // interface. Each click flips the sign: 240 becomes -240, and the next click brings it back.
    // The scene is captured by reference and must live as long as the button.
    button.clicked.Listen(buttonObject, "ReverseSaws", [&scene](EngineObject&) {
        for (SceneObject* root : scene.RootObjects())
            for (Spin* spin : root->FindAllBelow<Spin>()) spin->degreesPerSecond = -spin->degreesPerSecond;
    });

    SceneObject& stickObject = scene.CreateObject("Stick", &canvasObject.GetTransform());
    auto& stickRect = stickObject.Add<UiRect>();
    stickRect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    stickRect.SetPosition({0.0f, 380.0f});
    // The height is the canvas height less 760, and the position shifts by half of that, 380,
    // which leaves the strip with the title and the button free of the stick.
    stickRect.SetSize({0.0f, -760.0f});
    return stickObject.Add<Joystick>();
}

void Avatar(Scene& scene, Joystick& stick) {
    static const auto body = Material::Make("Body", Hex(0x2EC4B6));
    static const auto visor = Material::Make("Visor", Hex(0xF7F7F2));
    static const auto pack = Material::Make("Backpack", Hex(0xFF9F1C));
    static const auto feet = Material::Make("Feet", Hex(0x1B3A4B));
    SceneObject& root = scene.CreateObject("Avatar");
    root.SetTag("Player");
    root.GetTransform().SetPosition({0.0f, 0.0f, -4.0f});
    Transform* t = &root.GetTransform();
    SceneObject& bodyObject = Shape(scene, "Body", "capsule", body, {0.0f, 0.8f, 0.0f}, {0.7f, 0.6f, 0.7f}, t).Object();
    // The body is scaled by 0.7, 0.6 and 0.7, and its children inherit that. Dividing by the same
    // numbers gives the visor its real size: 0.5 / 0.7 * 0.7 is 0.5 wide. The offsets are not
    // divided, so 0.33 forward comes out as 0.231.
    Shape(scene, "Visor", "cube", visor, {0.0f, 0.45f, 0.33f}, {0.5f / 0.7f, 0.16f / 0.6f, 0.1f / 0.7f},
          &bodyObject.GetTransform());
    Shape(scene, "Backpack", "cube", pack, {0.0f, 0.1f, -0.4f}, {0.35f / 0.7f, 0.4f / 0.6f, 0.18f / 0.7f},
          &bodyObject.GetTransform());
    // The feet hang from the root and not from the body, so they neither take on its scale nor
    // follow its movement.
    SceneObject& left = Shape(scene, "LeftFoot", "capsule", feet, {-0.18f, 0.1f, 0.0f}, {0.2f, 0.1f, 0.2f}, t).Object();
    SceneObject& right = Shape(scene, "RightFoot", "capsule", feet, {0.18f, 0.1f, 0.0f}, {0.2f, 0.1f, 0.2f}, t).Object();
    root.Add<Animator>();
    auto& walk = root.Add<WalkCycle>();
    walk.leftFoot = &left;
    walk.rightFoot = &right;
    walk.body = &bodyObject;
    // The walker must sit on the same object as the Animator, because its OnFrame looks the
    // Animator up there.
    root.Add<KeyboardWalker>().stick = &stick;
}

}  // namespace

void BuildDemoScene(Scene& scene) {
    SceneObject& cameraObject = scene.CreateObject("Main Camera");
    cameraObject.SetTag(Camera::PrimaryTag);
    // Looking down at 70 degrees from a height of 36, the view meets the floor about 13.1 ahead,
    // at z -0.8, near the middle of the room. That point is about 38 away, well within the near
    // and far planes.
    cameraObject.GetTransform().SetPose({0.0f, 36.0f, -13.9f}, Transform::FromEuler({70.0f, 0.0f, 0.0f}));
    auto& camera = cameraObject.Add<Camera>();
    camera.fieldOfView = 40.0f;
    camera.nearPlane = 1.0f;
    camera.farPlane = 80.0f;
    camera.clearColor = Hex(0x3B5A2E);

    SceneObject& sun = scene.CreateObject("Light");
    sun.GetTransform().SetRotation(Transform::LookRotation(glm::normalize(glm::vec3(0.35f, -1.0f, 0.45f))));
    auto& light = sun.Add<Light>();
    light.color = glm::vec3(Hex(0xFFF4E0));

    // Floor: a checker of 1 m tiles in two close tones (all one mesh, so two draw calls).
    const auto tileA = Material::Make("TileA", Hex(0xD9B98C));
    const auto tileB = Material::Make("TileB", Hex(0xCFAE7F));
    // The tiles are 0.1 thick and centred at -0.05, so their tops lie at height 0, where the
    // avatar and the saws stand. The parity test also holds for negative sums: -3 & 1 is 1.
    for (int z = -6; z <= 6; ++z)
        for (int x = -6; x <= 6; ++x)
            Shape(scene, "Tile", "cube", ((x + z) & 1) ? tileB : tileA, {float(x), -0.05f, float(z)}, {1.0f, 0.1f, 1.0f})
                .castShadows = false;
    // Lies 0.1 below the tile tops, so the two surfaces do not compete for the same depth.
    Shape(scene, "Yard", "plane", Material::Make("Grass", Hex(0x6E8B4E)), {0.0f, -0.1f, 0.0f}, {23.0f, 1.0f, 23.0f})
        .castShadows = false;

    // The wall ring with its exit gap in the north.
    const auto wallSide = Material::Make("WallSide", Hex(0x8A5A3B));
    const auto wallTop = Material::Make("WallTop", Hex(0xA06D48));
    for (int z = -7; z <= 7; ++z)
        for (int x = -7; x <= 7; ++x) {
            // Of the 15 by 15 cells only the outermost 56 belong to the ring, and the gap takes
            // out three of them, x -1 to 1.
            const bool ring = std::abs(x) == 7 || std::abs(z) == 7;
            const bool exitGap = z == 7 && std::abs(x) <= 1;
            if (!ring || exitGap) continue;
            // The wall reaches from 0 to 1.2, and its cap from 1.2 to 1.24, so the cap rests on
            // the wall without overlapping it.
            Shape(scene, "Wall", "cube", wallSide, {float(x), 0.6f, float(z)}, {1.0f, 1.2f, 1.0f});
            Shape(scene, "WallTop", "cube", wallTop, {float(x), 1.22f, float(z)}, {1.0f, 0.04f, 1.0f});
        }

    Saw(scene, {-3.0f, 0.0f, 2.0f}, 0.6f, 240.0f);
    Saw(scene, {3.0f, 0.0f, 2.0f}, 0.6f, -240.0f);
    Saw(scene, {0.0f, 0.0f, -1.0f}, 0.9f, 180.0f);
    Saw(scene, {-4.0f, 0.0f, -4.5f}, 0.4f, 300.0f);

    // A rail painted along a path saw's lane.
    SceneObject& rail = scene.CreateObject("Rail");
    auto& line = rail.Add<LineRenderer>();
    line.facing = LineFacing::Up;
    line.width = 0.25f;
    line.color = Hex(0xE04A2F);
    // A height of 0.02 lifts the line just above the tiles, which would otherwise flicker through
    // it.
    line.positions = {{-5.0f, 0.02f, 5.0f}, {5.0f, 0.02f, 5.0f}, {5.0f, 0.02f, 4.0f}};

    Avatar(scene, Hud(scene));
}

}  // namespace demo
