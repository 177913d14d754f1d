#pragma once
// Sends pointer events to the interface: a finger going down goes to the top-most responding
// button (or a touch-blocking image, which swallows it); one that no button takes reaches the
// top-most free joystick under it. The finger then stays with what took it until it comes up.
// A button clicks when the finger comes up on it. Clicks are raised after the event has been
// routed, never during a walk. With multi-touch off only one finger is followed: while it is down,
// the others go nowhere. The keyboard steers only a joystick a finger could reach: one shown on a
// screen canvas that no touch-blocking image or button covers whole (a loading picture or a modal
// window stops the keys as it stops fingers).
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Input.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/ScreenMetrics.h"
#include "engine/ui/UiTree.h"

namespace engine {

class Canvas;
class Joystick;

class TouchRouter : private UiVisitor {
public:
    void Route(const std::vector<PointerEvent>& events, std::span<Canvas* const> canvases,
               const ScreenMetrics& screen, UiWalkScratch& scratch, bool multiTouch = true);
    // Lets go of every finger (the interface is shutting down or was reset).
    void ReleaseAll();
    // Whether a finger could take the joystick somewhere: asked only while a key is held, and the
    // targets are walked again only when a watched object, the canvases or the screen changed.
    bool Reaches(const Joystick& joystick, std::span<Canvas* const> canvases, const ScreenMetrics& screen,
                 UiWalkScratch& scratch);

    // Called after a tap has clicked a button that responded (the interface's click sound).
    std::function<void()> buttonTapped;

private:
    enum class Kind : uint8_t { Blocker, Button, Joystick };
    struct Target {
        Kind kind;
        Component* component;
        UiPlacement placement;
    };
    struct Capture {
        int pointer;
        Kind kind;
        Handle<Component> target;
    };

    bool Visit(const UiNode& node) override;
    void Collect();
    // Marks the targets stale when what they were collected from may differ now.
    void CheckCollected(std::span<Canvas* const> canvases, const ScreenMetrics& screen);
    const Target* Find(const Component* component) const;
    const Target* TopAt(glm::vec2 point, bool joysticks) const;
    void Down(const PointerEvent& event);
    void Move(const PointerEvent& event);
    void Up(const PointerEvent& event);
    void Drop(std::size_t captureIndex);
    // False for an event of a finger other than the one followed (single touch).
    bool Follows(const PointerEvent& event);
    Capture* CaptureOf(int pointer);

    std::span<Canvas* const> canvases;
    const ScreenMetrics* screen = nullptr;
    UiWalkScratch* scratch = nullptr;
    std::vector<Target> targets;
    bool stale = true;
    // What the targets were collected from (for Reaches, which runs between touches).
    uint64_t collectedChanges = 0;
    std::vector<Canvas*> collectedCanvases;
    ScreenMetrics collectedScreen;
    std::vector<Capture> captures;
    bool singleTouch = false;
    int followed = -1;  // the one finger followed, or none
};

}  // namespace engine
