/*
 * Fills the type registry for the game module: it opens the module, then lets each group of types
 * register itself in turn. Most groups are defined elsewhere; the composition root and its assets
 * are described here, as registered names paired with member pointers. The sequence of calls is
 * the order the injector later follows, so it is part of the behaviour.
 */
#include "Scripts/GameTypes.h"

#include "Scripts/Abilities/AbilityTypes.h"
#include "Scripts/Abilities/Effects/UI/ActiveEffectsView.h"
#include "Scripts/AvatarTypes.h"
#include "Scripts/MechanismTypes.h"
#include "Scripts/Missions/MissionTypes.h"
#include "Scripts/MomentTypes.h"
#include "Scripts/RewardTypes.h"
#include "Scripts/Saw/SawTypes.h"
#include "Scripts/ShopTypes.h"
#include "Scripts/UI/AdvertTypes.h"
#include "Scripts/UI/RewardUiAnimator.h"
#include "Scripts/UI/SettingsTypes.h"
#include "Scripts/CharacterMoveController.h"
#include "Frameworks/njector/InjectOperations.h"
#include "Frameworks/njector/Injector.h"
#include "Scripts/MasterInjector.h"
#include "Scripts/PipelineTypes.h"
#include "Scripts/PlayerCharacter.h"
#include "Scripts/ResourcesHelpers/ResourcesLocator.h"
#include "Scripts/RoomsCore/RoomTypes.h"
#include "Scripts/StartupTypes.h"
#include "engine/content/TypeRegistry.h"
#include "engine/render/PostEffect.h"

namespace {
// The composition root and the shared assets it reads.
void RegisterCompositionTypes(engine::TypeRegistry& types) {
    // The registered name is a separate string from the member pointer: renaming the C++ member
    // does not change it, and a changed string is not caught by the compiler.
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
    // Of these handles and settings only playerCharacter is marked Required.
    types.Component<MasterInjector>("MasterInjector")
        .Base<njector::BaseInjectorSetup>()
        .Field("skipLevels", &MasterInjector::skipLevels)
        .Field("characterController", &MasterInjector::characterController)
        .Field("playerCharacter", &MasterInjector::playerCharacter).Required()
        .Field("effectsView", &MasterInjector::effectsView)
        .Field("rewardUiAnimator", &MasterInjector::rewardUiAnimator)
        .Field("reincarnationVfx", &MasterInjector::reincarnationVfx)
        .Field("darkenPP", &MasterInjector::darkenPP);
}
}  // namespace

void RegisterGameTypes(engine::TypeRegistry& types) {
    // Opened before the first registration, with the injector's own constant, so both sides use
    // the same module name.
    types.BeginModule(njector::Injector::GameModule);
    RegisterAvatarTypes(types);
    RegisterAbilityTypes(types);
    RegisterMechanismTypes(types);
    RegisterSawTypes(types);
    RegisterRewardTypes(types);
    RegisterShopTypes(types);
    RegisterRoomTypes(types);
    RegisterPipelineTypes(types);
    RegisterMomentTypes(types);
    // The position of a call places its whole group: the composition types come after the moment
    // types and before the mission types. A call inserted higher up moves every later group back.
    RegisterCompositionTypes(types);
    RegisterMissionTypes(types);
    RegisterSettingsTypes(types);
    RegisterAdvertTypes(types);
    RegisterStartupTypes(types);
}
