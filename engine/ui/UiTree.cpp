/*
 * Walks a canvas's objects from the top down, giving a visitor each shown object's parts,
 * placement and combined alpha. Component lookup comes first, then the row layout, then the visit,
 * and last the children, placed in their parent's frame. ResolvePlacement finds a single object's
 * place from the bottom up with the same PlaceChild, so both routes share one geometry rule.
 */
#include "engine/ui/UiTree.h"

#include <cmath>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GradientHighlight.h"
#include "engine/ui/Group.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RowLayout.h"
#include "engine/ui/UiGraphic.h"
#include "engine/ui/UiRect.h"

namespace engine {

// Where an object holds several of one kind, the first that qualifies wins; graphics are collected
// in component order, and those past MaxGraphics are left out.
UiParts UiParts::Of(const SceneObject& object) {
    UiParts parts;
    for (const auto& component : object.Components()) {
        UiComponent* ui = UiComponent::Of(*component);
        if (!ui) continue;
        // Rectangles and buttons are taken whatever their switch: geometry has no on/off, and
        // touch routing asks a button itself whether it responds.
        const bool live = ui->IsLive();
        switch (ui->Kind()) {
            case UiKind::Rect:
                if (!parts.rect) parts.rect = static_cast<UiRect*>(ui);
                break;
            case UiKind::Button:
                if (!parts.button) parts.button = static_cast<Button*>(ui);
                break;
            case UiKind::Canvas:
                if (live && !parts.canvas) parts.canvas = static_cast<Canvas*>(ui);
                break;
            case UiKind::Group:
                if (live && !parts.group) parts.group = static_cast<Group*>(ui);
                break;
            case UiKind::Layout:
                if (live && !parts.layout) parts.layout = static_cast<RowLayout*>(ui);
                break;
            case UiKind::Gradient:
                if (live && !parts.gradient) parts.gradient = static_cast<GradientHighlight*>(ui);
                break;
            case UiKind::Joystick:
                if (live && !parts.joystick) parts.joystick = static_cast<Joystick*>(ui);
                // A joystick also draws, so it is listed as a graphic as well.
                [[fallthrough]];
            case UiKind::Graphic:
                if (live && parts.graphicCount < MaxGraphics)
                    parts.graphics[static_cast<std::size_t>(parts.graphicCount++)] =
                        static_cast<UiGraphic*>(ui);
                break;
        }
    }
    return parts;
}

// The returned size is unscaled: scale and rotation live in the frame's axes, so descendants
// inherit them. A child without a rectangle takes its parent's placement as it is, and its own
// scale and rotation have no effect.
UiPlacement PlaceChild(const UiPlacement& parent, const UiParts& child, const Transform& transform) {
    if (!child.rect) return parent;
    const UiRect& r = *child.rect;
    const glm::vec2 pivot = r.Pivot();
    // For example, a 200 x 100 parent with anchors (0, 0) to (1, 1), size (-20, -20), a centred
    // pivot and zero position gives a span of (200, 100), a size of (180, 80) and a pivot point of
    // (100, 50). Unturned and unscaled, the top left lands at (10, 10), an even margin of 10.
    const glm::vec2 anchorMin = r.AnchorMin() * parent.size;
    const glm::vec2 span = (r.AnchorMax() - r.AnchorMin()) * parent.size;
    const glm::vec2 size = span + r.Size();
    const glm::vec2 pivotPoint = anchorMin + span * pivot + r.Position();

    glm::vec2 scale{transform.LocalScale()};
    if (child.button && child.button->IsPressed()) scale *= child.button->PressedScale();
    // Turn about Z, anticlockwise on a y-down screen for a positive angle.
    const glm::quat q = transform.LocalRotation();
    const float angle = std::atan2(2.0f * (q.w * q.z + q.x * q.y), 1.0f - 2.0f * (q.y * q.y + q.z * q.z));
    const float c = std::cos(angle), s = std::sin(angle);
    // At 90 degrees c is 0 and s is 1, so the x axis becomes (0, -1), which points up the screen.
    const glm::vec2 ax = glm::vec2(c, -s) * scale.x;
    const glm::vec2 ay = glm::vec2(s, c) * scale.y;

    // Steps back from the pivot along the scaled axes, so the pivot stays put. A 100 wide button
    // with a centred pivot, pressed to 0.9, has its left edge 45 units from the pivot instead of
    // 50.
    const glm::vec2 topLeft = pivotPoint - ax * (pivot.x * size.x) - ay * (pivot.y * size.y);
    return {{parent.frame.Point(topLeft), parent.frame.Vector(ax), parent.frame.Vector(ay)}, size};
}

namespace {

// Uses scratch.parts as a stack: a level appends one slot per child, reads them by index and cuts
// the list back when done.
class Walker {
public:
    Walker(UiVisitor& visitor, UiWalkScratch& scratch) : visitor(visitor), scratch(scratch) {}

