/*
 * Turns pointer events into button presses, clicks and joystick drags. A Down finds the top target
 * under the finger and records a capture, and the later events of that finger are matched to that
 * capture. Targets come from a walk of the screen canvases, which Collect repeats only when stale
 * is set: at the start of each Route, after a button is pressed and after an Up. Captures hold
 * handles, so a component destroyed meanwhile reads as null.
 */
#include "engine/ui/TouchRouter.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/UiGraphic.h"

namespace engine {

void TouchRouter::Route(const std::vector<PointerEvent>& events, std::span<Canvas* const> ordered,
                        const ScreenMetrics& metrics, UiWalkScratch& walkScratch, bool multiTouch) {
    singleTouch = !multiTouch;
    if (!singleTouch) followed = -1;
    // Collect reads these three, so they must be set before an event is handled; they only refer
    // to the caller's data.
    canvases = ordered;
    screen = &metrics;
    scratch = &walkScratch;
    stale = true;  // the scene may have changed since the last frame
    for (const PointerEvent& event : events) {
        if (!Follows(event)) continue;
        switch (event.phase) {
            case PointerPhase::Down:
                Down(event);
                break;
            case PointerPhase::Move:
                Move(event);
                break;
            case PointerPhase::Up:
                Up(event);
                break;
        }
    }
}

void TouchRouter::ReleaseAll() {
    while (!captures.empty()) Drop(captures.size() - 1);
    followed = -1;
}

// In single-touch mode one finger counts at a time: with finger 1 followed, a Down of finger 2 is
// ignored, and once finger 1 lifts, finger 2 must come down anew to be followed.
bool TouchRouter::Follows(const PointerEvent& event) {
    if (!singleTouch) return true;
    // The "up" of a finger taken before multi-touch went off still lets go of what it holds.
    if (event.id != followed && !(event.phase == PointerPhase::Up && CaptureOf(event.id))) {
        if (followed >= 0 || event.phase != PointerPhase::Down) return false;
        followed = event.id;
    }
    if (event.phase == PointerPhase::Up && event.id == followed) followed = -1;
    return true;
}

bool TouchRouter::Reaches(const Joystick& joystick, std::span<Canvas* const> ordered,
                          const ScreenMetrics& metrics, UiWalkScratch& walkScratch) {
    // Unlike Route, this does not force a new walk: the list is compared with the current state
    // and kept if it still fits.
    CheckCollected(ordered, metrics);
    canvases = ordered;
    screen = &metrics;
    scratch = &walkScratch;
    Collect();
    const auto own = std::find_if(targets.begin(), targets.end(),
                                  [&](const Target& t) { return t.component == &joystick; });
    if (own == targets.end()) return false;  // hidden, or on a world canvas
    const UiFrame& frame = own->placement.frame;
    const glm::vec2 size = own->placement.size;
    // Out of reach means that one button or blocker holds all four corners; a partial cover, or
    // two targets covering it together, still leaves the joystick reachable.
    const glm::vec2 corners[] = {frame.Point({0, 0}), frame.Point({size.x, 0}), frame.Point({0, size.y}),
                                 frame.Point(size)};
    // A finger goes to a button or a blocker before any joystick, drawn above it or not.
    return std::none_of(targets.begin(), targets.end(), [&](const Target& t) {
        return t.kind != Kind::Joystick &&
               std::all_of(std::begin(corners), std::end(corners),
                           [&](glm::vec2 corner) { return t.placement.Contains(corner); });
    });
}

void TouchRouter::CheckCollected(std::span<Canvas* const> ordered, const ScreenMetrics& metrics) {
    if (SceneObject::WatchedChanges() != collectedChanges || metrics.size != collectedScreen.size ||
        metrics.safeArea.min != collectedScreen.safeArea.min ||
        metrics.safeArea.max != collectedScreen.safeArea.max ||
        !std::equal(ordered.begin(), ordered.end(), collectedCanvases.begin(), collectedCanvases.end()))
        stale = true;
}

bool TouchRouter::Visit(const UiNode& node) {
    node.object.Watch();  // a change to anything walked may move a target
    // In drawing order: a later target is on top. On one object the button lies over its image.
    for (int i = 0; i < node.parts.graphicCount; ++i)
        if (node.parts.graphics[static_cast<std::size_t>(i)]->BlocksTouches()) {
            targets.push_back(
                {Kind::Blocker, node.parts.graphics[static_cast<std::size_t>(i)], node.placement});
            break;
        }
    if (node.parts.button && node.parts.button->Responds())
        targets.push_back({Kind::Button, node.parts.button, node.placement});
    if (node.parts.joystick) targets.push_back({Kind::Joystick, node.parts.joystick, node.placement});
    return true;
}

void TouchRouter::Collect() {
    if (!stale) return;
    targets.clear();
    for (Canvas* canvas : canvases)
        if (canvas->Mode() == CanvasMode::Screen)
            WalkCanvas(*canvas, canvas->RootPlacement(*screen), *this, *scratch);
    stale = false;
    // Read after the walk, so changes counted during it do not make the new list look old.
    collectedChanges = SceneObject::WatchedChanges();
    collectedCanvases.assign(canvases.begin(), canvases.end());
    collectedScreen = *screen;
}

const TouchRouter::Target* TouchRouter::Find(const Component* component) const {
    for (const Target& target : targets)
        if (target.component == component) return &target;
    return nullptr;
}

const TouchRouter::Target* TouchRouter::TopAt(glm::vec2 point, bool joysticks) const {
    for (auto it = targets.rbegin(); it != targets.rend(); ++it) {
        if ((it->kind == Kind::Joystick) != joysticks || !it->placement.Contains(point)) continue;
        // A held joystick is passed over, so a second finger can take one that lies beneath it.
        if (it->kind == Kind::Joystick && static_cast<Joystick*>(it->component)->IsHeld()) continue;
        return &*it;
    }
    return nullptr;
}

TouchRouter::Capture* TouchRouter::CaptureOf(int pointer) {
    for (Capture& capture : captures)
        if (capture.pointer == pointer) return &capture;
    return nullptr;
}

void TouchRouter::Drop(std::size_t index) {
    // Copied because the erase ends the element; the capture is gone before the component is told.
    const Capture capture = captures[index];
    captures.erase(captures.begin() + static_cast<std::ptrdiff_t>(index));
    if (Component* component = capture.target.Get()) {
        if (capture.kind == Kind::Button) static_cast<Button*>(component)->SetPressed(false);
        if (capture.kind == Kind::Joystick) {
            auto* joystick = static_cast<Joystick*>(component);
            // If the joystick was released and grabbed by another finger meanwhile, that grip is
            // left alone.
            if (joystick->Pointer() == capture.pointer) joystick->Release();
        }
    }
}

void TouchRouter::Down(const PointerEvent& event) {
    if (CaptureOf(event.id)) {
        // The platform lost this finger's "up": let go of it first.
        for (std::size_t i = 0; i < captures.size(); ++i)
            if (captures[i].pointer == event.id) Drop(i);
    }
    Collect();
    // Buttons and blockers are tried before joysticks. A blocker is captured too but does nothing
    // with the finger, which is how it keeps the touch from a joystick.
    if (const Target* hit = TopAt(event.position, false)) {
        captures.push_back({event.id, hit->kind, Handle<Component>(hit->component)});
        if (hit->kind == Kind::Button) {
            static_cast<Button*>(hit->component)->SetPressed(true);
            stale = true;  // drawn (and hit) at its pressed scale from now on
        }
        return;
    }
    if (const Target* hit = TopAt(event.position, true)) {
        glm::vec2 local;
        if (!hit->placement.frame.Inverse(event.position, local)) return;
        static_cast<Joystick*>(hit->component)->Grab(event.id, local);
        captures.push_back({event.id, Kind::Joystick, Handle<Component>(hit->component)});
    }
}

void TouchRouter::Move(const PointerEvent& event) {
    Capture* capture = CaptureOf(event.id);
    // Buttons ignore moves, so a finger may slide off and back: where it lifts decides the click.
    if (!capture || capture->kind != Kind::Joystick) return;
    // Brings the list up to date, so that a joystick missing from it is no longer a target. The
    // capture pointer stays good, as Collect leaves captures alone.
    Collect();
    auto* joystick = static_cast<Joystick*>(capture->target.Get());
    const Target* target = joystick ? Find(joystick) : nullptr;
    glm::vec2 local;
    if (!target || !target->placement.frame.Inverse(event.position, local)) {
        // Gone, switched off or hidden: the finger no longer steers anything.
        Drop(static_cast<std::size_t>(capture - captures.data()));
        return;
    }
    joystick->Drag(local);
}

void TouchRouter::Up(const PointerEvent& event) {
    Capture* capture = CaptureOf(event.id);
    if (!capture) return;
    Button* clicked = nullptr;
    if (capture->kind == Kind::Button) {
        // Tested before Drop, while the button is still placed at its pressed scale.
        Collect();
        auto* button = static_cast<Button*>(capture->target.Get());
        const Target* target = button ? Find(button) : nullptr;
        if (target && target->placement.Contains(event.position)) clicked = button;
    }
    Drop(static_cast<std::size_t>(capture - captures.data()));
    stale = true;
    // Click comes last, after the capture is gone and the list is marked, so no step here depends
    // on what it changes. The callback runs only if Click returns true.
    if (clicked && clicked->Click() && buttonTapped) buttonTapped();
}

}  // namespace engine
