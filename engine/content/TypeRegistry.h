#pragma once
// The registry of content types: component types, data-asset types, records, enums and loaded
// asset types, each with its dotted full name, its module and one field list.
//
// Each module registers its types in one table function, in a fixed order, e.g.
//
//   void RegisterGameTypes(engine::TypeRegistry& types) {
//       types.BeginModule("game");
//       types.Enum<Door::State>("Door.State", {{"Open", Door::State::Open}, {"Closed",
//       Door::State::Closed}}); types.Component<Saw::ASaw>("Saw.ASaw");                       // abstract:
//       listed, never made types.Component<Saw::BaseSaw>("Saw.BaseSaw").Base<Saw::ASaw>()
//           .Field("dirt", &Saw::BaseSaw::dirt);
//       types.Component<Door>("Door")
//           .Field("defaultState", &Door::defaultState)
//           .Action("OpenDoor", &Door::OpenDoor);
//       types.Record<Items::BaseItem>("Items.BaseItem").Field("id", &Items::BaseItem::id);
//       types.DataAsset<ShopCore::ShopData>("ShopCore.ShopData").Field("range", &ShopCore::ShopData::range);
//   }
//
// A type's base must be registered before it, and so must the enums and records its fields use.
// Components take their creation order from the class's `ExecutionOrder` constant. A derived type
// has its base's fields and actions, and "components of type A" (IsInstance) include derived ones.
// Registration happens once at start-up, before any file is read; the registry is read-only after.
#include <cassert>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/content/Codecs.h"
#include "engine/content/TypeInfo.h"
#include "engine/core/Component.h"

namespace engine {

class TypeRegistry;

// Declares the fields, actions and base of one type; returned by the registry's type functions.
template <class T>
class TypeBuilder {
public:
    TypeBuilder(TypeRegistry& registry, TypeInfo& info) : registry(registry), info(info) {}

    // The registered base type: its fields and actions belong to this type too.
    template <class B>
    TypeBuilder& Base();

    // A field read from files, copied into clones and dumped. `member` may belong to a base class.
    template <class C, class M>
    TypeBuilder& Field(std::string name, M C::*member);
    // The same for a value kept behind a getter and a setter (plain values, not references).
    template <class C, class R, class A>
    TypeBuilder& Field(std::string name, R (C::*getter)() const, void (C::*setter)(A));
    // The field added last must be set in every file (see Field::IsRequired).
    TypeBuilder& Required() {
        assert(!info.fields.empty() && "Required() follows the Field() it marks");
        info.fields.back()->MarkRequired();
        return *this;
    }

    // An operation that scene-editor events may call: no argument, or one bool, integer, float or string.
    template <class C, class R, class... A>
    TypeBuilder& Action(std::string name, R (C::*function)(A...));
    template <class C, class R, class... A>
    TypeBuilder& Action(std::string name, R (C::*function)(A...) const);

    TypeInfo& Info() { return info; }

private:
    template <class C, class F, class... A>
    TypeBuilder& AddAction(std::string name, F function);

    TypeRegistry& registry;
    TypeInfo& info;
};

class TypeRegistry {
public:
    // Registers the engine's built-ins in module "engine": "SceneObject" (action Activate(bool)),
    // "Template" and "SceneAsset".
    TypeRegistry();
    ~TypeRegistry();
    TypeRegistry(const TypeRegistry&) = delete;
    TypeRegistry& operator=(const TypeRegistry&) = delete;

    // Types registered from here on belong to this module ("engine" to begin with); modules are
    // listed in the order first begun, and beginning one again goes on with it.
    void BeginModule(std::string name);

    // Differs between any two registries of a run (an address may be reused after one is gone).
    uint64_t Serial() const { return serial; }

    template <class T>
    TypeBuilder<T> Component(std::string fullName);
    template <class T>
    TypeBuilder<T> DataAsset(std::string fullName);
    template <class T>
    TypeBuilder<T> Record(std::string fullName);
    // An asset type another layer loads from its own files (textures, icons, meshes, materials):
    // `load` makes it from the file's bytes, or returns none and says why in `error`.
    template <class T>
    TypeBuilder<T> LoadedAsset(std::string fullName, std::vector<std::string> extensions,
                               std::function<std::shared_ptr<T>(const std::string& path,
                                                                const std::string& bytes, std::string& error)>
                                   load);
    template <class E>
    void Enum(std::string fullName, std::initializer_list<std::pair<const char*, E>> values);

