/*
 * Finds the centre of the lit circle and, from it, the brightness factor for a world point.
 */
#include "engine/render/PostEffect.h"

#include <algorithm>

namespace engine {

glm::vec3 PostEffect::LitPosition() const {
    if (SceneObject* center = litCenter.Get()) return center->GetTransform().Position();
    return litPoint;
}

float PostEffect::BrightnessAt(const glm::vec3& world) const {
    const glm::vec3 center = LitPosition();
    const float distance = glm::length(glm::vec2(world.x - center.x, world.z - center.z));
    // Kept above zero because smoothstep divides by the edge width. Radius 3 and width 0.5 fade
    // from 2.75 to 3.25.
    const float half = std::max(edgeWidth * 0.5f, 1e-4f);
    const float dark = glm::smoothstep(litRadius - half, litRadius + half, distance);
    const float lit = glm::mix(1.0f, darkBrightness, dark);
    return glm::mix(1.0f, lit, std::clamp(contrast, 0.0f, 1.0f));
}

}  // namespace engine
