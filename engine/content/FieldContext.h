#pragma once
// What a field needs while it is read from a file, copied into a clone, or dumped.
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/content/ContentError.h"
#include "engine/content/Json.h"

namespace engine {

class Asset;
class AssetStore;
class EngineObject;
class SceneObject;
class TypeRegistry;

// Reading one file: where the reader is (object and field, for errors), the file's objects (for
// paths) and the asset store (for references to other files). Errors are collected, not thrown: a
// value with an error keeps its default and reading goes on, so one pass finds every error.
class LoadContext {
public:
    LoadContext(const TypeRegistry& types, AssetStore* assets, std::string file,
                std::vector<ContentError>& errors);

    const TypeRegistry& Types() const { return types; }
    const std::string& File() const { return file; }

    // The object whose values are being read, root name first ("Room/Saw3"); errors name it.
    void SetObject(std::string path) { objectPath = std::move(path); }
    const std::string& Object() const { return objectPath; }

    // Names the field being read while it lives; nested scopes read "item.id" and "bodies[2]".
    class FieldScope {
    public:
        FieldScope(LoadContext& context, std::string_view name);
        FieldScope(LoadContext& context, std::size_t index);
        ~FieldScope();
        FieldScope(const FieldScope&) = delete;
        FieldScope& operator=(const FieldScope&) = delete;

    private:
        LoadContext& context;
        std::size_t previousLength;
    };
    const std::string& Field() const { return fieldPath; }

    // Records an error at the current object and field.
    void Error(std::string message);
    std::size_t ErrorCount() const { return errors.size(); }

    // The file's objects for paths. With named roots (scene files) a path's first step names a
    // root; otherwise (templates) a path starts below the one root and "." is the root itself.
    void SetHierarchy(std::vector<SceneObject*> roots, bool namedRoots);
    // The object at a path written in the file (or, given `from`, below that object); none, with an
    // error, when the value is not a path or the path leads nowhere or is ambiguous. Not for null.
    SceneObject* FindObject(const Json& path, SceneObject* from = nullptr);

    // An asset by its path under content/, loaded now (or taken from the cache); none, with an
    // error, when it is missing, has errors, closes a cycle, or is not of the given type.
    std::shared_ptr<Asset> LoadAsset(const Json& path, std::type_index type);

private:
    const TypeRegistry& types;
    AssetStore* assets;
    std::string file;
    std::vector<ContentError>& errors;
    std::string objectPath;
    std::string fieldPath;
    std::vector<SceneObject*> roots;
    bool namedRoots = false;
};

// Copying values into a clone: references that lead inside the copied hierarchy are re-pointed to
// the copies, others stay.
class CopyContext {
public:
    // The copy of an object or component of the copied hierarchy, or the same pointer if it is outside.
    EngineObject* Remap(EngineObject* source) const;
    template <class T>
    T* Remap(T* source) const {
        if (!source) return nullptr;
        return static_cast<T*>(Remap(static_cast<EngineObject*>(source)));
    }

    // Source and copy of every object and component; sorted by Seal, before the first Remap.
    void Add(const EngineObject* source, EngineObject* copy) { pairs.emplace_back(source, copy); }
    void Seal();
    void Clear() { pairs.clear(); }
    void Reserve(std::size_t count) { pairs.reserve(count); }

private:
    std::vector<std::pair<const EngineObject*, EngineObject*>> pairs;
};

// Dumping values: references are written as paths from the dumped roots.
class DumpContext {
public:
    DumpContext(std::vector<const SceneObject*> roots, bool namedRoots);

    // null for none; "." for the root and "Body/Blade" below it (scene roots: "Canvas/Label");
    // {"outside": "Root/Path"} for an object outside the dumped hierarchy.
    Json PathOf(const SceneObject* object) const;

private:
    std::vector<const SceneObject*> roots;
    bool namedRoots;
};

}  // namespace engine
