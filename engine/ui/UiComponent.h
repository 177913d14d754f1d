#pragma once
// Common base of the interface components: the interface walks objects every frame, and one cast
// to this base plus a kind tells it what a component is.
#include "engine/core/Component.h"

namespace engine {

enum class UiKind : uint8_t { Rect, Canvas, Group, Graphic, Joystick, Button, Layout, Gradient };

class UiComponent : public Component {
public:
    UiKind Kind() const { return kind; }

protected:
    explicit UiComponent(UiKind kind) : kind(kind) {}

private:
    UiKind kind;
};

}  // namespace engine
