#pragma once
// The ability catalogue (one in the game, held by the resource locator).
#include "Abilities/Items/Ability.h"
#include "Abilities/Items/AbilityAsset.h"
#include "Items/ItemsProvider.h"

namespace Abilities::Items {

class AbilitiesProvider : public ::Items::ItemsProvider<AbilityAsset, Ability> {};

}  // namespace Abilities::Items
