#pragma once
// The base of every collision shape on a scene object.
//
// A collider takes part in contacts while it is live (created, enabled, on an active object in a
// scene): it joins its engine's physics world when it goes live and leaves it when it is disabled,
// deactivated or destroyed, and the pairs it was in report a leave. Its shape is given in the
// object's local space (a centre offset and a size) and follows the object's world position,
// rotation and scale.
#include <cstdint>
#include <memory>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class btCollisionObject;
class btCollisionShape;

namespace engine {

class PhysicsWorld;
class RigidBody;

class Collider : public Component {
public:
    glm::vec3 center{0.0f};  // shape centre in the object's local space
    bool isTrigger = false;  // a volume: reports entries and leaves, never stops anything

    Collider();
    ~Collider() override;

    // The live rigid body on this object or its nearest ancestor that has one; none when static.
    RigidBody* AttachedRigidBody() const;
    bool InWorld() const { return world != nullptr; }
    // A collider reads its shape fields when it is first brought up to date (the physics step or
    // ray cast after it went live); call this after changing them later.
    void Refresh();

    void OnEnabled() override;
    void OnDisabled() override;

protected:
    // Shapes are made once at unit size, then sized in place for the object's world scale.
    virtual std::unique_ptr<btCollisionShape> CreateShape() const = 0;
    virtual void FitShape(btCollisionShape& shape, const glm::vec3& absoluteScale) const = 0;
    // Turns the unit shape into the collider's local frame (a capsule's axis).
    virtual glm::quat ShapeRotation() const { return glm::quat(1.0f, 0.0f, 0.0f, 0.0f); }

    // Degenerate sizes would make Bullet divide by zero when a shape is resized.
    static float SafeExtent(float value);

private:
    friend class PhysicsWorld;
    friend class Depenetration;

    btCollisionObject& CollisionObject();
    // Brings the Bullet object to the transform's current pose and scale; false when neither
    // changed (a transform set to where it already was).
    bool SyncPose();

    std::unique_ptr<btCollisionShape> shape;
    std::unique_ptr<btCollisionObject> collisionObject;
    PhysicsWorld* world = nullptr;
    Handle<RigidBody> body;
    int slot = -1;
    bool inBullet = false;
    bool moving = false;  // in Bullet's group of bodies (it has a rigid body) rather than of statics
    glm::vec3 fittedScale{-1.0f};
};

}  // namespace engine
