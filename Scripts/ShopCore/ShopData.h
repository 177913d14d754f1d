#pragma once
// What one shop window sells, in display order.
#include <vector>

#include "Scripts/ShopCore/ShopLot.h"
#include "engine/content/Asset.h"

namespace ShopCore {

class ShopData : public engine::Asset {
public:
    std::vector<engine::AssetRef<ShopLot>> range;

    const std::vector<engine::AssetRef<ShopLot>>& Range() const { return range; }
};

}  // namespace ShopCore
