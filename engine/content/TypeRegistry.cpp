/*
 * Stores the registered types and answers lookups on them by name, C++ type, file extension,
 * module or kind. Add creates each TypeInfo and enters it in the ordered list and both maps, and
 * the builders then fill it in through the reference returned. Lookups for fields and actions
 * follow the base pointers from a derived type upwards, while the name lists put the base's
 * entries first.
 */
#include "engine/content/TypeRegistry.h"

#include <atomic>

#include <algorithm>

#include "engine/content/Template.h"
#include "engine/core/SceneObject.h"

namespace engine {

// ---- EnumInfo ----

const std::string* EnumInfo::NameOf(long long value) const {
    // Where two names share a value, the first declared is returned, while ValueOf still accepts
    // both.
    for (const auto& [name, v] : values)
        if (v == value) return &name;
    return nullptr;
}

// Returns a pointer so that a value of 0 can be told from an unknown name; it points into
// `values`.
const long long* EnumInfo::ValueOf(std::string_view name) const {
    for (const auto& [n, v] : values)
        if (n == name) return &v;
    return nullptr;
}

std::vector<std::string> EnumInfo::Names() const {
    std::vector<std::string> names;
    for (const auto& [n, v] : values) names.push_back(n);
    return names;
}

// ---- TypeInfo ----

bool TypeInfo::IsA(const TypeInfo& other) const {
    // Types are compared by address, so both must come from the same registry.
    for (const TypeInfo* t = this; t; t = t->base)
        if (t == &other) return true;
    return false;
}

std::vector<std::string> TypeInfo::FieldNames() const {
    std::vector<std::string> names = base ? base->FieldNames() : std::vector<std::string>{};
    for (const auto& f : fields) names.push_back(f->Name());
    return names;
}

std::pair<const Field*, void*> TypeInfo::FindField(std::string_view name, void* object) const {
    for (const auto& f : fields)
        if (f->Name() == name) return {f.get(), object};
    // The object pointer is adjusted at each step up, because a base part may lie at another
    // address than the whole object. A lookup by name alone passes null, so test the returned
    // field, not the pointer, to see if one was found.
    if (!base) return {nullptr, nullptr};
    return base->FindField(name, object ? toBase(object) : nullptr);
}

const Action* TypeInfo::FindAction(std::string_view name) const {
    for (const TypeInfo* t = this; t; t = t->base)
        for (const Action& a : t->actions)
            if (a.name == name) return &a;
    return nullptr;
}

std::vector<std::string> TypeInfo::ActionNames() const {
    std::vector<std::string> names = base ? base->ActionNames() : std::vector<std::string>{};
    for (const Action& a : actions) names.push_back(a.name);
    return names;
}

std::unique_ptr<Component> TypeInfo::CreateComponent() const {
    // The maker is set only for concrete component types; it stays null for abstract ones and
    // other kinds.
    assert(createComponent && "only concrete component types are made");
    return createComponent();
}

std::shared_ptr<Asset> TypeInfo::CreateAsset() const {
    assert(createAsset && "only concrete data-asset types are made");
    return createAsset();
}

// ---- TypeRegistry ----

namespace {
// Atomic, so registries created on different threads still get different serials; the first is 1.
std::atomic<uint64_t> lastSerial{0};
}

TypeRegistry::TypeRegistry() : serial(++lastSerial) {
    // Must come before the first Add, which reads the current module's name.
    BeginModule("engine");
    objectType = &Add("SceneObject", TypeKind::Builtin, typeid(SceneObject));
    TypeBuilder<SceneObject>(*this, *byType.at(typeid(SceneObject)))
        .Action("Activate", &SceneObject::Activate);
    TypeInfo& templ = Add("Template", TypeKind::Builtin, typeid(Template));
    templ.castAsset = [](Asset* a) -> void* { return dynamic_cast<Template*>(a); };
    TypeInfo& scene = Add("SceneAsset", TypeKind::Builtin, typeid(SceneAsset));
    scene.castAsset = [](Asset* a) -> void* { return dynamic_cast<SceneAsset*>(a); };
}

TypeRegistry::~TypeRegistry() = default;

void TypeRegistry::BeginModule(std::string name) {
    auto it = std::find(modules.begin(), modules.end(), name);
    // Inserting may move the vector's storage, so the iterator is renewed from insert. The module
    // is then kept as an index, which later growth does not invalidate.
    if (it == modules.end()) it = modules.insert(modules.end(), std::move(name));
    currentModule = static_cast<std::size_t>(it - modules.begin());
}

TypeInfo& TypeRegistry::Add(std::string fullName, TypeKind kind, std::type_index type) {
    assert(!fullName.empty() && !byName.count(fullName) && "a type's full name is registered once");
    assert(!byType.count(type) && "a type is registered once");
    // Each type is allocated on its own, so its address holds when `owned` grows; the maps, base
    // pointers and builders depend on that.
    owned.push_back(std::make_unique<TypeInfo>(std::move(fullName), modules[currentModule], kind, type));
    TypeInfo& info = *owned.back();
    order.push_back(&info);
    byName.emplace(info.FullName(), &info);
    byType.emplace(type, &info);
    return info;
}

const TypeInfo* TypeRegistry::Find(std::string_view fullName) const {
    auto it = byName.find(std::string(fullName));
    return it == byName.end() ? nullptr : it->second;
}

const TypeInfo* TypeRegistry::Find(std::type_index type) const {
    // Matches the exact class only: an unregistered class derived from a registered one is not
    // found.
    auto it = byType.find(type);
    return it == byType.end() ? nullptr : it->second;
}

const EnumInfo* TypeRegistry::FindEnum(std::type_index type) const {
    auto it = enums.find(type);
    return it == enums.end() ? nullptr : it->second.get();
}

// The comparison is exact, dot and letter case included: ".PNG" does not find a loader registered
// for ".png".
const TypeInfo* TypeRegistry::FindLoader(std::string_view extension) const {
    for (const TypeInfo* t : order)
        for (const std::string& e : t->FileExtensions())
            if (e == extension) return t;
    return nullptr;
}

std::vector<const TypeInfo*> TypeRegistry::TypesOf(std::string_view module) const {
    std::vector<const TypeInfo*> list;
    for (const TypeInfo* t : order)
        if (t->Module() == module) list.push_back(t);
    return list;
}

std::vector<std::string> TypeRegistry::NamesOf(TypeKind kind) const {
    std::vector<std::string> names;
    for (const TypeInfo* t : order)
        if (t->Kind() == kind) names.push_back(t->FullName());
    return names;
}

}  // namespace engine
