#pragma once
// The composition root: creates the game's model objects in a fixed order and binds the shared
// ones for injection. The game scene's only injector setup.
#include <memory>
#include <vector>

#include "Frameworks/njector/BaseInjectorSetup.h"
#include "engine/content/Template.h"

class CharacterMoveController;
class PlayerCharacter;
class Room;
namespace Abilities::Effects {
class IEffectBuilder;
class EffectsFactory;
namespace UI {
class ActiveEffectsView;
}
}  // namespace Abilities::Effects
namespace KorrinImplementation::AbilitiesGameplay {
class AbilitiesController;
}
namespace Quarnel::Player {
class Player;
}
namespace Quarnel::CurrencyHolder {
class CurrencyHolder;
}
namespace Quarnel::Leveling {
class ProgressHolder;
template <class T>
class LevelLoader;
}  // namespace Quarnel::Leveling
namespace engine {
class PostEffect;
}
namespace ShopCore {
class BuyProcessorProvider;
}
namespace UI {
class RewardUiAnimator;
}

class MasterInjector : public njector::BaseInjectorSetup {
public:
    int skipLevels = 3;
    engine::Handle<CharacterMoveController> characterController;
    engine::Handle<PlayerCharacter> playerCharacter;
    engine::Handle<Abilities::Effects::UI::ActiveEffectsView> effectsView;
    engine::Handle<UI::RewardUiAnimator> rewardUiAnimator;
    engine::AssetRef<engine::Template> reincarnationVfx;  // an AutoDestroyableVFX template
    engine::Handle<engine::PostEffect> darkenPP;

    ~MasterInjector() override;

protected:
    void BuildSetup() override;

private:
    std::vector<std::unique_ptr<Abilities::Effects::IEffectBuilder>> CreateEffectBuilders();

    // Everything BuildSetup makes lives as long as the game scene, so the setup keeps it.
    std::shared_ptr<Abilities::Effects::EffectsFactory> effectsFactory;
    std::shared_ptr<Quarnel::Player::Player> player;
    std::shared_ptr<Quarnel::Leveling::ProgressHolder> progressHolder;
    std::shared_ptr<KorrinImplementation::AbilitiesGameplay::AbilitiesController> abilitiesController;
    std::shared_ptr<Quarnel::CurrencyHolder::CurrencyHolder> currencyHolder;
    std::shared_ptr<Quarnel::Leveling::LevelLoader<Room>> levelLoader;
    std::shared_ptr<ShopCore::BuyProcessorProvider> buyProcessorProvider;
};