    const TypeInfo* Find(std::string_view fullName) const;
    const TypeInfo* Find(std::type_index type) const;
    template <class T>
    const TypeInfo* Find() const {
        return Find(std::type_index(typeid(T)));
    }
    // The registered type of a component's own class, or none.
    const TypeInfo* TypeOf(const ::engine::Component& component) const { return Find(typeid(component)); }
    const EnumInfo* FindEnum(std::type_index type) const;
    // The loaded-asset type that reads files with this extension (".png"), or none.
    const TypeInfo* FindLoader(std::string_view extension) const;
    const TypeInfo& ObjectType() const { return *objectType; }

    // Every type in registration order (the built-ins first); the modules in the order begun.
    const std::vector<const TypeInfo*>& Types() const { return order; }
    const std::vector<std::string>& Modules() const { return modules; }
    std::vector<const TypeInfo*> TypesOf(std::string_view module) const;
    std::vector<std::string> NamesOf(TypeKind kind) const;

private:
    template <class T>
    friend class TypeBuilder;

    TypeInfo& Add(std::string fullName, TypeKind kind, std::type_index type);

    std::vector<std::unique_ptr<TypeInfo>> owned;
    std::vector<const TypeInfo*> order;
    std::unordered_map<std::string, TypeInfo*> byName;
    std::unordered_map<std::type_index, TypeInfo*> byType;
    std::unordered_map<std::type_index, std::unique_ptr<EnumInfo>> enums;
    std::vector<std::string> modules;
    std::size_t currentModule = 0;
    const TypeInfo* objectType = nullptr;
    uint64_t serial;
};

// ---- implementation of the templates ----

namespace registry_detail {
template <class A>
constexpr ArgumentKind KindOf() {
    using D = std::decay_t<A>;
    if constexpr (std::is_same_v<D, bool>)
        return ArgumentKind::Bool;
    else if constexpr (std::is_integral_v<D>)
        return ArgumentKind::Int;
    else if constexpr (std::is_floating_point_v<D>)
        return ArgumentKind::Float;
    else {
        static_assert(std::is_same_v<D, std::string>,
                      "an action takes a bool, an integer, a float or a string");
        return ArgumentKind::String;
    }
}
}  // namespace registry_detail

template <class T>
template <class B>
TypeBuilder<T>& TypeBuilder<T>::Base() {
    static_assert(std::is_base_of_v<B, T> && !std::is_same_v<B, T>,
                  "Base<B>: B must be a base class of the type");
    const TypeInfo* base = registry.Find(std::type_index(typeid(B)));
    assert(base && "register the base type before the types derived from it");
    assert(base->Kind() == info.Kind() && "a base is a type of the same kind");
    assert(info.fields.empty() && "declare the base before the fields");
    info.base = base;
    info.toBase = [](void* object) -> void* { return static_cast<B*>(static_cast<T*>(object)); };
    return *this;
}

template <class T>
template <class C, class M>
TypeBuilder<T>& TypeBuilder<T>::Field(std::string name, M C::*member) {
    assert(!info.FindField(name) && "a field name is used once per type, bases included");
    // Owned as a Field from the start: a unique_ptr per member type would be instantiated per field.
    info.fields.push_back(std::unique_ptr<::engine::Field>(new MemberField<T, C, M>(std::move(name), member, registry)));
    return *this;
}

template <class T>
template <class C, class R, class A>
TypeBuilder<T>& TypeBuilder<T>::Field(std::string name, R (C::*getter)() const, void (C::*setter)(A)) {
    assert(!info.FindField(name) && "a field name is used once per type, bases included");
    using V = std::decay_t<R>;
    static_assert(std::is_same_v<V, std::decay_t<A>>, "the getter and the setter carry the same value");
    info.fields.push_back(std::unique_ptr<::engine::Field>(
        new AccessorField<T, C, V, R (C::*)() const, void (C::*)(A)>(std::move(name), getter, setter, registry)));
    return *this;
}

template <class T>
template <class C, class R, class... A>
TypeBuilder<T>& TypeBuilder<T>::Action(std::string name, R (C::*function)(A...)) {
    return AddAction<C, R (C::*)(A...), A...>(std::move(name), function);
}

template <class T>
template <class C, class R, class... A>
TypeBuilder<T>& TypeBuilder<T>::Action(std::string name, R (C::*function)(A...) const) {
    return AddAction<C, R (C::*)(A...) const, A...>(std::move(name), function);
}

template <class T>
template <class C, class F, class... A>
TypeBuilder<T>& TypeBuilder<T>::AddAction(std::string name, F function) {
    static_assert(std::is_base_of_v<C, T>, "the action belongs to the type or one of its bases");
    static_assert(sizeof...(A) <= 1, "an action takes at most one argument");
    static_assert(std::is_base_of_v<EngineObject, T>, "actions belong to components or scene objects");
    assert(!info.FindAction(name) && "an action name is used once per type, bases included");
    ::engine::Action action;
    action.name = std::move(name);
    if constexpr (sizeof...(A) == 0) {
        action.bind = [function](const Json&) -> std::function<void(EngineObject&)> {
            return [function](EngineObject& target) { (static_cast<T&>(target).*function)(); };
        };
    } else {
        using Arg = std::decay_t<std::tuple_element_t<0, std::tuple<A...>>>;
        action.argument = registry_detail::KindOf<Arg>();
        action.bind = [function](const Json& argument) -> std::function<void(EngineObject&)> {
            Arg value = argument.get<Arg>();
            return [function, value](EngineObject& target) { (static_cast<T&>(target).*function)(value); };
        };
    }
    info.actions.push_back(std::move(action));
    return *this;
}

template <class T>
TypeBuilder<T> TypeRegistry::Component(std::string fullName) {
    static_assert(std::is_base_of_v<::engine::Component, T>,
                  "a component type derives from engine::Component");
    static_assert(std::is_abstract_v<T> || std::is_default_constructible_v<T>,
                  "a component type can be made without arguments");
    TypeInfo& info = Add(std::move(fullName), TypeKind::Component, typeid(T));
    info.executionOrder = T::ExecutionOrder;
    info.abstract = std::is_abstract_v<T>;
    info.castComponent = [](::engine::Component* c) -> void* { return dynamic_cast<T*>(c); };
    info.downcastComponent = [](::engine::Component* c) -> void* { return static_cast<T*>(c); };
    if constexpr (!std::is_abstract_v<T>)
        info.createComponent = []() -> std::unique_ptr<::engine::Component> {
            return std::unique_ptr<::engine::Component>(new T());
        };
    return TypeBuilder<T>(*this, info);
}

template <class T>
TypeBuilder<T> TypeRegistry::DataAsset(std::string fullName) {
    static_assert(std::is_base_of_v<Asset, T>, "a data-asset type derives from engine::Asset");
    static_assert(std::is_abstract_v<T> || std::is_default_constructible_v<T>,
                  "a data-asset type can be made without arguments");
    TypeInfo& info = Add(std::move(fullName), TypeKind::DataAsset, typeid(T));
    info.abstract = std::is_abstract_v<T>;
    info.castAsset = [](Asset* a) -> void* { return dynamic_cast<T*>(a); };
    if constexpr (!std::is_abstract_v<T>)
        info.createAsset = []() -> std::shared_ptr<Asset> { return std::make_shared<T>(); };
    return TypeBuilder<T>(*this, info);
}

template <class T>
TypeBuilder<T> TypeRegistry::Record(std::string fullName) {
    static_assert(std::is_class_v<T> && std::is_default_constructible_v<T>, "a record is a plain struct");
    TypeInfo& info = Add(std::move(fullName), TypeKind::Record, typeid(T));
    return TypeBuilder<T>(*this, info);
}

template <class T>
TypeBuilder<T> TypeRegistry::LoadedAsset(
    std::string fullName, std::vector<std::string> extensions,
    std::function<std::shared_ptr<T>(const std::string& path, const std::string& bytes, std::string& error)>
        load) {
    static_assert(std::is_base_of_v<Asset, T>, "a loaded asset type derives from engine::Asset");
    for ([[maybe_unused]] const std::string& e : extensions)
        assert(!FindLoader(e) && e != ".json" && "one loader per file extension");
    TypeInfo& info = Add(std::move(fullName), TypeKind::LoadedAsset, typeid(T));
    info.castAsset = [](Asset* a) -> void* { return dynamic_cast<T*>(a); };
    info.fileExtensions = std::move(extensions);
    info.loader = [load = std::move(load)](const std::string& path, const std::string& bytes,
                                           std::string& error) -> std::shared_ptr<Asset> {
        return load(path, bytes, error);
    };
    return TypeBuilder<T>(*this, info);
}

template <class E>
void TypeRegistry::Enum(std::string fullName, std::initializer_list<std::pair<const char*, E>> values) {
    static_assert(std::is_enum_v<E>, "Enum<E>: E is an enum");
    assert(!enums.count(typeid(E)) && "an enum is registered once");
    auto info = std::make_unique<EnumInfo>();
    info->fullName = std::move(fullName);
    for (const auto& [name, value] : values) info->values.emplace_back(name, static_cast<long long>(value));
    enums.emplace(typeid(E), std::move(info));
}

}  // namespace engine
