#pragma once
// Keeps a piece aimed at a target and held at an offset from it, each physics step.
#include <glm/glm.hpp>

#include "engine/content/TransformRef.h"
#include "engine/core/Component.h"

namespace Saw {

class SawJoint : public engine::Component {
public:
    glm::vec3 offset{0.0f, 0.0f, -1.0f};  // in the joint's own frame after it turned
    engine::TransformRef target;
    engine::Transform* trans = nullptr;  // this component's own transform, cached at creation

    void OnCreated() override;
    void OnPhysicsStep() override;
};

}  // namespace Saw
