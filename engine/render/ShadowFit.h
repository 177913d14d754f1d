#pragma once
// Where the shadow map looks: an orthographic view along the light that covers what the camera
// sees of the scene and holds every caster between it and the light.
#include <array>

#include <glm/glm.hpp>

#include "engine/render/Bounds.h"

namespace engine {

struct ShadowView {
    glm::mat4 viewProjection{1.0f};
    float texelSize = 0.0f;  // metres one shadow-map texel covers
};

// The eight corners of a view volume (from its view-projection matrix).
std::array<glm::vec3, 8> FrustumCorners(const glm::mat4& viewProjection);

// The light's view (from the origin along the light), turned so that the floor's axes waste the
// fewest texels.
glm::mat4 LightView(const glm::vec3& lightDirection);

// `casters` and `scene` are world boxes; `frustum` is the camera's volume up to the shadow distance.
ShadowView FitShadow(const glm::vec3& lightDirection, const Bounds& casters, const Bounds& scene,
                     const std::array<glm::vec3, 8>& frustum, int mapSize);

}  // namespace engine
