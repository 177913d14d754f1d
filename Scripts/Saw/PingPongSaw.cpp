/*
 * Moves a rigid body in a straight line and turns its heading at wall hits. OnSawCreated settles
 * the starting direction and subscribes to the trigger. Play and Pause change just the speed, so
 * the heading survives a pause, and OnPhysicsStep combines the two into a new position.
 */
#include "Scripts/Saw/PingPongSaw.h"

#include <glm/gtc/quaternion.hpp>

#include "Scripts/Saw/Direction.h"
#include "Scripts/World.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"

namespace Saw {

namespace {
// Squared length below which a scene's initial direction counts as the zero vector.
constexpr float ZeroDirectionSquared = 9.99999944e-11f;
const glm::vec3 Up(0.0f, 1.0f, 0.0f);
}  // namespace

void PingPongSaw::Play() {
    currSpeedInternal = speed;
}

void PingPongSaw::Pause() {
    currSpeedInternal = 0.0f;
}

void PingPongSaw::OnSawCreated() {
    BaseSaw::OnSawCreated();
    engine::RigidBody* body = tr.Get();
    if (!body) ReportMissing("tr");
    if (body && glm::dot(initialDirection, initialDirection) < ZeroDirectionSquared)
        initialDirection = body->GetTransform().Forward();
    wallHitTrigger = Find<Trigger>();
    currentDirection = NormalizedOrZero(initialDirection);
    if (Trigger* trigger = wallHitTrigger.Get())
        wallHitSubscription = trigger->OnTriggered.Subscribe([this] { OnWallHit(); }, this);
    else
        ReportMissing("the Trigger on its own object (wallHitTrigger)");
}

void PingPongSaw::OnPhysicsStep() {
    engine::RigidBody* body = tr.Get();
    if (!body) return;  // reported at creation
    const float stepTime = GetEngine().clock.frameDelta;
    body->SetPosition(body->Position() + currentDirection * currSpeedInternal * stepTime * ::World::TimeScale);
}

void PingPongSaw::OnWallHit() {
    // With the default range 8 to 22, a draw of 10 turns the saw by 190 degrees: heading (1, 0, 0)
    // becomes about (-0.98, 0, 0.17).
    const float degrees = justFlipDir180 ? 180.0f : 180.0f + engine::Random::Range(bounceAngleMin, bounceAngleMax);
    // A positive turn about the world's up axis takes +Z towards +X.
    currentDirection = NormalizedOrZero(glm::angleAxis(glm::radians(degrees), Up) * currentDirection);
}

void PingPongSaw::OnDestroyed() {
    OnSawDestroyed();
}

// OnDestroyed is final, so derived saws clean up by overriding this. They must call this version
// too, or the wall subscription is not released here.
void PingPongSaw::OnSawDestroyed() {
    if (Trigger* trigger = wallHitTrigger.Get()) trigger->OnTriggered.Unsubscribe(wallHitSubscription);
}

}  // namespace Saw
