#pragma once
// Moss: bounces off walls at 180° plus up to 90° either way until it loses its first heart, then
// heads straight for the avatar (height included) and walls no longer turn it. It moves its own
// transform, following the world time factor; touching it kills. Beaten by heart pickups.
#include <string>

#include <glm/glm.hpp>

#include "Scripts/Interactor/IInteractable.h"
#include "Scripts/Saw/ASaw.h"
#include "Scripts/Saw/BossHearts.h"
#include "Scripts/Trigger/Trigger.h"
#include "engine/content/Asset.h"
#include "engine/content/Template.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/render/ParticleEffect.h"

class PlayerCharacter;

namespace Saw {

class MossTheTriangulated : public ASaw, public Interactor::IInteractable {
public:
    static constexpr float BounceSpread = 90.0f;  // degrees either side of a straight reversal
    static constexpr int BouncingWhileAbove = 5;  // hearts: above this it bounces
    static constexpr int ChasingWhileBelow = 6;   // hearts: below this it chases

    int heartsLeft = 6;
    engine::AssetRef<engine::Template> bossHeartTemplate;
    engine::Handle<engine::ParticleEffect> damageVFX;
    float speed = 0.0f;  // units per second; the scene sets it
    engine::Handle<PlayerCharacter> playerCharacter;
    engine::RoutineHandle behaviourRoutine;
    glm::vec3 currentDirection{0.0f};  // unit length or zero
    engine::Handle<Trigger> wallHitTrigger;  // on its own object

    void Inject(PlayerCharacter* playerCharacter);
    void ProcessHeartPickEvent(const std::string& key, int increment, engine::EngineObject* dealer);

    // Sets off north, bouncing, and starts the behaviour afresh.
    void Play() override;
    // Stands still; walls and the behaviour let go.
    void Pause() override;
    // The boss-death effect at its pose, then its object goes.
    void Destroy() override;
    // Kills the avatar.
    void Interact(PlayerCharacter& playerCharacter) override;

    void OnCreated() override;
    void OnFrame() override;
    void OnDestroyed() override;

private:
    engine::Routine BehaviourRoutine();
    void OnWallHit();
    void ListenToWalls(bool listen);

    BossHeartSubscription hearts;
    engine::SubscriptionId wallHitSubscription = 0;
};

}  // namespace Saw
