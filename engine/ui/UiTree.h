#pragma once
// Walks a canvas's objects in drawing order (depth first, parents before children, siblings in
// order), placing each rectangle and multiplying group alphas. The painter and the touch router
// both walk through here, so what is drawn and what is touched always agree.
#include <array>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/ui/Geometry.h"
#include "engine/ui/PaintKey.h"
#include "engine/ui/ScreenMetrics.h"

namespace engine {

class Button;
class Canvas;
class GradientHighlight;
class Group;
class Joystick;
class RowLayout;
class UiGraphic;
class UiRect;

// A subtree whose combined group alpha is below this is hidden: not drawn and not touchable.
inline constexpr float HiddenAlpha = 0.001f;

// The interface components of one object (live ones only).
struct UiParts {
    static constexpr int MaxGraphics = 8;

    UiRect* rect = nullptr;
    Canvas* canvas = nullptr;
    Group* group = nullptr;
    Button* button = nullptr;
    RowLayout* layout = nullptr;
    GradientHighlight* gradient = nullptr;
    Joystick* joystick = nullptr;
    std::array<UiGraphic*, MaxGraphics> graphics{};
    int graphicCount = 0;

    static UiParts Of(const SceneObject& object);
};

// A child's placement inside its parent's; an object without a rectangle fills its parent.
UiPlacement PlaceChild(const UiPlacement& parent, const UiParts& child, const Transform& transform);

struct UiNode {
    const SceneObject& object;
    const UiParts& parts;
    const UiPlacement& placement;
    float alpha;  // product of the group alphas down to here
};

class UiVisitor {
public:
    virtual ~UiVisitor() = default;
    // Every object the walk goes into, before its group alpha can hide it.
    virtual void Entered(const SceneObject& /*object*/, const UiParts& /*parts*/) {}
    // Returns false to skip the node's children.
    virtual bool Visit(const UiNode& node) = 0;
};

// Storage a walk reuses from frame to frame, so walking allocates nothing once it has warmed up.
struct UiWalkScratch {
    std::vector<UiParts> parts;
    std::vector<UiRect*> rects;
    PaintKey key;
};

// From the canvas's object down; nested canvases are roots of their own and are skipped.
void WalkCanvas(const Canvas& canvas, const UiPlacement& root, UiVisitor& visitor, UiWalkScratch& scratch);

// The placement of any object under a canvas, from the hierarchy as it is now; false when there
// is no canvas above it.
bool ResolvePlacement(const SceneObject& object, const ScreenMetrics& screen, UiPlacement& placement,
                      const Canvas** canvas = nullptr);

}  // namespace engine
