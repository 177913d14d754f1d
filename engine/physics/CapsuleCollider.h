#pragma once
// A capsule along one local axis: `height` is its whole length, end caps included; a height
// below twice the radius leaves a sphere.
#include "engine/physics/Collider.h"

namespace engine {

enum class CapsuleAxis { X, Y, Z };

class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 2.0f;
    CapsuleAxis direction = CapsuleAxis::Y;

protected:
    std::unique_ptr<btCollisionShape> CreateShape() const override;
    void FitShape(btCollisionShape& shape, const glm::vec3& absoluteScale) const override;
    glm::quat ShapeRotation() const override;
};

}  // namespace engine
