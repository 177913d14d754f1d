#pragma once
// One thing on sale: an item asset and its price.
#include <cstdint>

#include "Scripts/Items/BaseItemAsset.h"
#include "engine/content/Asset.h"

namespace ShopCore {

class ShopLot : public engine::Asset {
public:
    engine::AssetRef<Items::BaseItemAsset<>> item;
    int32_t price = 0;  // currency units

    const engine::AssetRef<Items::BaseItemAsset<>>& Item() const { return item; }
    int32_t Price() const { return price; }
};

}  // namespace ShopCore
