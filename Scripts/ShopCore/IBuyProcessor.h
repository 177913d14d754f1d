#pragma once
// Carries out the purchase of one lot; true when it happened.
namespace ShopCore {

class ShopLot;

class IBuyProcessor {
public:
    virtual ~IBuyProcessor() = default;
    virtual bool Process(const ShopLot& itemLot) = 0;
};

}  // namespace ShopCore
