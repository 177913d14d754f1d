#pragma once
// One ability per data asset.
#include "Scripts/Abilities/Items/Ability.h"
#include "Scripts/Items/BaseItemAsset.h"

namespace Abilities::Items {

class AbilityAsset : public ::Items::BaseItemAsset<Ability> {};

}  // namespace Abilities::Items
