#include "Scripts/CameraShake.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Transform.h"

namespace {
// Two frequencies that share no beat within a shake, so it reads as a jolt and not a wobble.
constexpr float SideHertz = 13.0f;
constexpr float UpHertz = 17.0f;
}  // namespace

void CameraShake::OnCreated() {
    if (!shaking) SetEnabled(false);
}

void CameraShake::Shake() {
    if (!shaking) restPosition = GetTransform().LocalPosition();
    shaking = true;
    elapsed = 0.0f;
    SetEnabled(true);
}

glm::vec2 CameraShake::OffsetAt(float t) const {
    if (duration <= 0.0f || t >= duration) return glm::vec2(0.0f);
    const float left = 1.0f - t / duration;
    const float reach = amplitude * left * left;
    const float turn = glm::two_pi<float>() * t;
    return reach * glm::vec2(std::sin(SideHertz * turn), std::sin(UpHertz * turn + 1.3f));
}

void CameraShake::OnFrame() {
    elapsed += GetEngine().clock.realFrameDelta;
    if (elapsed >= duration) {
        Settle();
        SetEnabled(false);
        return;
    }
    engine::Transform& transform = GetTransform();
    const glm::vec2 offset = OffsetAt(elapsed);
    // The camera's own axes, as its parent sees them: the shake stays in the picture's plane.
    const glm::quat rotation = transform.LocalRotation();
    transform.SetLocalPosition(restPosition + rotation * glm::vec3(offset.x, offset.y, 0.0f));
}

void CameraShake::OnDisabled() { Settle(); }

void CameraShake::Settle() {
    if (!shaking) return;
    shaking = false;
    GetTransform().SetLocalPosition(restPosition);
}
