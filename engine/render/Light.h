#pragma once
// The scene's directional light (sun-like: shines along its object's +Z) and the ambient light.
// A surface gets ambient + color * intensity * max(0, n . -direction), the direct part dimmed in
// shadow; the defaults add up to full brightness on a floor lit from straight above.
#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/render/ComponentList.h"

namespace engine {

class Light : public Component {
public:
    glm::vec3 color{1.0f};
    float intensity = 0.55f;
    glm::vec3 ambient{0.45f};
    bool castShadows = true;    // when the quality setting allows shadows at all
    float shadowDistance = 60.0f;  // metres from the camera beyond which nothing gets a shadow

    glm::vec3 Direction() const;  // unit, the way the light travels

    // The light of this engine: the first live one.
    static Light* Active(const Engine& engine);

    void OnEnabled() override { membership.Join(*this); }
    void OnDisabled() override { membership.Leave(); }

private:
    ListMembership<Light> membership;
};

}  // namespace engine
