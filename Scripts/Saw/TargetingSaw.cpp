/*
 * Runs two loops that meet in currentTarget: the Retarget() routine picks a point past the avatar
 * once per cycle, and OnPhysicsStep() pulls the body towards it. Play() and Pause() switch both,
 * the glide through currSpeedInternal and the routine through its handle.
 */
#include "Scripts/Saw/TargetingSaw.h"

#include <algorithm>

#include "Scripts/PlayerCharacter.h"
#include "Scripts/Saw/Direction.h"
#include "Scripts/World.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"

namespace Saw {

void TargetingSaw::Inject(PlayerCharacter* playerCharacter) {
    // Without an avatar the saw still runs its cycle, but never takes a new target.
    if (!playerCharacter) {
        engine::Log::Warning("TargetingSaw on " + Object().Name() + ": no avatar to aim at");
        return;
    }
    playerCharacterTransform = &playerCharacter->GetTransform();
}

void TargetingSaw::Play() {
    currSpeedInternal = speed;
    if (engine::RigidBody* body = rb.Get()) currentTarget = body->Position();  // no jump
    // The old routine is stopped first, so repeated Play() calls never leave two cycles running.
    StopRoutine(retargetRoutine);
    retargetRoutine = StartRoutine(Retarget());
}

void TargetingSaw::Pause() {
    // Zero speed makes the step fraction zero, which holds the body in place.
    currSpeedInternal = 0.0f;
    ShowWarning(false);
    StopRoutine(retargetRoutine);
    retargetRoutine = {};
}

void TargetingSaw::OnSawCreated() {
    BaseSaw::OnSawCreated();
    ShowWarning(false);
    if (engine::RigidBody* body = rb.Get())
        currentTarget = body->Position();
    else
        ReportMissing("rb");
    // Taken before the first swell, so each cycle returns to the true size.
    originalScale = GetTransform().LocalScale();
}

void TargetingSaw::OnPhysicsStep() {
    engine::RigidBody* body = rb.Get();
    if (!body) return;  // reported at creation
    // With speed 7, a frame of 0.02 s and a time factor of 1, k is 0.14: a gap of 5 units shrinks
    // by 0.7 in this step.
    const float k =
        std::clamp(currSpeedInternal * GetEngine().clock.frameDelta * ::World::TimeScale, 0.0f, 1.0f);
    glm::vec3 position = body->Position();
    position.x += (currentTarget.x - position.x) * k;
    position.z += (currentTarget.z - position.z) * k;
    body->SetPosition(position);
}

engine::Routine TargetingSaw::Retarget() {
    while (true) {
        if (timeOffset > 0.0f) co_await engine::Seconds(timeOffset);
        const float third = retargetInterval / 3.0f;
        // An interval of 4 s gives about 2.67 s of idling, then 1.33 s of warning.
        co_await engine::Seconds(third + third);
        ScaleBodyTo(originalScale * SwellFactor);
        ShowWarning(true);
        co_await engine::Seconds(third);

        glm::vec3 sampled(0.0f), direction(0.0f);
        const engine::Transform* avatar = playerCharacterTransform.Get();
        const engine::RigidBody* body = rb.Get();
        const bool aimed = avatar && body;
        if (aimed) {
            sampled = avatar->Position();
            direction = NormalizedOrZero(sampled - body->Position());
        } else {
            if (avatar)
                ReportMissing("rb");
            else
                engine::Log::Error("Saw.TargetingSaw on " + Object().Name() + ": no avatar transform injected");
        }
        co_await engine::Seconds(AimSeconds);
        // Uses the point sampled 0.15 s ago, so an avatar that moved since can dodge. From x = 0
        // towards an avatar at x = 4 on the same z and height, the target is x = 7.
        if (aimed) currentTarget = sampled + Overshoot * direction;
        co_await engine::Seconds(AimSeconds);

        ShowWarning(false);
        ScaleBodyTo(originalScale);
    }
}

void TargetingSaw::ShowWarning(bool show) {
    if (engine::SceneObject* warning = attackWarning.Get())
        warning->Activate(show);
    else
        ReportMissing("attackWarning");
}

void TargetingSaw::ScaleBodyTo(const glm::vec3& scale) {
    if (engine::RigidBody* body = rb.Get()) engine::Tweens::Scale(body->GetTransform(), scale, SwellSeconds);
}

}  // namespace Saw
