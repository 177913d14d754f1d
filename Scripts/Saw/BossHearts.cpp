/*
 * Keeps a boss's link to the avatar's counter event and carries out the loss of one heart.
 * Subscribe stores the avatar handle and the subscription id as a pair, which Leave uses and then
 * clears. A boss's handler asks IsHeartPickup first, then TakeHeart, and destroys the boss when
 * that returns true.
 */
#include "Scripts/Saw/BossHearts.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "Scripts/PlayerCharacter.h"
#include "Scripts/Saw/BossHeartSphere.h"
#include "engine/content/Copy.h"
#include "engine/core/Component.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/render/ParticleEffect.h"

namespace Saw {

void BossHeartSubscription::Subscribe(PlayerCharacter& character, Handler handler, const void* owner) {
    avatar = &character;
    subscription = character.OnCounterChanged.Subscribe(std::move(handler), owner);
}

void BossHeartSubscription::Leave() {
    // The avatar may be gone before the boss: its handle is then null and just the local pair is
    // cleared. A repeated call finds nothing to drop.
    if (PlayerCharacter* character = avatar.Get(); character && subscription != 0)
        character->OnCounterChanged.Unsubscribe(subscription);
    avatar = {};
    subscription = 0;
}

bool IsHeartPickup(const engine::EngineObject* dealer) {
    return dynamic_cast<const BossHeartSphere*>(dealer) != nullptr;
}

bool TakeHeart(engine::Component& boss, int& heartsLeft, const engine::AssetRef<engine::Template>& heartTemplate,
               const engine::Handle<engine::ParticleEffect>& damageVFX) {
    if (heartsLeft <= 0) return false;  // beaten already, its object on the way out: nothing more
    --heartsLeft;
    // Returns before the spawn, so the last pickup leaves no new heart behind. From 6 hearts, the
    // first five pickups each bring the next one; the sixth ends here.
    if (heartsLeft == 0) return true;
    // Drawn one after the other: x first, then z.
    const int x = engine::Random::Range(HeartSpotMin, HeartSpotMax + 1);
    const int z = engine::Random::Range(HeartSpotMin, HeartSpotMax + 1);
    if (const engine::Template* heart = heartTemplate.Get())
        engine::CreateCopy(*heart, engine::Placement(glm::vec3(static_cast<float>(x), 0.0f, static_cast<float>(z)),
                                                     glm::quat(1.0f, 0.0f, 0.0f, 0.0f),
                                                     boss.GetTransform().Parent()));
    else
        boss.ReportMissing("bossHeartTemplate");
    if (engine::ParticleEffect* effect = damageVFX.Get())
        effect->Play();
    else
        boss.ReportMissing("damageVFX");
    return false;
}

}  // namespace Saw
