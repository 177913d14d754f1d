/*
 * Maps property ids to the two colours a material has, and builds materials whose glow follows
 * from their colour. SetColor and GetColor accept the same two ids and log a warning for others.
 */
#include "engine/render/Material.h"

#include "engine/core/Log.h"

namespace engine {

bool Material::SetColor(int propertyId, const glm::vec4& value) {
    if (propertyId == ColorId) {
        color = value;
        return true;
    }
    if (propertyId == EmissionColorId) {
        // Alpha is dropped here, so GetColor reports 1 for emission whatever was set.
        emission = glm::vec3(value);
        return true;
    }
    Log::Warning("Material " + name + " has no colour property " + std::to_string(propertyId));
    return false;
}

glm::vec4 Material::GetColor(int propertyId) const {
    if (propertyId == ColorId) return color;
    if (propertyId == EmissionColorId) return glm::vec4(emission, 1.0f);
    Log::Warning("Material " + name + " has no colour property " + std::to_string(propertyId));
    return glm::vec4(0.0f);
}

std::shared_ptr<Material> Material::Make(std::string name, const glm::vec4& color, float emissionStrength) {
    auto material = std::make_shared<Material>(std::move(name), color);
    // Colour (0.5, 0.2, 1) at strength 0.4 gives emission (0.2, 0.08, 0.4); alpha plays no part.
    material->emission = glm::vec3(color) * emissionStrength;
    return material;
}

}  // namespace engine
