/*
 * Ties a component's shape and transform to a Bullet collision object. Going live adds the
 * collider to its engine's physics world; disabling or destroying it takes it out again. The
 * Bullet object is made on first request, and from then on a sync refits the shape only when the
 * world scale differs from the fitted one, and writes the pose only when something changed.
 */
#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>

#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionShapes/btCollisionShape.h>

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"

namespace engine {

Collider::Collider() = default;

Collider::~Collider() {
    if (world) world->Remove(*this);
}

RigidBody* Collider::AttachedRigidBody() const {
    return body.Get();
}

void Collider::Refresh() {
    // No absolute scale equals -1, so the next SyncPose refits the shape even if the scale stayed
    // the same.
    fittedScale = glm::vec3(-1.0f);
    if (world) world->MarkForSync(*this);
}

void Collider::OnEnabled() {
    Scene* scene = Object().GetScene();
    PhysicsWorld* target = scene ? PhysicsWorld::Of(scene->GetEngine()) : nullptr;
    if (!target) {
        Log::Error("No physics world in this engine: the collider on '" + Object().Name() +
                   "' takes part in nothing");
        return;
    }
    target->Add(*this);
}

void Collider::OnDisabled() {
    if (world) world->Remove(*this);
}

float Collider::SafeExtent(float value) {
    // So -0.5 gives 0.5, while 0, NaN and infinity give 0.0001.
    constexpr float smallest = 1e-4f;
    return std::isfinite(value) ? std::max(std::abs(value), smallest) : smallest;
}

btCollisionObject& Collider::CollisionObject() {
    if (!collisionObject) {
        shape = CreateShape();
        collisionObject = std::make_unique<btCollisionObject>();
        collisionObject->setCollisionShape(shape.get());
    }
    return *collisionObject;
}

// CollisionObject must have run first, since it makes the shape and the object used here.
bool Collider::SyncPose() {
    const Transform& transform = GetTransform();
    const glm::vec3 scale = glm::abs(transform.WorldScale());
    bool changed = false;
    if (scale != fittedScale) {
        FitShape(*shape, scale);
        fittedScale = scale;
        changed = true;
    }
    // The shape's own turn applies first, in local space, then the object's world rotation.
    const glm::quat rotation = transform.Rotation() * ShapeRotation();
    const btTransform pose(bullet::ToBullet(rotation), bullet::ToBullet(transform.ToWorld(center)));
    if (!changed && pose == collisionObject->getWorldTransform()) return false;
    collisionObject->setWorldTransform(pose);
    return true;
}

}  // namespace engine