    void Walk(const SceneObject& object, const UiParts& parts, const UiPlacement& placement, float alpha) {
        visitor.Entered(object, parts);
        if (parts.group) alpha *= parts.group->Alpha();
        // Cuts off the whole subtree: the object has been entered, but its children are neither
        // entered nor visited. Alphas multiply down the tree, so 0.5 inside 0.5 gives 0.25.
        if (alpha < HiddenAlpha) return;

        // The children's parts first: the layout needs their rectangles before they are placed.
        const Transform& transform = object.GetTransform();
        const std::size_t begin = scratch.parts.size();
        for (int i = 0; i < transform.ChildCount(); ++i) {
            const SceneObject& child = transform.ChildAt(i)->Object();
            // A child that is not live still gets an empty slot, so slot i belongs to child i. The
            // visitor must therefore not add, remove or reorder children during the walk.
            scratch.parts.push_back(child.IsLive() ? UiParts::Of(child) : UiParts{});
        }
        // Has to run before the children are placed below, as PlaceChild reads the rectangles the
        // layout works on.
        if (parts.layout) Arrange(*parts.layout, transform, begin, placement.size);

        if (visitor.Visit({object, parts, placement, alpha})) {
            for (int i = 0; i < transform.ChildCount(); ++i) {
                const SceneObject& child = transform.ChildAt(i)->Object();
                // A copy: deeper levels grow the scratch list under us.
                const UiParts childParts = scratch.parts[begin + static_cast<std::size_t>(i)];
                // A nested live canvas is not placed in its parent; its own walk starts from its
                // root placement.
                if (!child.IsLive() || childParts.canvas) continue;
                Walk(child, childParts, PlaceChild(placement, childParts, child.GetTransform()), alpha);
            }
        }
        scratch.parts.resize(begin);
    }

private:
    // One rects list serves all levels, because it is filled and used up here before the walk goes
    // deeper.
    void Arrange(RowLayout& layout, const Transform& transform, std::size_t begin, glm::vec2 size) {
        scratch.rects.clear();
        for (int i = 0; i < transform.ChildCount(); ++i) {
            const SceneObject& child = transform.ChildAt(i)->Object();
            UiRect* rect = scratch.parts[begin + static_cast<std::size_t>(i)].rect;
            if (rect && child.IsActivated() && !child.IsDestroying()) scratch.rects.push_back(rect);
        }
        layout.Arrange(size, scratch.rects);
    }

    UiVisitor& visitor;
    UiWalkScratch& scratch;
};

}  // namespace

void WalkCanvas(const Canvas& canvas, const UiPlacement& root, UiVisitor& visitor, UiWalkScratch& scratch) {
    const SceneObject& object = canvas.Object();
    if (!object.IsLive()) return;
    // Resets the shared stack, so a visitor must not start another walk with the same scratch
    // while one is running.
    scratch.parts.clear();
    Walker(visitor, scratch).Walk(object, UiParts::Of(object), root, 1.0f);
}

// Climbs to the nearest live canvas, then places each object on the way back down. Alpha is not
// looked at and no layout is run, so a faded object still has a place and rectangles count as they
// stand. On failure `placement` and `canvas` are left untouched.
bool ResolvePlacement(const SceneObject& object, const ScreenMetrics& screen, UiPlacement& placement,
                      const Canvas** canvas) {
    const UiParts parts = UiParts::Of(object);
    if (parts.canvas) {
        placement = parts.canvas->RootPlacement(screen);
        if (canvas) *canvas = parts.canvas;
        return true;
    }
    const Transform* parent = object.GetTransform().Parent();
    UiPlacement parentPlacement;
    if (!parent || !ResolvePlacement(parent->Object(), screen, parentPlacement, canvas)) return false;
    placement = PlaceChild(parentPlacement, parts, object.GetTransform());
    return true;
}

}  // namespace engine
