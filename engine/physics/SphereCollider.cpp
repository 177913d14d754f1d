/*
 * Creates a Bullet sphere of radius 1, which FitShape resizes to the radius times the largest
 * scale axis: 0.5 at scale (1, 3, 2) asks SafeExtent for 1.5.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>

#include <BulletCollision/CollisionShapes/btSphereShape.h>

namespace engine {

std::unique_ptr<btCollisionShape> SphereCollider::CreateShape() const {
    return std::make_unique<btSphereShape>(1.0f);
}

void SphereCollider::FitShape(btCollisionShape& shape, const glm::vec3& absoluteScale) const {
    const float largest = std::max({absoluteScale.x, absoluteScale.y, absoluteScale.z});
    static_cast<btSphereShape&>(shape).setUnscaledRadius(SafeExtent(radius * largest));
}

}  // namespace engine
