/*
 * Runs a boss that moves as a ping-pong saw while a routine hands its blade ring one radius curve
 * after another. Play restarts movement and routine, Pause stops both, and a touch stops just the
 * routine. Heart pickups arrive through the subscription made in Inject; the last one leads to
 * Destroy, and OnSawDestroyed drops the subscription.
 */
#include "Scripts/Saw/EvilCubeBoss.h"

#include "Scripts/PlayerCharacter.h"
#include "Scripts/Saw/SawEffects.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace Saw {

namespace {
// A single key gives the same value at every phase. The ring multiplies it by its radius: 0.8 with
// a radius of 3.5 holds the blades at 2.8.
engine::Curve ConstantAtKeyTime(float time, float value) {
    engine::Curve curve;
    curve.keys.push_back({time, value, 0.0f, 0.0f});
    return curve;
}
}  // namespace

void EvilCubeBoss::Inject(PlayerCharacter* avatar) {
    playerCharacter = avatar;
    if (!avatar) engine::Log::Error("Saw.EvilCubeBoss on " + Object().Name() + ": no avatar injected");
    hearts.Listen(avatar, *this);
}

void EvilCubeBoss::ProcessHeartPickEvent(const std::string&, int, engine::EngineObject* dealer) {
    if (!IsHeartPickup(dealer)) return;
    if (TakeHeart(*this, heartsLeft, bossHeartTemplate, damageVFX)) Destroy();
}

void EvilCubeBoss::OnSawCreated() {
    PingPongSaw::OnSawCreated();
    saws.clear();
    for (ASaw* saw : Object().FindAllBelow<ASaw>(true))
        if (saw != this) saws.emplace_back(saw);
}

void EvilCubeBoss::Play() {
    PingPongSaw::Play();
    // Without this a second Play would leave two routines setting curves on the same ring.
    StopRoutine(switchAnimsRoutine);
    switchAnimsRoutine = StartRoutine(SwitchAnims());
}

void EvilCubeBoss::Pause() {
    PingPongSaw::Pause();
    StopRoutine(switchAnimsRoutine);
    switchAnimsRoutine = {};
}

void EvilCubeBoss::Interact(PlayerCharacter&) {
    StopRoutine(switchAnimsRoutine);
    switchAnimsRoutine = {};
    // Holds until a later Play starts the switching again.
    SetRingCurve(ConstantAtKeyTime(ConstantKeyTime, LockedRadius));
}

void EvilCubeBoss::Destroy() {
    for (const engine::Handle<ASaw>& handle : saws)
        if (ASaw* saw = handle.Get()) engine::Destroy(saw->Object());
    BaseSaw::Destroy();
}

void EvilCubeBoss::PlayDestroyVFX() {
    const engine::Transform& t = GetTransform();
    SpawnVfx(*this, BossDeathVfx, t.Position(), t.Rotation());
}

void EvilCubeBoss::OnSawDestroyed() {
    hearts.Leave();
    PingPongSaw::OnSawDestroyed();
}

engine::Routine EvilCubeBoss::SwitchAnims() {
    while (true) {
        for (const engine::Curve& curve : animations) {
            // The wait precedes the curve, so the present pattern stays for 5 s after Play. Three
            // curves are set at about 5, 10 and 15 s, and the first returns at 25 s.
            co_await engine::Seconds(SwitchSeconds);
            SetRingCurve(curve);
        }
        // In the same step as the last curve: that one is never shown.
        SetRingCurve(ConstantAtKeyTime(ConstantKeyTime, FullRadius));
        // Also keeps the loop yielding when `animations` is empty.
        co_await engine::Seconds(SwitchSeconds);
    }
}

void EvilCubeBoss::SetRingCurve(const engine::Curve& curve) {
    if (CircleMultiSaw* ring = circleMultiSaw.Get())
        ring->SetRadiusAnimation(curve);
    else
        ReportMissing("circleMultiSaw");
}

}  // namespace Saw
