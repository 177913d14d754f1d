#pragma once
// Loads assets from content files on first use and keeps them for the whole run.
//
//   AssetRef<ShopCore::ShopData> shop = Content::Get().assets.Load<ShopCore::ShopData>("shop/merchant.json");
//   AssetRef<Template> saw = Content::Get().assets.Load<Template>("saws/static-m.json");
//
// A file ending in .json is a template (an object), a scene ({"scene": name, "buildIndex": n,
// "roots": [...]}) or a data asset ({"asset": "Type.Name", "fields": {...}}); other files are read by
// the loader registered for their extension. References to other assets inside a file are loaded
// with it; assets that refer to each other in a loop are refused. A file that fails keeps its
// errors and fails again without being read twice. Main thread only, like the objects it makes.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/content/ContentError.h"
#include "engine/content/FileSource.h"
#include "engine/core/Log.h"

namespace engine {

class TypeRegistry;

class AssetStore {
public:
    AssetStore(const TypeRegistry& types, std::shared_ptr<const FileSource> files);
    ~AssetStore();
    AssetStore(const AssetStore&) = delete;
    AssetStore& operator=(const AssetStore&) = delete;

    // The asset at a path under content/; none, with its errors logged, if the file is missing,
    // has errors or holds something other than a T.
    template <class T>
    AssetRef<T> Load(std::string_view path);

    struct Result {
        std::shared_ptr<Asset> asset;             // none when loading failed
        const std::vector<ContentError>* errors;  // this file's own errors (files it uses keep theirs)
    };
    // Whatever the file holds.
    Result LoadAny(std::string_view path);

    // For a reference from another file: the asset if it loads and is of the type, else none and
    // one line saying why, for the referring file's error (missing, broken, a cycle, another type).
    std::shared_ptr<Asset> LoadReferenced(std::string_view path, std::type_index type, std::string& problem);

    // Failed loads log their errors at error level (on by default; the checker prints them itself).
    void SetLogErrors(bool value) { logErrors = value; }

    const TypeRegistry& Types() const { return types; }
    const FileSource& Files() const { return *files; }

private:
    struct Entry {
        std::shared_ptr<Asset> asset;
        std::vector<ContentError> errors;
        bool loading = false;
        bool missing = false;
    };
    Entry& LoadEntry(const std::string& path);
    std::string TypeName(std::type_index type) const;
    std::shared_ptr<Asset> Read(const std::string& path, Entry& entry);

    const TypeRegistry& types;
    std::shared_ptr<const FileSource> files;
    std::map<std::string, Entry, std::less<>> cache;
    std::vector<std::string> loadingStack;
    bool logErrors = true;
};

template <class T>
AssetRef<T> AssetStore::Load(std::string_view path) {
    std::shared_ptr<Asset> asset = LoadAny(path).asset;
    if (!asset) return {};
    std::shared_ptr<T> typed = std::dynamic_pointer_cast<T>(asset);
    if (!typed)
        Log::Error(std::string(path) + ": the asset is a " + TypeName(typeid(*asset)) + ", not a " +
                   TypeName(typeid(T)));
    return AssetRef<T>(std::move(typed));
}

}  // namespace engine
