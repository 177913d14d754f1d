/*
 * Loads content files through a cache with one entry per path, made on the first request whether
 * or not the load works. LoadAny and LoadReferenced meet in LoadEntry, which checks the path,
 * calls Read and keeps the outcome. A JSON file is read with this store in its context, so its
 * references can come back in while the outer file is unfinished; the loading flag and
 * loadingStack let such a nested call notice a loop.
 */
#include "engine/content/AssetStore.h"

#include "engine/content/ContentReader.h"
#include "engine/content/Json.h"
#include "engine/content/TypeRegistry.h"
#include "engine/core/JsonText.h"

namespace engine {

namespace {
// Paths are written relative to content/, with '/', and never climb out of it.
std::string CheckPath(std::string_view path) {
    const std::string text(path);
    // Any ".." step is refused, even in "a/../b", which would stay inside; dots within a name, as
    // in "a..b", pass.
    const bool climbs = text == ".." || text.starts_with("../") || text.find("/../") != std::string::npos ||
                        text.ends_with("/..");
    if (text.empty() || text.front() == '/' || text.find('\\') != std::string::npos || climbs ||
        text.starts_with("./"))
        return "asset path '" + text + "' must be relative to content/, like \"saws/static-m.json\"";
    return {};
}

std::string Extension(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    const std::size_t dot = path.rfind('.');
    // A dot before the last slash belongs to a folder: "v1.2/saw" has no extension.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
    return path.substr(dot);
}

}  // namespace

AssetStore::AssetStore(const TypeRegistry& types, std::shared_ptr<const FileSource> files)
    : types(types), files(std::move(files)) {}

AssetStore::~AssetStore() = default;

AssetStore::Result AssetStore::LoadAny(std::string_view path) {
    Entry& entry = LoadEntry(std::string(path));
    // The errors pointer leads into the cache, whose entries are not removed, so it holds as long
    // as the store does.
    return {entry.loading ? nullptr : entry.asset, &entry.errors};
}

std::shared_ptr<Asset> AssetStore::LoadReferenced(std::string_view path, std::type_index type,
                                                  std::string& problem) {
    const std::string key(path);
    // Checked before LoadEntry, so a bad path in a reference makes no cache entry and is told only
    // to the caller.
    if (std::string bad = CheckPath(key); !bad.empty()) {
        problem = bad;
        return nullptr;
    }
    // This must come before LoadEntry, which would return the unfinished entry as if it were done.
    if (auto it = cache.find(key); it != cache.end() && it->second.loading) {
        std::string cycle;
        bool inCycle = false;
        // The stack may start with files that lead to the loop but are not in it: with x, a, b on
        // it and a asked for again, the text is "a -> b -> a".
        for (const std::string& p : loadingStack) {
            inCycle = inCycle || p == key;
            if (inCycle) cycle += p + " -> ";
        }
        problem = "reference cycle: " + cycle + key;
        return nullptr;
    }
    Entry& entry = LoadEntry(key);
    if (!entry.asset) {
        problem = entry.missing ? "asset '" + key + "' does not exist" : "asset '" + key + "' has errors";
        return nullptr;
    }
    const TypeInfo* expected = types.Find(type);
    // A type the registry does not know is refused like a mismatch.
    if (!expected || !expected->Cast(*entry.asset)) {
        problem = "asset '" + key + "' is a " + TypeName(typeid(*entry.asset)) + ", not a " + TypeName(type);
        return nullptr;
    }
    return entry.asset;
}

std::string AssetStore::TypeName(std::type_index type) const {
    const TypeInfo* info = types.Find(type);
    return info ? info->FullName() : std::string(type.name());
}

AssetStore::Entry& AssetStore::LoadEntry(const std::string& path) {
    // An existing entry is left as it is, so failures are answered from the cache too. The
    // reference stays valid while nested loads add entries, because map nodes do not move.
    auto [it, added] = cache.try_emplace(path);
    Entry& entry = it->second;
    if (!added) return entry;
    if (std::string bad = CheckPath(path); !bad.empty()) {
        entry.errors.push_back({path, {}, {}, bad});
        entry.missing = true;
    } else {
        // Set before Read, so that a reference back to this path is seen as a loop.
        entry.loading = true;
        loadingStack.push_back(path);
        entry.asset = Read(path, entry);
        loadingStack.pop_back();
        entry.loading = false;
    }
    // One error is enough to drop the asset, even if Read returned an object.
    if (!entry.errors.empty()) {
        entry.asset.reset();
        if (logErrors)
            for (const ContentError& e : entry.errors) Log::Error(e.ToString());
    }
    return entry;
}

std::shared_ptr<Asset> AssetStore::Read(const std::string& path, Entry& entry) {
    std::optional<std::string> bytes = files->Read(path);
    if (!bytes) {
        // Lets LoadReferenced tell a file that does not exist from one with errors.
        entry.missing = true;
        entry.errors.push_back({path, {}, {}, "no such file"});
        return nullptr;
    }
    std::shared_ptr<Asset> asset;
    const std::string extension = Extension(path);
    if (extension == ".json") {
        // Any error of the JSON library (a number out of its range too), nesting deeper than the
        // bound, and a key given twice in one object are refused, where they are.
        JsonFault fault;
        const std::optional<Json> document =
            ParseJsonText<Json>(*bytes, fault, {.ignoreComments = true, .refuseDuplicateKeys = true});
        if (!document) {
            entry.errors.push_back({path, fault.objectNames, fault.pathInObject, "not valid JSON: " + fault.message});
            return nullptr;
        }
        LoadContext context(types, this, path, entry.errors);
        asset = ReadJsonAsset(*document, path, context);
    } else if (const TypeInfo* loaderType = types.FindLoader(extension)) {
        std::string error;
        // The loader's message is used only when it returns no asset.
        asset = loaderType->Loader()(path, *bytes, error);
        if (!asset)
            entry.errors.push_back(
                {path,
                 {},
                 {},
                 (error.empty() ? "cannot be read" : error) + " (as " + loaderType->FullName() + ")"});
    } else {
        entry.errors.push_back({path, {}, {}, "no loader reads '" + extension + "' files"});
    }
    // Path() is empty until this point, so a loader must use the path it is passed.
    if (asset) asset->path = path;
    return asset;
}

}  // namespace engine
