/*
 * Supplies the ability-specific steps of a purchase: checking the balance, handing over the
 * ability and taking the price.
 */
#include "Scripts/KorrinImplementation/BuyProcessors/AbilityBuyProcessor.h"

#include "Frameworks/CurrencyHolder/CurrencyHolder.h"
#include "Scripts/KorrinImplementation/AbilitiesGameplay/AbilitiesController.h"

namespace KorrinImplementation::BuyProcessors {

bool AbilityBuyProcessor::ValidateAction(const ShopCore::ShopLot& itemInfo) {
    // A balance equal to the price may be paid.
    return wallet.Currency() >= itemInfo.Price();
}

bool AbilityBuyProcessor::AddItem(const Abilities::Items::Ability& ability) {
    // Recorded as well as applied: an effect whose ability is not in the controller's list would
    // vanish at the next rebuild.
    abilitiesController.AddAbility(ability);
    abilitiesController.ApplyEffect(ability);
    return true;
}

// The price is added as a negative amount: a balance of 50 and a price of 30 leave 20.
void AbilityBuyProcessor::CompleteAction(const ShopCore::ShopLot& item) { wallet.AddCurrencyNoSave(-item.Price()); }

}  // namespace KorrinImplementation::BuyProcessors
