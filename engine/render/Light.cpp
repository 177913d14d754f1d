/*
 * Derives a light's unit direction from its transform and picks the light that belongs to a given
 * engine.
 */
#include "engine/render/Light.h"

#include "engine/core/SceneObject.h"

namespace engine {

glm::vec3 Light::Direction() const { return glm::normalize(Object().GetTransform().Forward()); }

Light* Light::Active(const Engine& engine) {
    // The list spans all engines, hence the comparison by address; null when this engine has no
    // light.
    for (const auto& entry : ComponentList<Light>::Global().Items())
        if (entry.engine == &engine) return entry.component;
    return nullptr;
}

}  // namespace engine
