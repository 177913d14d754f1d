#include "Scripts/MasterInjector.h"

#include "Scripts/Abilities/Effects/EffectsFactory.h"
#include "Scripts/Abilities/Effects/UI/ActiveEffectsView.h"
#include "Scripts/CharacterMoveController.h"
#include "Frameworks/CurrencyHolder/CurrencyHolder.h"
#include "Frameworks/Leveling/LevelLoader.h"
#include "Frameworks/Leveling/ProgressHolder.h"
#include "Frameworks/Player/Player.h"
#include "Frameworks/njector/Injector.h"
#include "Scripts/KorrinImplementation/AbilitiesGameplay/AbilitiesController.h"
#include "Scripts/KorrinImplementation/BuyProcessors/AbilityBuyProcessor.h"
#include "Scripts/KorrinImplementation/Effects/Reincarnation/ReincarnationEffectBuilder.h"
#include "Scripts/KorrinImplementation/Effects/SpeedUpEffectBuilder.h"
#include "Scripts/PlayerCharacter.h"
#include "Scripts/ResourcesHelpers/ResourcesLocator.h"
#include "Scripts/RoomsCore/LevelInstancing.h"
#include "Scripts/RoomsCore/Room.h"
#include "Scripts/ShopCore/BuyProcessorProvider.h"
#include "Scripts/UI/RewardUiAnimator.h"
#include "Scripts/UI/Settings.h"
#include "engine/core/Engine.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/Log.h"
#include "engine/render/PostEffect.h"

using Abilities::Effects::EffectsFactory;
using Abilities::Effects::IEffectBuilder;
using KorrinImplementation::AbilitiesGameplay::AbilitiesController;
using Quarnel::CurrencyHolder::CurrencyHolder;
using Quarnel::Leveling::LevelLoader;
using Quarnel::Leveling::ProgressHolder;

namespace {
engine::Sprite IconOf(engine::AssetRef<engine::Icon> EffectSprites::*which) {
    ResourcesLocator* locator = ResourcesLocator::Instance();
    if (!locator) return {};
    const engine::AssetRef<engine::Icon>& icon = locator->EffectSprites().*which;
    return icon ? icon->GetSprite() : engine::Sprite{};
}
}  // namespace

MasterInjector::~MasterInjector() = default;

void MasterInjector::BuildSetup() {
    engine::Engine& engine = GetEngine();
    // Sixty frames a second.
    engine.clock.targetFrameRate = 60;
    // One finger at a time: a second finger neither steers nor presses while the first is down.
    engine.input.multiTouchEnabled = false;

    // The effect builders and the factory that builds effects by id.
    effectsFactory = std::make_shared<EffectsFactory>(CreateEffectBuilders());

    // The save-data store over the key-value storage.
    engine::KeyValueStore* storage = engine.Storage();
    if (!storage) {
        engine::Log::Error("MasterInjector: no key-value storage in this run");
        return;
    }
    player = std::make_shared<Quarnel::Player::Player>(*storage);

    // The progress over the level catalogue.
    ResourcesLocator* locator = ResourcesLocator::Instance();
    if (!locator || !locator->LevelsAsset()) {
        engine::Log::Error("MasterInjector: no resource locator with a level catalogue");
        return;
    }
    const int total = locator->LevelsAsset()->TotalCount();
    progressHolder = std::make_shared<ProgressHolder>(0, total, skipLevels);

    // The abilities controller and the wallet.
    abilitiesController = std::make_shared<AbilitiesController>(effectsFactory.get(), locator->AbilitiesProvider());
    currencyHolder = std::make_shared<CurrencyHolder>();

    // The avatar reaches the abilities through itself.
    if (PlayerCharacter* avatar = playerCharacter.Get())
        avatar->SetSharedAbilitiesController(abilitiesController.get());
    else
        ReportMissing("playerCharacter");

    // The stored steering mode is in force before the first room shows (the avatar hands it to
    // the controller it references).
    if (PlayerCharacter* avatar = playerCharacter.Get())
        avatar->SetInputType(static_cast<CharacterMoveController::InputType>(UI::Settings::GetInputType(*storage)));

    // The holders read the saved document (their order is the document's order).
    player->AddHolders({progressHolder, abilitiesController, currencyHolder});

    // The level loader, which copies rooms into the game scene.
    levelLoader = std::make_shared<LevelLoader<Room>>(*locator->LevelsAsset(), *progressHolder,
                                                      RoomsCore::CopyLevelIntoActiveScene);

    // The purchase processors by the item class they sell: abilities, paid from the wallet.
    ShopCore::BuyProcessorProvider::Map processors;
    processors.emplace(typeid(Abilities::Items::Ability),
                       std::make_shared<KorrinImplementation::BuyProcessors::AbilityBuyProcessor>(
                           *abilitiesController, *currencyHolder));
    buyProcessorProvider = std::make_shared<ShopCore::BuyProcessorProvider>(std::move(processors));

    // The shared objects, each bound under its own class.
    njector::Injector::Bind<CurrencyHolder>(currencyHolder);
    njector::Injector::Bind<engine::PostEffect>(darkenPP.Get());
    njector::Injector::Bind<LevelLoader<Room>>(levelLoader);
    njector::Injector::Bind<ProgressHolder>(progressHolder);
    njector::Injector::Bind<ShopCore::BuyProcessorProvider>(buyProcessorProvider);
    njector::Injector::Bind<PlayerCharacter>(playerCharacter.Get());
    njector::Injector::Bind<UI::RewardUiAnimator>(rewardUiAnimator.Get());
}

std::vector<std::unique_ptr<IEffectBuilder>> MasterInjector::CreateEffectBuilders() {
    std::vector<std::unique_ptr<IEffectBuilder>> builders;
    builders.push_back(std::make_unique<KorrinImplementation::Effects::SpeedUpEffectBuilder>(
        "speedUp10P", characterController.Get(), 1.21f, effectsView.Get(),
        [] { return IconOf(&EffectSprites::FastestFootIcon); }));
    builders.push_back(std::make_unique<KorrinImplementation::Effects::Reincarnation::ReincarnationEffectBuilder>(
        "reincarnation", playerCharacter.Get(), reincarnationVfx, effectsView.Get(),
        [] { return IconOf(&EffectSprites::ReincarnationIcon); }));
    return builders;
}
