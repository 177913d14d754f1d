/*
 * Builds a capsule once at unit size along Y, then sets its length and radius through local
 * scaling and its axis through a fixed quarter turn.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionShapes/btCapsuleShape.h>
#include <glm/gtc/constants.hpp>

namespace engine {

std::unique_ptr<btCollisionShape> CapsuleCollider::CreateShape() const {
    // Unit radius and unit half length along Y; FitShape scales both, ShapeRotation turns the axis.
    return std::make_unique<btCapsuleShape>(1.0f, 2.0f);
}

void CapsuleCollider::FitShape(btCollisionShape& shape, const glm::vec3& absoluteScale) const {
    const int axis = static_cast<int>(direction);
    const float lengthScale = absoluteScale[axis];
    // The larger of the two cross-axis scales keeps the section round: for axis Y (1) these are Z
    // (2) and X (0).
    const float radiusScale = std::max(absoluteScale[(axis + 1) % 3], absoluteScale[(axis + 2) % 3]);
    const float r = SafeExtent(radius * radiusScale);
    // The caps count in the height: at scale 1, height 2 and radius 0.5 leave 2 * 0.5 - 0.5 = 0.5.
    const float halfLength = SafeExtent(std::max(std::abs(height) * lengthScale * 0.5f - r, 0.0f));
    shape.setLocalScaling(btVector3(r, halfLength, r));
}

glm::quat CapsuleCollider::ShapeRotation() const {
    switch (direction) {
        case CapsuleAxis::X:
            // Minus 90 degrees about Z carries +Y onto +X.
            return glm::angleAxis(-glm::half_pi<float>(), glm::vec3(0, 0, 1));
        case CapsuleAxis::Z:
            return glm::angleAxis(glm::half_pi<float>(), glm::vec3(1, 0, 0));
        case CapsuleAxis::Y:
            break;
    }
    return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
}

}  // namespace engine
