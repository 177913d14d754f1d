#pragma once
// The ability catalogue (one in the game, held by the resource locator).
#include "Scripts/Abilities/Items/Ability.h"
#include "Scripts/Abilities/Items/AbilityAsset.h"
#include "Scripts/Items/ItemsProvider.h"

namespace Abilities::Items {

class AbilitiesProvider : public ::Items::ItemsProvider<AbilityAsset, Ability> {};

}  // namespace Abilities::Items
