#pragma once
// The shared data assets the rest of the game reaches without injection.
#include "Scripts/Abilities/Items/AbilitiesProvider.h"
#include "Frameworks/Leveling/Levels.h"
#include "Scripts/ResourcesHelpers/EffectSprites.h"
#include "Scripts/ResourcesHelpers/VfxAssets.h"
#include "engine/core/Component.h"

class ResourcesLocator : public engine::Component {
public:
    engine::AssetRef<Quarnel::Leveling::Levels> levels;
    engine::AssetRef<Abilities::Items::AbilitiesProvider> abilitiesProvider;
    engine::AssetRef<VfxAssets> vfxAssets;
    ::EffectSprites effectSprites;

    const Quarnel::Leveling::Levels* LevelsAsset() const { return levels.Get(); }
    Abilities::Items::AbilitiesProvider* AbilitiesProvider() const { return abilitiesProvider.Get(); }
    const VfxAssets* VFXAssets() const { return vfxAssets.Get(); }
    const ::EffectSprites& EffectSprites() const { return effectSprites; }

    // The cached locator, or the first active one of the loaded scenes (cached then). A destroyed
    // locator counts as none, so a reloaded game scene never hands out the old one.
    static ResourcesLocator* Instance();

    void OnCreated() override;

private:
    static engine::Handle<ResourcesLocator> instance;
};
