#pragma once
// A rectangle placed in its parent's rectangle by anchors, pivot and offsets (canvas units, origin at
// the top left, y down; anchors (0, 0) are the parent's top-left corner and (1, 1) its bottom right).
//
// The anchors mark a point or a span in the parent; `size` is added to that span (so with equal
// anchors it is the size itself) and `position` moves the pivot away from the anchors' reference
// point (the anchor span at the pivot's fractions). The object's local scale (x, y) scales the
// rectangle about its pivot and its rotation about Z turns it (positive: anticlockwise on screen);
// its local position is not used.
#include <glm/glm.hpp>

#include "engine/ui/Geometry.h"
#include "engine/ui/UiComponent.h"

namespace engine {

class UiRect : public UiComponent {
public:
    UiRect() : UiComponent(UiKind::Rect) {}

    glm::vec2 AnchorMin() const { return anchorMin; }
    glm::vec2 AnchorMax() const { return anchorMax; }
    glm::vec2 Pivot() const { return pivot; }
    glm::vec2 Position() const { return position; }
    glm::vec2 Size() const { return size; }
    void SetAnchors(glm::vec2 min, glm::vec2 max) {
        Change(anchorMin, min);
        Change(anchorMax, max);
    }
    void SetAnchorMin(glm::vec2 value) { Change(anchorMin, value); }
    void SetAnchorMax(glm::vec2 value) { Change(anchorMax, value); }
    void SetPivot(glm::vec2 value) { Change(pivot, value); }
    void SetPosition(glm::vec2 value) { Change(position, value); }
    void SetSize(glm::vec2 value) { Change(size, value); }
    // Edges relative to the anchor corners: top-left edge from anchorMin, bottom-right from anchorMax.
    glm::vec2 OffsetMin() const { return position - size * pivot; }
    glm::vec2 OffsetMax() const { return position + size * (glm::vec2(1.0f) - pivot); }
    void SetOffsets(glm::vec2 min, glm::vec2 max) {
        SetSize(max - min);
        SetPosition(min + (max - min) * pivot);
    }

    // Worked out now from the hierarchy and the running interface's screen (so right after a change
    // or a layout rebuild); false when the object is under no canvas or no interface runs.
    bool Resolve(UiPlacement& placement) const;
    glm::vec2 ResolvedSize() const;
    // Bounding box of the rectangle in screen pixels.
    Rect2D ScreenRect() const;
    // The pivot in screen pixels; setting it moves `position` (screen canvases).
    glm::vec2 ScreenPosition() const;
    void SetScreenPosition(glm::vec2 pixels);

private:
    friend void types::RegisterUiTypes(TypeRegistry& types);  // the field list loads them

    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 position{0.0f};
    glm::vec2 size{100.0f};
};

}  // namespace engine
