#pragma once
// Common base of the interface components: the interface walks objects whenever they change, and
// the component family plus a kind tells it what a component is, without a cast.
#include "engine/core/Component.h"

namespace engine {

enum class UiKind : uint8_t { Rect, Canvas, Group, Graphic, Joystick, Button, Layout, Gradient };

class UiComponent : public Component {
public:
    static constexpr uint8_t FamilyId = 1;

    UiKind Kind() const { return kind; }
    // The interface component this is, or none.
    static UiComponent* Of(Component& component) {
        return component.Family() == FamilyId ? static_cast<UiComponent*>(&component) : nullptr;
    }

protected:
    explicit UiComponent(UiKind kind) : Component(FamilyId), kind(kind) {}

private:
    UiKind kind;
};

}  // namespace engine
