#pragma once
// What can be sold: an id and an icon, authored inside an item asset.
#include <string>

#include "engine/content/Asset.h"
#include "engine/ui/Icon.h"

namespace Items {

struct BaseItem {
    BaseItem() = default;
    BaseItem(const BaseItem&) = default;
    BaseItem& operator=(const BaseItem&) = default;
    // Polymorphic: the shop finds an item's purchase processor by its class.
    virtual ~BaseItem() = default;

    std::string id;                         // unique within one catalogue; what the save document stores
    engine::AssetRef<engine::Icon> sprite;  // shown on its shop lot
};

}  // namespace Items
