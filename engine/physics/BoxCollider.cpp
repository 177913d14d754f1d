#include "engine/physics/BoxCollider.h"

#include <BulletCollision/CollisionShapes/btBoxShape.h>

namespace engine {

std::unique_ptr<btCollisionShape> BoxCollider::CreateShape() const {
    auto box = std::make_unique<btBoxShape>(btVector3(1, 1, 1));
    // With Bullet's default margin the corners are rounded and contacts near edges come late.
    box->setMargin(0);
    return box;
}

void BoxCollider::FitShape(btCollisionShape& shape, const glm::vec3& absoluteScale) const {
    const glm::vec3 half = size * absoluteScale * 0.5f;
    shape.setLocalScaling(btVector3(SafeExtent(half.x), SafeExtent(half.y), SafeExtent(half.z)));
}

}  // namespace engine
