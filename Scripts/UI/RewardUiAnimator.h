#pragma once
// The reward overlay: follows the avatar's counters. A picked-up key flies from where it lay to a
// new (hidden) slot of the key row and lights it on landing; spent keys leave the row at once; a
// played-out death empties the row. Opened chests fly a chest icon to the HUD's chest target; the
// chest icons are made when the overlay is created and kept for the next chest after their flight.
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/content/Asset.h"
#include "engine/content/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

class PlayerCharacter;

namespace engine {
class UiRect;
}

namespace UI {

class KeyReceiver;

class RewardUiAnimator : public engine::Component {
public:
    // How small a flying chest icon shrinks.
    static constexpr glm::vec3 epsilonScale{0.001f, 0.001f, 0.001f};
    static constexpr float FlightTime = 1.2f;
    static constexpr float ChestShrinkDelay = 0.7f;
    static constexpr float ChestShrinkTime = 0.5f;
    // Chest icons made ahead: more than the chests a room opens within one flight.
    static constexpr int ReadyChestIcons = 3;

    engine::AssetRef<engine::Template> chestSpriteTemplate;
    engine::Handle<engine::UiRect> chestTarget;
    // A UiRect with an Image at the template's root.
    engine::AssetRef<engine::Template> keySpriteTemplate;
    engine::Handle<KeyReceiver> keyTarget;
    engine::Handle<PlayerCharacter> player;  // injected

    void Inject(PlayerCharacter* playerCharacter);

    // Flights from a world position (seen by the main camera) across the overlay.
    void KeyTrigger(const glm::vec3& emissionPos, const std::string& keyType);
    void ChestTrigger(const glm::vec3& emissionPos);

    // The avatar's events.
    void OnCounterChanged(const std::string& cname, int value, engine::EngineObject* dealer);
    void OnCounterReset();

    void OnCreated() override;
    void OnDestroyed() override;

private:
    // A copy of an icon template under this overlay at the screen point of a world position; none
    // (with an error) when the template, the camera or the icon's rectangle is missing.
    engine::UiRect* CreateIcon(const engine::AssetRef<engine::Template>& source, const char* field,
                               const glm::vec3& emissionPos);
    // A copy of an icon template under this overlay, where the template puts it; none (with an
    // error) when the template or the icon's rectangle is missing.
    engine::UiRect* CopyIcon(const engine::AssetRef<engine::Template>& source, const char* field);
    // A kept chest icon, active again as the template made it, at the screen point of a world
    // position; a new copy when none is kept.
    engine::UiRect* TakeChestIcon(const glm::vec3& emissionPos);
    // A landed chest icon, put away inactive for the next chest.
    void KeepChestIcon(engine::UiRect& icon);
    void Unsubscribe();

    std::vector<engine::Handle<engine::UiRect>> idleChestIcons;

    engine::SubscriptionId counterSubscription = 0;
    engine::SubscriptionId killedSubscription = 0;
};

}  // namespace UI
