#pragma once
// One ability per data asset.
#include "Abilities/Items/Ability.h"
#include "Items/BaseItemAsset.h"

namespace Abilities::Items {

class AbilityAsset : public ::Items::BaseItemAsset<Ability> {};

}  // namespace Abilities::Items
