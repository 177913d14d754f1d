#pragma once
// Sends pointer events to the interface: a finger going down goes to the top-most responding
// button (or a touch-blocking image, which swallows it); one that no button takes reaches the
// top-most free joystick under it. The finger then stays with what took it until it comes up.
// A button clicks when the finger comes up on it. Clicks are raised after the event has been
// routed, never during a walk. With multi-touch off only one finger is followed: while it is down,
// the others go nowhere.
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

class TouchRouter : private UiVisitor {
public:
    void Route(const std::vector<PointerEvent>& events, std::span<Canvas* const> canvases,
               const ScreenMetrics& screen, UiWalkScratch& scratch, bool multiTouch = true);
    // Lets go of every finger (the interface is shutting down or was reset).
    void ReleaseAll();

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
    std::vector<Capture> captures;
    bool singleTouch = false;
    int followed = -1;  // the one finger followed, or none
};

}  // namespace engine
