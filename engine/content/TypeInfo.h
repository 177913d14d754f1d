#pragma once
// What the registry knows of one type: its names, its base, how to make one, its fields and actions.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/content/FieldContext.h"
#include "engine/content/Json.h"

namespace engine {

class Asset;
class Component;
class EngineObject;

// One field of a type: reads it from a file, copies it into a clone, dumps it. `object` points at
// the type that declared the field (the registry adjusts pointers along the base chain).
class Field {
public:
    explicit Field(std::string name) : name(std::move(name)) {}
    virtual ~Field() = default;
    Field(const Field&) = delete;
    Field& operator=(const Field&) = delete;

    const std::string& Name() const { return name; }
    // "float", "list of Saw.BaseSaw references", ... for messages and tools.
    virtual std::string KindName() const = 0;

    virtual void Load(void* object, const Json& value, LoadContext& context) const = 0;
    virtual void Copy(void* target, const void* source, CopyContext& context) const = 0;
    virtual Json Dump(const void* object, DumpContext& context) const = 0;

    // A required field must hold a value (a reference that leads somewhere, a non-empty list) in
    // every file that holds its type; the reader checks it once, so code may rely on it.
    bool IsRequired() const { return required; }
    void MarkRequired() { required = true; }
    virtual bool IsSet(const void* object) const = 0;

private:
    std::string name;
    bool required = false;
};

// The argument an action takes, if any (written in files as "Activate(false)").
enum class ArgumentKind { None, Bool, Int, Float, String };

// An operation that a scene-editor event can call on a target of the type.
struct Action {
    std::string name;
    ArgumentKind argument = ArgumentKind::None;
    // Makes the call on a target of the type, with the argument (null when it takes none) bound in.
    std::function<std::function<void(EngineObject&)>(const Json& argument)> bind;
};

// An enum's names and values.
struct EnumInfo {
    std::string fullName;
    std::vector<std::pair<std::string, long long>> values;  // in declaration order

    const std::string* NameOf(long long value) const;
    const long long* ValueOf(std::string_view name) const;
    std::vector<std::string> Names() const;
};

enum class TypeKind {
    Component,    // attached to scene objects; files name it in "components"
    DataAsset,    // a file of its own ({"asset": "Type", "fields": {...}})
    Record,       // plain values inside another type's field
    LoadedAsset,  // an asset another layer loads from its own file format (textures, meshes, ...)
    Builtin,      // the engine's own: SceneObject (its actions), Template, SceneAsset
};

class TypeInfo {
public:
    TypeInfo(std::string fullName, std::string module, TypeKind kind, std::type_index type)
        : fullName(std::move(fullName)), module(std::move(module)), kind(kind), type(type) {}
    TypeInfo(const TypeInfo&) = delete;
    TypeInfo& operator=(const TypeInfo&) = delete;

    const std::string& FullName() const { return fullName; }  // dotted: "Saw.BaseSaw"
    const std::string& Module() const { return module; }
    TypeKind Kind() const { return kind; }
    std::type_index Type() const { return type; }
    const TypeInfo* Base() const { return base; }
    int ExecutionOrder() const { return executionOrder; }
    bool IsAbstract() const { return abstract; }

    // This type or one derived from `other` through registered bases.
    bool IsA(const TypeInfo& other) const;

    // Fields: own ones in registration order; All* lists start with the base's.
    const std::vector<std::unique_ptr<Field>>& OwnFields() const { return fields; }
    std::vector<std::string> FieldNames() const;
    // A field by name, own or inherited, with the object pointer adjusted to the declaring type.
    std::pair<const Field*, void*> FindField(std::string_view name, void* object) const;
    const Field* FindField(std::string_view name) const { return FindField(name, nullptr).first; }

    // Actions, own or inherited.
    const Action* FindAction(std::string_view name) const;
    std::vector<std::string> ActionNames() const;

    // Visits every field, the base's first, with the object pointer adjusted to each declaring type.
    template <class Visit>
    void ForEachField(const void* object, Visit&& visit) const {
        if (base) base->ForEachField(toBase(const_cast<void*>(object)), visit);
        for (const auto& f : fields) visit(*f, object);
    }
    template <class Visit>
    void ForEachFieldPair(void* target, const void* source, Visit&& visit) const {
        if (base) base->ForEachFieldPair(toBase(target), toBase(const_cast<void*>(source)), visit);
        for (const auto& f : fields) visit(*f, target, source);
    }

    // Components: whether a component is of this type or a derived one; the pointer to pass to fields.
    bool IsInstance(const Component& component) const { return Cast(const_cast<Component&>(component)); }
    void* Cast(Component& component) const { return castComponent ? castComponent(&component) : nullptr; }
    // The same for a component known to be of this type or a derived one (no run-time check).
    void* CastKnown(Component& component) const { return downcastComponent(&component); }
    // A new component (not for abstract types).
    std::unique_ptr<Component> CreateComponent() const;

    // Data assets and loaded assets.
    void* Cast(Asset& asset) const { return castAsset ? castAsset(&asset) : nullptr; }
    std::shared_ptr<Asset> CreateAsset() const;
    const std::vector<std::string>& FileExtensions() const {
        return fileExtensions;
    }  // loaded assets: ".png"
    // Loaded assets: makes the asset from the file's bytes; none and a message on failure.
    const std::function<std::shared_ptr<Asset>(const std::string& path, const std::string& bytes,
                                               std::string& error)>&
    Loader() const {
        return loader;
    }

    // Data that other layers keep per type (the injector's operations, an editor's hints...).
    template <class E>
    E& Extension() {
        std::shared_ptr<void>& slot = attached[std::type_index(typeid(E))];
        if (!slot) slot = std::make_shared<E>();
        return *static_cast<E*>(slot.get());
    }
    template <class E>
    const E* FindExtension() const {
        auto it = attached.find(std::type_index(typeid(E)));
        return it == attached.end() ? nullptr : static_cast<const E*>(it->second.get());
    }

private:
    friend class TypeRegistry;
    template <class T>
    friend class TypeBuilder;

    std::string fullName;
    std::string module;
    TypeKind kind;
    std::type_index type;
    const TypeInfo* base = nullptr;
    int executionOrder = 0;
    bool abstract = false;
    std::vector<std::unique_ptr<Field>> fields;
    std::vector<Action> actions;

    void* (*castComponent)(Component*) = nullptr;
    void* (*downcastComponent)(Component*) = nullptr;
    void* (*castAsset)(Asset*) = nullptr;
    void* (*toBase)(void*) = nullptr;
    std::unique_ptr<Component> (*createComponent)() = nullptr;
    std::shared_ptr<Asset> (*createAsset)() = nullptr;
    std::function<std::shared_ptr<Asset>(const std::string&, const std::string&, std::string&)> loader;
    std::vector<std::string> fileExtensions;
    std::unordered_map<std::type_index, std::shared_ptr<void>> attached;
};

}  // namespace engine
