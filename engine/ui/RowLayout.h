#pragma once
// Lines up the active child rectangles one after another in child order, each at its own size,
// centred across the row. Every frame the interface arranges them again before drawing; Rebuild()
// does it at once, so a child added now can be placed (and its screen position read) right away.
#include <span>

#include <glm/glm.hpp>

#include "engine/ui/UiComponent.h"

namespace engine {

class UiRect;

enum class LayoutAxis : uint8_t { Horizontal, Vertical };
enum class LayoutAlign : uint8_t { Start, Center, End };  // along the axis: left/top, middle, right/bottom

struct Padding {
    float left = 0.0f, top = 0.0f, right = 0.0f, bottom = 0.0f;
    bool operator==(const Padding&) const = default;
};

class RowLayout : public UiComponent {
public:
    RowLayout() : UiComponent(UiKind::Layout) {}

    LayoutAxis Axis() const { return axis; }
    void SetAxis(LayoutAxis value) { Change(axis, value); }
    LayoutAlign Alignment() const { return alignment; }
    void SetAlignment(LayoutAlign value) { Change(alignment, value); }
    float Spacing() const { return spacing; }
    void SetSpacing(float value) { Change(spacing, value); }
    const Padding& GetPadding() const { return padding; }
    void SetPadding(const Padding& value) { Change(padding, value); }

    void Rebuild();
    // Arranges these children (active ones, in order) inside a rectangle of this size.
    void Arrange(glm::vec2 ownSize, std::span<UiRect* const> children);

private:
    friend void types::RegisterUiTypes(TypeRegistry& types);  // the field list loads them

    LayoutAxis axis = LayoutAxis::Horizontal;
    LayoutAlign alignment = LayoutAlign::Start;
    float spacing = 0.0f;
    Padding padding;
};

}  // namespace engine
