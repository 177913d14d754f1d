#pragma once
// The fixed purchase of an item of class T: validate, grant, settle. A step runs only when the
// one before it agreed.
#include "Scripts/Items/BaseItemAsset.h"
#include "Scripts/ShopCore/IBuyProcessor.h"
#include "Scripts/ShopCore/ShopLot.h"
#include "engine/core/Log.h"

namespace ShopCore {

template <class T>
class BuyProcessor : public IBuyProcessor {
public:
    bool Process(const ShopLot& item) final {
        const auto* asset = dynamic_cast<const Items::BaseItemAsset<T>*>(item.Item().Get());
        if (!asset) {
            engine::Log::Error("Processor <-> Item type mismatch!!!");
            return false;
        }
        if (ValidateAction(item) && AddItem(asset->Item())) {
            CompleteAction(item);
            return true;
        }
        return false;
    }

protected:
    virtual bool ValidateAction(const ShopLot& itemInfo) = 0;
    virtual bool AddItem(const T& item) = 0;
    virtual void CompleteAction(const ShopLot& item) = 0;
};

}  // namespace ShopCore
