/*
 * Moves the avatar either from the stick or along a forced walk. OnFrame stores the stick's
 * direction in input, and OnPhysicsStep uses the last stored value to move and turn the body and
 * feed the animator. A forced walk first switches this off through Activate, so that its tweens
 * alone drive the body, and its last step switches it on again.
 */
#include "Scripts/CharacterMoveController.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/RigidBody.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Joystick.h"

namespace {

// Equals an input length of 0.01. A Raw deflection of 0.005 squares to 0.000025: the body still
// creeps forward, but it does not turn and does not count as moving.
constexpr float MovingThreshold = 0.0001f;  // squared input length
constexpr float TurnSeconds = 0.1f;

glm::vec3 StickVector(const engine::Handle<engine::Joystick>& joystick) {
    const engine::Joystick* stick = joystick.Get();
    if (!stick) return glm::vec3(0.0f);
    return {stick->Horizontal(), 0.0f, stick->Vertical()};
}

glm::vec3 OnFloor(const glm::vec3& point) {
    return {point.x, 0.0f, point.z};
}

}  // namespace

glm::vec3 CharacterMoveController::RawInputResolver::GetInput() {
    return StickVector(joystick);
}

glm::vec3 CharacterMoveController::NormalizedInputResolver::GetInput() {
    const glm::vec3 deflection = StickVector(joystick);
    const float length = glm::length(deflection);
    // With the stick at rest the division would be by zero and put NaN into the body's position.
    return length > 0.00001f ? deflection / length : glm::vec3(0.0f);
}

void CharacterMoveController::OnCreated() {
    // Overwrites a current speed set before this call.
    currentSpeed = baseMoveSpeed;
    // A type chosen earlier (the stored setting, by the composition root) stays in effect.
    if (!currentInputResolver) SetCurrentInputType(InputType::Normalized);
}

void CharacterMoveController::SetCurrentInputType(InputType inputType) {
    // Each resolver keeps its own copy of the handle, so after assigning another joystick the type
    // must be set again.
    if (inputType == InputType::Raw)
        currentInputResolver = std::make_unique<RawInputResolver>(joystick);
    else
        currentInputResolver = std::make_unique<NormalizedInputResolver>(joystick);
}

void CharacterMoveController::OnFrame() {
    if (currentInputResolver) input = currentInputResolver->GetInput();
}

void CharacterMoveController::OnPhysicsStep() {
    engine::RigidBody* body = rb.Get();
    if (!body) {
        ReportMissing("rb");
        return;
    }
    const float step = GetEngine().clock.frameDelta;
    body->SetPosition(body->Position() + input * (currentSpeed * step));

    const float s = glm::dot(input, input);
    SetAnimatorSpeed(s);
    isMoving = s > MovingThreshold;
    // The look rotation needs a unit direction. The threshold keeps the divisor above zero, and an
    // avatar that stops keeps its last facing.
    if (isMoving) body->SetRotation(glm::quatLookAtLH(input / glm::sqrt(s), glm::vec3(0.0f, 1.0f, 0.0f)));
}

void CharacterMoveController::Activate(bool active) {
    SetEnabled(active);
    if (engine::Joystick* stick = joystick.Get())
        stick->SetEnabled(active);
    else
        ReportMissing("joystick");
    SetAnimatorSpeed(0.0f);
    isMoving = false;
    // Without this, a physics step after switching on again could move the body by the old
    // direction before the next sample.
    input = glm::vec3(0.0f);
}

void CharacterMoveController::ForceMoveTo(const glm::vec3& worldPos, const glm::vec3& finalLookAt,
                                          std::function<void()> callback) {
    Activate(false);
    engine::RigidBody* body = rb.Get();
    if (!body) {
        ReportMissing("rb");
        return;
    }
    const glm::vec3 start = body->Position();
    // Read once: a speed change during the walk does not alter its duration. At speed 6, going
    // from (0, 0, 0) to (3, 0, 4) takes 5 / 6, about 0.83 seconds.
    const float speed = currentSpeed;
    SetAnimatorSpeed(1.0f);

    const glm::vec3 target = OnFloor(worldPos);
    // Height counts in the distance: the walk ends on the floor plane whatever height it began at.
    const float duration = glm::distance(start, target) / speed;
    engine::Transform& avatar = GetTransform();
    // The steps hold a handle and check it each time, as the body may be gone before the walk
    // ends.
    engine::Handle<engine::RigidBody> bodyHandle(body);

    // The sequence dies with the controller (its steps call back into it); an earlier forced move
    // that is still running is left to finish.
    forceMoveSequence = engine::Tweens::NewSequence();
    forceMoveSequence.SetOwner(this)
        .Then(engine::Tweens::LookAt(avatar, target, TurnSeconds, engine::LookAxis::VerticalOnly))
        .Then(engine::Tweens::Vector(
            [bodyHandle] { return bodyHandle ? bodyHandle->Position() : glm::vec3(0.0f); },
            [bodyHandle](const glm::vec3& p) {
                if (bodyHandle) bodyHandle->SetPosition(p);
            },
            target, duration))
        .Then(
            engine::Tweens::LookAt(avatar, OnFloor(finalLookAt), TurnSeconds, engine::LookAxis::VerticalOnly))
        .ThenCall([this, callback = std::move(callback)] {
            SetAnimatorSpeed(0.0f);
            // Comes before the callback, so that the callback can switch movement off again or
            // start another forced walk.
            Activate(true);
            if (callback) callback();
        });
}

void CharacterMoveController::OnDestroyed() {
    forceMoveSequence.Kill();
}

void CharacterMoveController::SetAnimatorSpeed(float value) {
    if (engine::Animator* a = animator.Get()) a->SetFloat(Speed, value);
}
