#pragma once
// Marks an object (and the colliders on it and below it) as a moving body.
//
// Nothing is simulated: the body goes where code puts it. Its position and rotation are those of
// its object, and setting them places both at once. A body that is not kinematic is pushed out of
// static solid colliders after each physics step, so walls stop it and it slides along them.
// Contacts report only when at least one side of a pair has a body.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Component.h"

namespace engine {

class PhysicsWorld;

class RigidBody : public Component {
public:
    bool kinematic = false;  // moved by code only; walls do not push it back

    glm::vec3 Position() const;
    void SetPosition(const glm::vec3& value);
    glm::quat Rotation() const;
    void SetRotation(const glm::quat& value);

    // The move the next physics step carries out, before it detects contacts; the last call before
    // the step wins. Without a physics world the body is placed at once.
    void RequestMove(const glm::vec3& target);
    bool HasPendingMove() const { return movePending; }

    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class PhysicsWorld;

    PhysicsWorld* World() const;

    glm::vec3 pendingPosition{0.0f};
    bool movePending = false;
};

}  // namespace engine
