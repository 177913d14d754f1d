#pragma once
// Sells abilities: the wallet must hold the price; the ability is owned and its effect applied at
// once; the price leaves the wallet without a save (the next save of the document writes both).
#include "Scripts/Abilities/Items/Ability.h"
#include "Scripts/ShopCore/BuyProcessor.h"

namespace KorrinImplementation::AbilitiesGameplay {
class AbilitiesController;
}
namespace Quarnel::CurrencyHolder {
class CurrencyHolder;
}

namespace KorrinImplementation::BuyProcessors {

class AbilityBuyProcessor : public ShopCore::BuyProcessor<Abilities::Items::Ability> {
public:
    // Both belong to the composition root and outlive the processor.
    AbilityBuyProcessor(AbilitiesGameplay::AbilitiesController& abilitiesController,
                        Quarnel::CurrencyHolder::CurrencyHolder& currencyHolder)
        : abilitiesController(abilitiesController), wallet(currencyHolder) {}

protected:
    bool ValidateAction(const ShopCore::ShopLot& itemInfo) override;
    bool AddItem(const Abilities::Items::Ability& ability) override;
    void CompleteAction(const ShopCore::ShopLot& item) override;

private:
    AbilitiesGameplay::AbilitiesController& abilitiesController;
    Quarnel::CurrencyHolder::CurrencyHolder& wallet;
};

}  // namespace KorrinImplementation::BuyProcessors
