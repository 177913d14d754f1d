#pragma once
// A box, `size` metres along the object's local axes before scaling.
#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
public:
    glm::vec3 size{1.0f};

protected:
    std::unique_ptr<btCollisionShape> CreateShape() const override;
    void FitShape(btCollisionShape& shape, const glm::vec3& absoluteScale) const override;
};

}  // namespace engine
