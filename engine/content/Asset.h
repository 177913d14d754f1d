#pragma once
// Assets: things loaded from files under content/ and shared by everything that refers to them.
//
// Every asset type derives from Asset: templates, scene files, data assets (types registered with
// TypeRegistry::DataAsset) and the assets that other layers load themselves (textures, meshes, ...,
// registered with TypeRegistry::LoadedAsset). The asset store keeps each one for the whole run.
#include <memory>
#include <string>

namespace engine {

class Asset {
public:
    Asset() = default;
    virtual ~Asset() = default;
    Asset(const Asset&) = delete;
    Asset& operator=(const Asset&) = delete;

    // The path under content/ it was loaded from ("shop/merchant.json"); empty if made in code.
    const std::string& Path() const { return path; }

private:
    friend class AssetStore;
    std::string path;
};

// A field's reference to an asset: written in files as its path under content/, null for none.
template <class T>
class AssetRef {
public:
    AssetRef() = default;
    AssetRef(std::nullptr_t) {}
    explicit AssetRef(std::shared_ptr<T> asset) : asset(std::move(asset)) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    AssetRef(const AssetRef<U>& other) : asset(other.Shared()) {}

    T* Get() const { return asset.get(); }
    T* operator->() const { return asset.get(); }
    T& operator*() const { return *asset; }
    explicit operator bool() const { return asset != nullptr; }
    bool operator==(const AssetRef& other) const { return asset == other.asset; }
    const std::shared_ptr<T>& Shared() const { return asset; }
    void Reset() { asset.reset(); }

private:
    std::shared_ptr<T> asset;
};

}  // namespace engine
