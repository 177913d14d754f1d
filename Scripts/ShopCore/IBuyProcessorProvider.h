#pragma once
// Finds the purchase processor for a kind of item.
namespace Items {
struct BaseItem;
}

namespace ShopCore {

class IBuyProcessor;

class IBuyProcessorProvider {
public:
    virtual ~IBuyProcessorProvider() = default;
    // None when no processor sells items of the item's class.
    virtual IBuyProcessor* GetProcessorFor(const Items::BaseItem& item) const = 0;
};

}  // namespace ShopCore
