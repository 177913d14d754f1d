#pragma once
// The Evil Cube: a ping-pong saw carrying a ring of blades whose radius pattern it switches every
// 5 s (each curve of `animations` in turn, then the full radius for 10 s, since the last curve is
// replaced in the step that sets it). Touching the cube does not kill: it stops the switching and
// holds the ring at 0.8 of its radius. Beaten by heart pickups; it takes its own hazards with it.
#include <string>
#include <vector>

#include "Scripts/Saw/BossHearts.h"
#include "Scripts/Saw/CircleMultiSaw.h"
#include "Scripts/Saw/PingPongSaw.h"
#include "engine/content/Asset.h"
#include "engine/content/Template.h"
#include "engine/core/Curve.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/render/ParticleEffect.h"

class PlayerCharacter;

namespace Saw {

class EvilCubeBoss : public PingPongSaw {
public:
    static constexpr float SwitchSeconds = 5.0f;
    static constexpr float FullRadius = 1.0f;    // the constant curve after the last pattern
    static constexpr float LockedRadius = 0.8f;  // the constant curve after a touch on the cube
    static constexpr float ConstantKeyTime = 1.0f;

    int heartsLeft = 6;
    engine::Handle<CircleMultiSaw> circleMultiSaw;
    engine::AssetRef<engine::Template> bossHeartTemplate;
    engine::Handle<engine::ParticleEffect> damageVFX;
    std::vector<engine::Curve> animations;  // radius patterns for the ring, in turn
    engine::Handle<PlayerCharacter> playerCharacter;
    engine::RoutineHandle switchAnimsRoutine;
    // Every hazard on the boss and below it (inactive ones too) but the boss itself, at creation.
    std::vector<engine::Handle<ASaw>> saws;

    void Inject(PlayerCharacter* playerCharacter);
    void ProcessHeartPickEvent(const std::string& key, int increment, engine::EngineObject* dealer);

    void Play() override;
    void Pause() override;
    // Its hazards go without their effects, then the boss with the boss-death effect.
    void Destroy() override;
    // Does not kill: locks the ring at 0.8 of its radius for good.
    void Interact(PlayerCharacter& playerCharacter) override;
    void PlayDestroyVFX() override;

protected:
    void OnSawCreated() override;
    void OnSawDestroyed() override;

private:
    engine::Routine SwitchAnims();
    void SetRingCurve(const engine::Curve& curve);

    BossHeartSubscription hearts;
};

}  // namespace Saw
