#pragma once
// Purchase processors keyed by the exact class of the item they sell: a subclass of a registered
// item class is not served by its base's processor.
#include <memory>
#include <typeindex>
#include <unordered_map>

#include "Scripts/ShopCore/IBuyProcessor.h"
#include "Scripts/ShopCore/IBuyProcessorProvider.h"

namespace ShopCore {

class BuyProcessorProvider : public IBuyProcessorProvider {
public:
    using Map = std::unordered_map<std::type_index, std::shared_ptr<IBuyProcessor>>;

    explicit BuyProcessorProvider(Map map) : map(std::move(map)) {}

    IBuyProcessor* GetProcessorFor(const Items::BaseItem& item) const override;

private:
    Map map;
};

}  // namespace ShopCore
