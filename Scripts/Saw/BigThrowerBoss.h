#pragma once
// The Thrower: a big ping-pong saw that throws a volley of mini saws, one from each emit point,
// every emitInterval seconds (the first a third of the interval after it is first played). Each mini
// saw lives destroyInterval seconds under the boss's parent, so it outlives the boss. Beaten by
// heart pickups; the last one destroys it with the boss-death effect.
#include <string>
#include <vector>

#include "Scripts/Saw/BossHearts.h"
#include "Scripts/Saw/PingPongSaw.h"
#include "engine/content/Asset.h"
#include "engine/content/Template.h"
#include "engine/content/TransformRef.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/render/ParticleEffect.h"

class PlayerCharacter;

namespace Saw {

class BigThrowerBoss : public PingPongSaw {
public:
    engine::AssetRef<engine::Template> emitSawTemplate;  // a mini saw (a BaseSaw at its root)
    int heartsLeft = 6;
    engine::AssetRef<engine::Template> bossHeartTemplate;
    float emitInterval = 5.0f;     // seconds between volleys
    float destroyInterval = 4.0f;  // a mini saw's lifetime, seconds
    std::vector<engine::TransformRef> emitPoints;
    engine::Handle<engine::ParticleEffect> damageVFX;
    engine::RoutineHandle emitRoutine;
    engine::Handle<PlayerCharacter> playerCharacter;
    bool useFullInterval = false;  // set once the first, shortened wait has passed

    void Inject(PlayerCharacter* playerCharacter);
    void ProcessHeartPickEvent(const std::string& key, int increment, engine::EngineObject* dealer);

    // Moves and starts the volleys afresh (a new Play waits the full interval once the first passed).
    void Play() override;
    // Stops moving and throwing.
    void Pause() override;
    // The boss-death effect at the boss's pose.
    void PlayDestroyVFX() override;

protected:
    void OnSawDestroyed() override;

private:
    engine::Routine Emit();
    void ThrowVolley();

    BossHeartSubscription hearts;
};

}  // namespace Saw
