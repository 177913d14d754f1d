#pragma once
// The screen the interface is laid out for, in pixels (origin top left, y down). Whoever runs the
// interface (the window, or a test) sets it; nothing here asks a platform.
#include "engine/ui/Geometry.h"

namespace engine {

struct ScreenMetrics {
    glm::vec2 size{540.0f, 960.0f};
    // The part not covered by notches or rounded corners; an empty box means the whole screen.
    Rect2D safeArea{};

    Rect2D SafeArea() const { return safeArea.Empty() ? Rect2D{{0.0f, 0.0f}, size} : safeArea; }
};

}  // namespace engine
