#pragma once
// Item assets: one item per data asset. The shop holds BaseItemAsset<> (any kind of item);
// BaseItemAsset<T> is the typed asset for items of class T.
#include <type_traits>

#include "Scripts/Items/BaseItem.h"
#include "engine/content/Asset.h"

namespace Items {

template <class T = void>
class BaseItemAsset;

// The untyped base: a shop lot can sell any kind of item through it.
template <>
class BaseItemAsset<void> : public engine::Asset {
public:
    virtual const BaseItem& GetItem() const = 0;
};

template <class T>
class BaseItemAsset : public BaseItemAsset<void> {
    static_assert(std::is_base_of_v<BaseItem, T>, "an item asset holds a BaseItem or a subclass");

public:
    T item;

    const T& Item() const { return item; }
    const BaseItem& GetItem() const override { return item; }
};

}  // namespace Items
