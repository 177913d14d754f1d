#pragma once
// The interface's reference canvas: 1080 units wide, scaled to the screen by its width (as the
// HUD's canvas is), origin at the top left, y down. A point in it is the same spot of the
// interface's layout on any screen, so recordings keep their touches in it.
#include <glm/vec2.hpp>

namespace app::ReferenceCanvas {

constexpr float Width = 1080.0f;

// `screenWidth` in pixels; a screen narrower than a pixel counts as one.
inline glm::vec2 FromScreen(glm::vec2 pixel, float screenWidth) {
    return pixel * (Width / (screenWidth >= 1.0f ? screenWidth : 1.0f));
}
inline glm::vec2 ToScreen(glm::vec2 point, float screenWidth) { return point * (screenWidth / Width); }

}  // namespace app::ReferenceCanvas
