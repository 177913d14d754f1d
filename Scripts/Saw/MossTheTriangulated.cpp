/*
 * Moves a boss by its current direction and speed each frame, while wall hits and one routine
 * choose that direction. Play sets it north and listens to walls; once 5 hearts are left, the
 * routine drops the walls and aims at the avatar frame by frame. Pause stops both sources. Heart
 * pickups arrive through the subscription made in Inject and the last leads to Destroy;
 * OnDestroyed releases both subscriptions.
 */
#include "Scripts/Saw/MossTheTriangulated.h"

#include <glm/gtc/quaternion.hpp>

#include "Scripts/PlayerCharacter.h"
#include "Scripts/Saw/Direction.h"
#include "Scripts/Saw/SawEffects.h"
#include "Scripts/World.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"

namespace Saw {

namespace {
const glm::vec3 WorldUp(0.0f, 1.0f, 0.0f);
const glm::vec3 North(0.0f, 0.0f, 1.0f);
}  // namespace

void MossTheTriangulated::Inject(PlayerCharacter* avatar) {
    playerCharacter = avatar;
    if (!avatar) engine::Log::Error("Saw.MossTheTriangulated on " + Object().Name() + ": no avatar injected");
    hearts.Listen(avatar, *this);
}

void MossTheTriangulated::ProcessHeartPickEvent(const std::string&, int, engine::EngineObject* dealer) {
    if (!IsHeartPickup(dealer)) return;
    if (TakeHeart(*this, heartsLeft, bossHeartTemplate, damageVFX)) Destroy();
}

void MossTheTriangulated::OnCreated() {
    currentDirection = glm::vec3(0.0f);
    wallHitTrigger = Find<Trigger>();
    if (!wallHitTrigger) ReportMissing("the Trigger on its own object (wallHitTrigger)");
}

void MossTheTriangulated::Play() {
    ListenToWalls(true);
    currentDirection = North;
    StopRoutine(behaviourRoutine);
    behaviourRoutine = StartRoutine(BehaviourRoutine());
}

void MossTheTriangulated::Pause() {
    ListenToWalls(false);
    // OnFrame has no paused state to check: the zero direction is what holds the boss still.
    currentDirection = glm::vec3(0.0f);
    StopRoutine(behaviourRoutine);
    behaviourRoutine = {};
}

void MossTheTriangulated::Destroy() {
    const engine::Transform& t = GetTransform();
    SpawnVfx(*this, BossDeathVfx, t.Position(), t.Rotation());
    engine::Destroy(Object());
}

void MossTheTriangulated::Interact(PlayerCharacter& character) {
    character.Kill();
}

void MossTheTriangulated::OnFrame() {
    engine::Transform& t = GetTransform();
    const float frameTime = GetEngine().clock.frameDelta;
    t.SetPosition(t.Position() + currentDirection * speed * frameTime * ::World::TimeScale);
}

void MossTheTriangulated::OnDestroyed() {
    hearts.Leave();
    ListenToWalls(false);
}

engine::Routine MossTheTriangulated::BehaviourRoutine() {
    while (heartsLeft > BouncingWhileAbove) co_await engine::EndOfFrame();
    // Chasing from here on: walls no longer turn it.
    ListenToWalls(false);
    // The limits meet without a gap: 5 hearts end the wait above and already satisfy this test.
    while (heartsLeft < ChasingWhileBelow) {
        // Waiting comes before the avatar check, so the `continue` below still gives up the frame
        // instead of looping without end.
        co_await engine::EndOfFrame();
        const PlayerCharacter* avatar = playerCharacter.Get();
        if (!avatar) {
            ReportMissing("playerCharacter");
            continue;
        }
        currentDirection = NormalizedOrZero(avatar->GetTransform().Position() - GetTransform().Position());
    }
}

void MossTheTriangulated::OnWallHit() {
    // A draw of 30 gives a turn of 210 degrees about the up axis: heading (0, 0, 1) becomes about
    // (-0.5, 0, -0.87).
    const float a = engine::Random::Range(-BounceSpread, BounceSpread);
    currentDirection = NormalizedOrZero(glm::angleAxis(glm::radians(180.0f + a), WorldUp) * currentDirection);
}

void MossTheTriangulated::ListenToWalls(bool listen) {
    Trigger* trigger = wallHitTrigger.Get();
    // An earlier subscription goes first, so listening twice cannot turn the boss twice at one
    // wall. The id is cleared even if the trigger is gone.
    if (wallHitSubscription != 0) {
        if (trigger) trigger->OnTriggered.Unsubscribe(wallHitSubscription);
        wallHitSubscription = 0;
    }
    if (listen && trigger) wallHitSubscription = trigger->OnTriggered.Subscribe([this] { OnWallHit(); }, this);
}

}  // namespace Saw
