#pragma once
// A sphere; a non-uniform scale makes it as large as its largest axis.
#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
public:
    float radius = 0.5f;

protected:
    std::unique_ptr<btCollisionShape> CreateShape() const override;
    void FitShape(btCollisionShape& shape, const glm::vec3& absoluteScale) const override;
};

}  // namespace engine
