/*
 * Passes a body's pose straight through to its object's transform and hands requested moves to the
 * engine's physics world. RequestMove stores the target before it queues the body, and switching
 * the body on or off tells the same world. These calls find the world through World(), which gives
 * null for an object in no scene.
 */
#include "engine/physics/RigidBody.h"

#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

glm::vec3 RigidBody::Position() const {
    return GetTransform().Position();
}

void RigidBody::SetPosition(const glm::vec3& value) {
    GetTransform().SetPosition(value);
}

glm::quat RigidBody::Rotation() const {
    return GetTransform().Rotation();
}

void RigidBody::SetRotation(const glm::quat& value) {
    GetTransform().SetRotation(value);
}

void RigidBody::RequestMove(const glm::vec3& target) {
    PhysicsWorld* world = World();
    if (!world) {
        Log::Warning("RequestMove: no physics world for '" + Object().Name() +
                     "'; the body is placed at once");
        SetPosition(target);
        return;
    }
    pendingPosition = target;
    // A further request before the pending one is carried out only replaces the target, so the
    // body is queued once.
    if (!movePending) {
        movePending = true;
        world->QueueMove(*this);
    }
}

void RigidBody::OnEnabled() {
    if (PhysicsWorld* world = World()) world->BodyChanged(*this);
}

void RigidBody::OnDisabled() {
    if (PhysicsWorld* world = World()) world->BodyChanged(*this);
}

PhysicsWorld* RigidBody::World() const {
    const Scene* scene = Object().GetScene();
    return scene ? PhysicsWorld::Of(scene->GetEngine()) : nullptr;
}

}  // namespace engine
