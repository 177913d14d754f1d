/*
 * Works out where a rectangle lies by resolving its placement up the parent chain against the
 * current interface's screen, then passing points of its frame through the canvas projection.
 * Nothing is cached, so a call walks the ancestors again. SetScreenPosition goes the other way,
 * from pixels through the parent's frame back to `position`.
 */
#include "engine/ui/UiRect.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTree.h"

namespace engine {

namespace {

struct Resolved {
    UiPlacement placement;
    CanvasProjection projection;
};

// Fails with a log line when no interface runs, but silently when the object is under no canvas.
// ResolvePlacement sets `canvas` whenever it returns true, so it is not null below.
bool ResolveOnScreen(const SceneObject& object, Resolved& out) {
    const UiSystem* system = UiSystem::Current();
    if (!system) {
        Log::Error("No interface is running: '" + object.Name() + "' has no place on screen");
        return false;
    }
    const Canvas* canvas = nullptr;
    if (!ResolvePlacement(object, system->Screen(), out.placement, &canvas)) return false;
    const glm::mat4* worldToClip = system->WorldToClip();
    out.projection = canvas->Projection(system->Screen(), worldToClip ? *worldToClip : glm::mat4(1.0f));
    return true;
}

}  // namespace

bool UiRect::Resolve(UiPlacement& placement) const {
    const UiSystem* system = UiSystem::Current();
    return system && ResolvePlacement(Object(), system->Screen(), placement);
}

// The fallback is the raw field, which is the full size only when the anchors are equal.
glm::vec2 UiRect::ResolvedSize() const {
    UiPlacement placement;
    return Resolve(placement) ? placement.size : size;
}

Rect2D UiRect::ScreenRect() const {
    Resolved r;
    if (!ResolveOnScreen(Object(), r)) return {};
    const glm::vec2 s = r.placement.size;
    // Starts inside out, so the first corner sets both ends. All four corners count because the
    // frame may be turned: 100 x 50 turned by 90 degrees gives a box of 50 x 100 at scale 1.
    Rect2D box{glm::vec2(std::numeric_limits<float>::max()), glm::vec2(std::numeric_limits<float>::lowest())};
    for (glm::vec2 corner : {glm::vec2(0.0f), glm::vec2(s.x, 0.0f), s, glm::vec2(0.0f, s.y)}) {
        glm::vec2 screen;
        // One corner that does not project gives up the whole box, not a partial one.
        if (!r.projection.ToScreen(r.placement.frame.Point(corner), screen)) return {};
        box.min = glm::min(box.min, screen);
        box.max = glm::max(box.max, screen);
    }
    return box;
}

glm::vec2 UiRect::ScreenPosition() const {
    Resolved r;
    glm::vec2 screen{0.0f};
    if (ResolveOnScreen(Object(), r))
        r.projection.ToScreen(r.placement.frame.Point(pivot * r.placement.size), screen);
    return screen;
}

void UiRect::SetScreenPosition(glm::vec2 pixels) {
    const Transform* parent = GetTransform().Parent();
    Resolved r;
    if (!parent || !ResolveOnScreen(parent->Object(), r)) return;
    if (r.projection.world) {
        Log::Warning("'" + Object().Name() + "' is on a world canvas: its screen position cannot be set");
        return;
    }
    glm::vec2 local;
    if (!r.placement.frame.Inverse(pixels, local)) return;
    // Undoes the pivot sum in PlaceChild. With a 200 x 100 parent, both anchors at 0.5 and a local
    // point of (150, 50), the anchor point is (100, 50), the span is zero and the position becomes
    // (50, 0).
    const glm::vec2 anchorMinPoint = anchorMin * r.placement.size;
    const glm::vec2 span = (anchorMax - anchorMin) * r.placement.size;
    SetPosition(local - (anchorMinPoint + span * pivot));
}

}  // namespace engine
