#include "Scripts/Saw/SawJoint.h"

#include "engine/core/SceneObject.h"

namespace Saw {

void SawJoint::OnCreated() {
    trans = &GetTransform();
}

void SawJoint::OnPhysicsStep() {
    const engine::Transform* t = target.Get();
    if (!t) return;  // a joint without a target rests
    const glm::vec3 targetPosition = t->Position();
    trans->LookAt(targetPosition);
    // The offset is added in the joint's turned frame, so the default (0, 0, -1) holds the joint one
    // unit behind the target. (Subtracting it would put the joint beyond the target, and the next
    // look would turn it round: it would flip sides every step.)
    trans->SetPosition(targetPosition + trans->Rotation() * offset);
}

}  // namespace Saw
