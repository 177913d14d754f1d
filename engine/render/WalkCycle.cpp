/*
 * Places the feet and body each frame as offsets from rest positions read once in OnCreated, so
 * the parts must be assigned and at rest by then. The animator's parameter is eased into an amount
 * that scales every offset.
 */
#include "engine/render/WalkCycle.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/core/Engine.h"

namespace engine {

namespace {
glm::vec3 RestOf(const Handle<SceneObject>& part) {
    return part ? part->GetTransform().LocalPosition() : glm::vec3(0.0f);
}
}  // namespace

void WalkCycle::OnCreated() {
    if (!animator) animator = Find<Animator>();
    leftRest = RestOf(leftFoot);
    rightRest = RestOf(rightFoot);
    bodyRest = RestOf(body);
}

void WalkCycle::Place(const Handle<SceneObject>& part, const glm::vec3& rest, const glm::vec3& offset) const {
    if (SceneObject* o = part.Get()) o->GetTransform().SetLocalPosition(rest + offset);
}

void WalkCycle::OnFrame() {
    const Animator* a = animator.Get();
    const float dt = GetEngine().clock.frameDelta * (a ? a->speed : 1.0f);
    const float target = a ? std::clamp(a->GetFloat(SpeedId), 0.0f, 1.0f) : 0.0f;
    // Capping the share at 1 stops a long frame from passing the target: at a rate of 10, a dt of
    // 0.2 would otherwise go twice the distance.
    amount += (target - amount) * std::min(1.0f, blendRate * dt);
    if (amount < 1e-3f && target == 0.0f) amount = 0.0f;
    // Cadence follows the parameter, so a slow walk also steps slowly.
    phase = std::fmod(phase + dt * stepsPerSecond * glm::pi<float>() * std::max(amount, target),
                      glm::two_pi<float>());

    const float swing = std::sin(phase) * strideLength * 0.5f * amount;
    // Lift follows the cosine, the rate of change of the sine swing, so a foot rises only during
    // its forward half.
    const float liftLeft = std::max(0.0f, std::cos(phase)) * stepHeight * amount;
    const float liftRight = std::max(0.0f, -std::cos(phase)) * stepHeight * amount;
    Place(leftFoot, leftRest, {0.0f, liftLeft, swing});
    Place(rightFoot, rightRest, {0.0f, liftRight, -swing});
    Place(body, bodyRest, {0.0f, std::abs(std::cos(phase)) * bodyBob * amount, 0.0f});
}

}  // namespace engine
