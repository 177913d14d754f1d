#pragma once
// The two effect icons, kept inside the resource locator's scene data.
#include "engine/content/Asset.h"
#include "engine/ui/Icon.h"

struct EffectSprites {
    engine::AssetRef<engine::Icon> ReincarnationIcon;
    engine::AssetRef<engine::Icon> FastestFootIcon;
};
