/*
 * Finds a purchase processor by the item's class.
 */
#include "Scripts/ShopCore/BuyProcessorProvider.h"

#include <typeinfo>

#include "Scripts/Items/BaseItem.h"

namespace ShopCore {

IBuyProcessor* BuyProcessorProvider::GetProcessorFor(const Items::BaseItem& item) const {
    // For a polymorphic item, typeid on the reference gives its runtime class.
    const auto found = map.find(std::type_index(typeid(item)));
    return found != map.end() ? found->second.get() : nullptr;
}

}  // namespace ShopCore
