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
#include "Scripts/KorrinImplementation/Effects/Reincarnation/ReincarnationEffectBuilder.h"
#include "Scripts/KorrinImplementation/Effects/SpeedUpEffectBuilder.h"
#include "Scripts/PlayerCharacter.h"
#include "Scripts/ResourcesHelpers/ResourcesLocator.h"
#include "Scripts/RoomsCore/LevelInstancing.h"
#include "Scripts/RoomsCore/Room.h"
#include "Scripts/UI/RewardUiAnimator.h"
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
    engine::Engine& engine = engine::Engine::Get();
    // 1-2. sixty frames a second; one touch tracked (the interface routes a single finger)
    engine.clock.targetFrameRate = 60;

    // 3. effect builders and their factory
    effectsFactory = std::make_shared<EffectsFactory>(CreateEffectBuilders());

    // 4. the save-data store
    engine::KeyValueStore* storage = engine.Storage();
    if (!storage) {
        engine::Log::Error("MasterInjector: no key-value storage in this run");
        return;
    }
    player = std::make_shared<Quarnel::Player::Player>(*storage);

    // 5-6. progress over the catalogue
    ResourcesLocator* locator = ResourcesLocator::Instance();
    if (!locator || !locator->LevelsAsset()) {
        engine::Log::Error("MasterInjector: no resource locator with a level catalogue");
        return;
    }
    const int total = locator->LevelsAsset()->TotalCount();
    progressHolder = std::make_shared<ProgressHolder>(0, total, skipLevels);

    // 7. abilities, 8. wallet
    abilitiesController = std::make_shared<AbilitiesController>(effectsFactory.get(), locator->AbilitiesProvider());
    currencyHolder = std::make_shared<CurrencyHolder>();

    // 9. the avatar reaches the abilities through itself
    playerCharacter->SetSharedAbilitiesController(abilitiesController.get());

    // 11. load the saved document into the holders (their order is the document's order)
    player->AddHolders({progressHolder, abilitiesController, currencyHolder});

    // 12. the level loader
    levelLoader = std::make_shared<LevelLoader<Room>>(*locator->LevelsAsset(), *progressHolder,
                                                      RoomsCore::CopyLevelIntoActiveScene);

    // 14. bindings, each under its own class
    njector::Injector::Bind<CurrencyHolder>(currencyHolder);
    njector::Injector::Bind<engine::PostEffect>(darkenPP.Get());
    njector::Injector::Bind<LevelLoader<Room>>(levelLoader);
    njector::Injector::Bind<ProgressHolder>(progressHolder);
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
