#pragma once
// A catalogue of item assets that finds an item by its id. The id map is built at the first lookup
// and never again: assets added to `items` afterwards are not found.
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "Scripts/Items/BaseItemAsset.h"
#include "engine/content/Asset.h"
#include "engine/core/Log.h"

namespace Items {

// T: the asset type (a BaseItemAsset<T1>); T1: the item type.
template <class T, class T1>
class ItemsProvider : public engine::Asset {
    static_assert(std::is_base_of_v<BaseItemAsset<T1>, T>, "the assets of a catalogue hold its item type");

public:
    std::vector<engine::AssetRef<T>> items;  // in the catalogue's order

    // The item with this id, or none (with a warning).
    const T1* GetElement(const std::string& id) const {
        if (!dict) BuildDict();
        if (auto found = dict->find(id); found != dict->end()) return found->second;
        engine::Log::Warning("No item with id " + id + " found");
        return nullptr;
    }

private:
    void BuildDict() const {
        dict.emplace();
        dict->reserve(items.size());
        for (const engine::AssetRef<T>& asset : items) {
            if (!asset) continue;  // an empty slot in the list holds no item
            const T1& item = asset->Item();
            // The first asset of an id wins, as a lookup in list order would find it.
            if (!dict->emplace(item.id, &item).second)
                engine::Log::Warning("Duplicate item id " + item.id + " in " +
                                     (Path().empty() ? std::string("a catalogue made in code") : Path()) +
                                     ": the first one is kept");
        }
    }

    // Not authored and not saved; none until the first lookup.
    mutable std::optional<std::unordered_map<std::string, const T1*>> dict;
};

}  // namespace Items
