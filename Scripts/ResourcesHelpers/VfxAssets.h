#pragma once
// The templates of the self-destroying effects played where saws and bosses die and hearts are taken.
#include "engine/content/Asset.h"
#include "engine/content/Template.h"

class VfxAssets : public engine::Asset {
public:
    engine::AssetRef<engine::Template> sawDeath;
    engine::AssetRef<engine::Template> bossDeath;
    engine::AssetRef<engine::Template> bossHeartCollect;
};
