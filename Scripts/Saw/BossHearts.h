#pragma once
// What the three bosses share about hearts: the subscription to the avatar's counter event, made in
// the boss's injection and dropped when it is destroyed, and the step every heart handler takes once
// the dealer is a heart pickup (one heart off; while some are left, the next heart at a random
// integer spot and the damage effect).
#include <functional>
#include <string>

#include "engine/content/Asset.h"
#include "engine/content/Template.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

class PlayerCharacter;

namespace engine {
class Component;
class ParticleEffect;
}  // namespace engine

namespace Saw {

class BossHeartSubscription {
public:
    // Subscribes `boss`'s ProcessHeartPickEvent to the avatar's counter event, once: a second call
    // replaces the first subscription.
    template <class Boss>
    void Listen(PlayerCharacter* avatar, Boss& boss) {
        Leave();
        if (!avatar) return;
        Subscribe(*avatar,
                  [&boss](const std::string& key, int increment, engine::EngineObject* dealer) {
                      boss.ProcessHeartPickEvent(key, increment, dealer);
                  },
                  &boss);
    }
    void Leave();
    bool Listening() const { return subscription != 0 && avatar; }

private:
    using Handler = std::function<void(const std::string&, int, engine::EngineObject*)>;
    void Subscribe(PlayerCharacter& character, Handler handler, const void* owner);

    engine::Handle<PlayerCharacter> avatar;
    engine::SubscriptionId subscription = 0;
};

// Only a BossHeartSphere's pickup costs a boss a heart.
bool IsHeartPickup(const engine::EngineObject* dealer);

// One heart off `heartsLeft`. True when that was the last (the boss destroys itself); a boss with
// none left takes nothing more, so a second pickup in the frame of its death changes nothing. Otherwise a copy of
// `heartTemplate` at (x, 0, z), x then z drawn from the integers -6..5, under the boss's parent, and
// `damageVFX` played.
bool TakeHeart(engine::Component& boss, int& heartsLeft, const engine::AssetRef<engine::Template>& heartTemplate,
               const engine::Handle<engine::ParticleEffect>& damageVFX);

// Where spawned hearts may land: integer x and z from HeartSpotMin to HeartSpotMax, both included.
inline constexpr int HeartSpotMin = -6;
inline constexpr int HeartSpotMax = 5;

}  // namespace Saw
