#pragma once
// The running interface: it takes the engine's input step to route pointer events and feed the
// joysticks' keyboard axes, and its drawing step to fill the screen quad list the renderer draws.
// Add it after the system that reads the platform's input and before the renderer (or call
// RouteInput / Paint yourself). Canvases and joysticks register with the current interface when
// they are enabled, so make it before the scenes are built.
#include <functional>
#include <span>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/FrameSystem.h"
#include "engine/core/Input.h"
#include "engine/render/ScreenQuads.h"
#include "engine/ui/PaintRecord.h"
#include "engine/ui/ScreenMetrics.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextFonts.h"
#include "engine/ui/TouchRouter.h"
#include "engine/ui/UiTree.h"

namespace engine {

class Canvas;
class Engine;
class Joystick;

struct UiFontFiles {
    std::string regular = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    std::string bold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
};

class UiSystem : private FrameSystem {
public:
    // `textures` may be none (nothing is uploaded; quads are still produced). A font that cannot
    // be read is logged and its labels draw nothing.
    explicit UiSystem(Engine& engine, TextureStore* textures = nullptr, const UiFontFiles& fonts = {});
    ~UiSystem() override;
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;

    // The interface made last and still alive; none before one is made.
    static UiSystem* Current();

    const ScreenMetrics& Screen() const { return screen; }
    void SetScreen(const ScreenMetrics& metrics) { screen = metrics; }
    // The drawing camera's view-projection, for world canvases (set each frame by the renderer).
    void SetWorldToClip(const glm::mat4& viewProjection);
    void ClearWorldToClip() { hasWorldToClip = false; }
    const glm::mat4* WorldToClip() const { return hasWorldToClip ? &worldToClip : nullptr; }

    void RouteInput(const Input& input);
    // Brings Quads() up to date (the drawing step does this unless told not to). Only what changed
    // since the latest paint is painted again; when nothing did, the quads stay as they are. The
    // objects a paint enters are watched (SceneObject::Watch), so while none of them changed and
    // the screen and the camera are the same, a paint looks at nothing at all.
    void Paint();
    // Paint(), then adds the interface's quads to a list someone else draws (a renderer's overlay).
    void Paint(ScreenQuads& out);
    const ScreenQuads& Quads() const { return quads; }
    // Off when a renderer asks for the quads itself through Paint(out), so no frame paints twice,
    // and in runs that draw nothing.
    void SetPaintsInDrawStep(bool value) { paintsInDrawStep = value; }
    // How many times the quads were made again (not kept) so far.
    long long Repaints() const { return repaints; }
    // How many paints had to compare with the latest one (something they read had changed).
    long long Checks() const { return checks; }

    TextureStore* Textures() const { return textures; }
    // Called after each tap that clicks a button.
    void WhenButtonTapped(std::function<void()> call) { router.buttonTapped = std::move(call); }
    TextFonts& Fonts() { return fonts; }
    // A round sprite in the shared atlas (coverage), for round plates and joystick rings.
    Sprite Disc() const { return fonts.Atlas().Disc(); }

    // Canvases in drawing order (back to front).
    std::span<Canvas* const> Canvases();
    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(Canvas& canvas);
    void AddJoystick(Joystick& joystick);
    void RemoveJoystick(Joystick& joystick);

private:
    void ReadInput(Engine&) override;
    void Draw(Engine&) override;
    bool SameFrameAsPainted() const;

    Engine& engine;
    TextureStore* textures;
    ScreenMetrics screen;
    glm::mat4 worldToClip{1.0f};
    bool hasWorldToClip = false;
    bool paintsInDrawStep = true;
    ScreenQuads quads;
    PaintRecord record;
    long long repaints = 0;
    long long checks = 0;
    // What the latest paint was made under: the watched-change count, the canvases, the screen
    // and the camera.
    bool painted = false;
    uint64_t paintedChanges = 0;
    bool canvasesChanged = true;
    ScreenMetrics paintedScreen;
    bool paintedHasWorldToClip = false;
    glm::mat4 paintedWorldToClip{1.0f};
    TextFonts fonts;
    TouchRouter router;
    UiWalkScratch scratch;

    std::vector<Canvas*> canvases;  // in the order they were enabled
    std::vector<Canvas*> ordered;   // by sortOrder, stable
    std::vector<int> orderedSorts;  // the sortOrder each had when sorted
    bool orderDirty = true;
    std::vector<Joystick*> joysticks;
    UiSystem* previous = nullptr;
};

}  // namespace engine
