#pragma once
// How a surface looks: one colour, an optional glow, optional transparency, optional texture
// (a small palette image, sampled with the first texture channel texel by texel and multiplied by
// the colour). Materials are shared between renderers; a renderer asked for its own material gets a
// copy (MeshRenderer::InstanceMaterial), which shares the texture's pixels.
#include <memory>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/render/NameId.h"
#include "engine/render/TextureSource.h"

namespace engine {

class Material {
public:
    // Colour properties by id (Material::PropertyId("_Color") == Material::ColorId).
    static constexpr int PropertyId(std::string_view name) { return NameToId(name); }
    static constexpr int ColorId = NameToId("_Color");
    static constexpr int EmissionColorId = NameToId("_EmissionColor");

    Material() = default;
    explicit Material(std::string name, const glm::vec4& color = glm::vec4(1.0f)) : name(std::move(name)), color(color) {}

    std::string name;
    glm::vec4 color{1.0f};       // "_Color"; alpha counts only when transparent
    glm::vec3 emission{0.0f};    // "_EmissionColor": light of its own, added after lighting
    bool transparent = false;    // blended over what is behind; drawn after solid things, casts no shadow
    bool doubleSided = false;    // both faces drawn (thin, open shapes)
    std::shared_ptr<const TextureSource> texture;  // none: plain colour

    // Sets a colour property; false (and a warning) when the material has none with that id.
    bool SetColor(int propertyId, const glm::vec4& value);
    bool SetColor(std::string_view propertyName, const glm::vec4& value) { return SetColor(PropertyId(propertyName), value); }
    // The colour property, or transparent black (and a warning) when there is none.
    glm::vec4 GetColor(int propertyId) const;
    bool HasProperty(int propertyId) const { return propertyId == ColorId || propertyId == EmissionColorId; }

    // A material with emission `strength` times its colour: the design's "emissive 0.4".
    static std::shared_ptr<Material> Make(std::string name, const glm::vec4& color, float emissionStrength = 0.0f);
};

}  // namespace engine
