#include "GameTypes.h"

#include "Abilities/AbilityTypes.h"
#include "Abilities/Effects/UI/ActiveEffectsView.h"
#include "AvatarTypes.h"
#include "MechanismTypes.h"
#include "RewardTypes.h"
#include "Saw/SawTypes.h"
#include "UI/RewardUiAnimator.h"
#include "CharacterMoveController.h"
#include "Frameworks/njector/InjectOperations.h"
#include "Frameworks/njector/Injector.h"
#include "MasterInjector.h"
#include "PipelineTypes.h"
#include "PlayerCharacter.h"
#include "ResourcesHelpers/ResourcesLocator.h"
#include "RoomsCore/RoomTypes.h"
#include "engine/content/TypeRegistry.h"
#include "engine/render/PostEffect.h"

namespace {
// The composition root and the shared assets it reads.
void RegisterCompositionTypes(engine::TypeRegistry& types) {
    types.DataAsset<VfxAssets>("VfxAssets")
        .Field("sawDeath", &VfxAssets::sawDeath)
        .Field("bossDeath", &VfxAssets::bossDeath)
        .Field("bossHeartCollect", &VfxAssets::bossHeartCollect);
    types.Record<EffectSprites>("EffectSprites")
        .Field("ReincarnationIcon", &EffectSprites::ReincarnationIcon)
        .Field("FastestFootIcon", &EffectSprites::FastestFootIcon);
    types.Component<ResourcesLocator>("ResourcesLocator")
        .Field("levels", &ResourcesLocator::levels)
        .Field("abilitiesProvider", &ResourcesLocator::abilitiesProvider)
        .Field("vfxAssets", &ResourcesLocator::vfxAssets)
        .Field("effectSprites", &ResourcesLocator::effectSprites);
    types.Component<MasterInjector>("MasterInjector")
        .Base<njector::BaseInjectorSetup>()
        .Field("skipLevels", &MasterInjector::skipLevels)
        .Field("characterController", &MasterInjector::characterController)
        .Field("playerCharacter", &MasterInjector::playerCharacter)
        .Field("effectsView", &MasterInjector::effectsView)
        .Field("rewardUiAnimator", &MasterInjector::rewardUiAnimator)
        .Field("reincarnationVfx", &MasterInjector::reincarnationVfx)
        .Field("darkenPP", &MasterInjector::darkenPP);
}
}  // namespace

void RegisterGameTypes(engine::TypeRegistry& types) {
    types.BeginModule(njector::Injector::GameModule);
    RegisterAvatarTypes(types);
    RegisterAbilityTypes(types);
    RegisterMechanismTypes(types);
    RegisterSawTypes(types);
    RegisterRewardTypes(types);
    RegisterRoomTypes(types);
    RegisterPipelineTypes(types);
    RegisterCompositionTypes(types);
}
