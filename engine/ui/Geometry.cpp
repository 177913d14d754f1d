/*
 * Hit-tests placed rectangles by mapping the plane point back into the rectangle's own units,
 * which also works for rotated or scaled frames. Edges count as inside; a flattened rectangle
 * contains nothing.
 */
#include "engine/ui/Geometry.h"

#include <cmath>

namespace engine {

bool UiFrame::Inverse(glm::vec2 p, glm::vec2& local) const {
    const float det = axisX.x * axisY.y - axisY.x * axisX.y;
    if (std::abs(det) < 1e-12f) return false;
    const glm::vec2 d = p - origin;
    local = {(d.x * axisY.y - axisY.x * d.y) / det, (axisX.x * d.y - d.x * axisX.y) / det};
    return true;
}

bool UiPlacement::Contains(glm::vec2 planePoint) const {
    glm::vec2 local;
    if (!frame.Inverse(planePoint, local)) return false;
    return local.x >= 0.0f && local.y >= 0.0f && local.x <= size.x && local.y <= size.y;
}

}  // namespace engine
