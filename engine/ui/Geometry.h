#pragma once
// Flat geometry of the interface: axis-aligned boxes and the affine map that places a rectangle.
// Interface coordinates have their origin at the top left and y pointing down, like the screen.
#include <glm/glm.hpp>

namespace engine {

struct Rect2D {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};

    static Rect2D FromPositionSize(glm::vec2 position, glm::vec2 size) { return {position, position + size}; }
    glm::vec2 Size() const { return max - min; }
    glm::vec2 Center() const { return (min + max) * 0.5f; }
    bool Empty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(glm::vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

// Maps a rectangle's own coordinates (origin at its top-left corner, canvas units) to its canvas's
// drawing plane: screen pixels for a screen canvas.
struct UiFrame {
    glm::vec2 origin{0.0f};
    glm::vec2 axisX{1.0f, 0.0f};
    glm::vec2 axisY{0.0f, 1.0f};

    glm::vec2 Point(glm::vec2 local) const { return origin + axisX * local.x + axisY * local.y; }
    glm::vec2 Vector(glm::vec2 local) const { return axisX * local.x + axisY * local.y; }
    // The local point that maps to `p`; false when the frame is squashed flat (scale 0).
    bool Inverse(glm::vec2 p, glm::vec2& local) const;
};

// A rectangle placed on its canvas: where it is and how big it is in its own units.
struct UiPlacement {
    UiFrame frame;
    glm::vec2 size{0.0f};

    bool Contains(glm::vec2 planePoint) const;
};

}  // namespace engine
