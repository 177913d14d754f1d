#pragma once
// A reward chest in a room: opens its lid when created; the avatar's touch pays its value into the
// wallet (saved with the next save), counts a "default_chest", flies a chest icon to the HUD and
// removes the chest.
#include "Scripts/Interactor/IInteractable.h"
#include "engine/content/Asset.h"
#include "engine/content/Template.h"
#include "engine/content/TransformRef.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tween.h"

namespace Quarnel::CurrencyHolder {
class CurrencyHolder;
}
namespace UI {
class RewardUiAnimator;
}

namespace RewardChest {

class Chest : public engine::Component, public Interactor::IInteractable {
public:
    static constexpr const char* CounterName = "default_chest";
    static constexpr float LidDelay = 0.7f;
    static constexpr float LidTurnTime = 0.25f;
    static constexpr float LidOpenAngle = -115.0f;  // degrees about local x

    int value = 0;
    engine::TransformRef lid;
    engine::Handle<engine::SceneObject> particles;
    // What pops when it is taken (ChestPop): the chest's look, under its own object, and a coin
    // burst effect. Both optional.
    engine::TransformRef model;
    engine::AssetRef<engine::Template> popVFX;
    Quarnel::CurrencyHolder::CurrencyHolder* currencyHolder = nullptr;  // injected
    engine::Handle<UI::RewardUiAnimator> rewardAnimator;                // injected

    void Inject(Quarnel::CurrencyHolder::CurrencyHolder* wallet, UI::RewardUiAnimator* animator);

    void Open();
    void Interact(PlayerCharacter& playerCharacter) override;

    void OnCreated() override;
    void OnDestroyed() override;

private:
    engine::Sequence opening;
    bool interacted = false;
};

}  // namespace RewardChest
