/*
 * Runs a boss that throws volleys of mini saws while it plays and loses hearts as the avatar picks
 * them up. Play and Pause start and stop the Emit routine along with the base movement; Emit
 * waits, then has ThrowVolley copy one mini saw per emit point. Injection begins listening for
 * heart pickups, and OnSawDestroyed ends it.
 */
#include "Scripts/Saw/BigThrowerBoss.h"

#include <string>

#include "Scripts/PlayerCharacter.h"
#include "Scripts/Saw/SawEffects.h"
#include "engine/content/Copy.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace Saw {

namespace {
// A thrown mini saw's own lifetime: it runs on the mini saw, so it ends with it and not with the boss.
engine::Routine DestroyMiniSaw(engine::Handle<ASaw> miniSaw, float lifetime) {
    co_await engine::Seconds(lifetime);
    if (ASaw* saw = miniSaw.Get()) saw->Destroy();
}
}  // namespace

void BigThrowerBoss::Inject(PlayerCharacter* avatar) {
    playerCharacter = avatar;
    if (!avatar) engine::Log::Error("Saw.BigThrowerBoss on " + Object().Name() + ": no avatar injected");
    hearts.Listen(avatar, *this);
}

void BigThrowerBoss::ProcessHeartPickEvent(const std::string&, int, engine::EngineObject* dealer) {
    // The dealer tells heart pickups from other events; anything else must not cost the boss a
    // heart.
    if (!IsHeartPickup(dealer)) return;
    if (TakeHeart(*this, heartsLeft, bossHeartTemplate, damageVFX)) Destroy();
}

void BigThrowerBoss::Play() {
    PingPongSaw::Play();
    // Without this stop, a second Play would leave two Emit loops running and double the volleys.
    StopRoutine(emitRoutine);
    emitRoutine = StartRoutine(Emit());
}

void BigThrowerBoss::Pause() {
    PingPongSaw::Pause();
    StopRoutine(emitRoutine);
    emitRoutine = {};
}

void BigThrowerBoss::PlayDestroyVFX() {
    const engine::Transform& t = GetTransform();
    SpawnVfx(*this, BossDeathVfx, t.Position(), t.Rotation());
}

void BigThrowerBoss::OnSawDestroyed() {
    hearts.Leave();
    PingPongSaw::OnSawDestroyed();
}

engine::Routine BigThrowerBoss::Emit() {
    while (true) {
        if (useFullInterval) {
            co_await engine::Seconds(emitInterval);
        } else {
            // The shorter wait applies while useFullInterval is false: with an emitInterval of 3
            // the volley comes after 1 s and the next ones 3 s apart. Neither Play nor Pause here
            // clears the flag, so a resumed boss waits the full interval.
            co_await engine::Seconds(emitInterval / 3.0f);
            useFullInterval = true;
        }
        ThrowVolley();
    }
}

void BigThrowerBoss::ThrowVolley() {
    const engine::Template* miniSawTemplate = emitSawTemplate.Get();
    if (!miniSawTemplate) {
        ReportMissing("emitSawTemplate");
        return;
    }
    GameSound::Play(*this, GameSound::Volley);
    // The mini saws become siblings of the boss, so they neither move with it nor go when it is
    // destroyed.
    engine::Transform* parent = GetTransform().Parent();
    for (std::size_t i = 0; i < emitPoints.size(); ++i) {
        const engine::Transform* point = emitPoints[i].Get();
        // A missing point costs only its own mini saw; the other points still throw.
        if (!point) {
            ReportMissing("emitPoints[" + std::to_string(i) + "]");
            continue;
        }
        engine::SceneObject* copy =
            engine::CreateCopy(*miniSawTemplate, engine::Placement(point->Position(), point->Rotation(), parent));
        ASaw* miniSaw = copy ? copy->Find<ASaw>() : nullptr;
        if (!miniSaw) {
            engine::Log::Error("Saw.BigThrowerBoss on " + Object().Name() + ": the mini saw template has no saw");
            // A copy without a saw would get no lifetime routine and stay in the scene, so it is
            // removed at once.
            if (copy) engine::Destroy(*copy);
            continue;
        }
        miniSaw->StartRoutine(DestroyMiniSaw(engine::Handle<ASaw>(miniSaw), destroyInterval));
        // A mini saw built on BaseSaw pauses itself when created, so it has to be started here.
        miniSaw->Play();
    }
}

}  // namespace Saw
