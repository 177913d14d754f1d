/*
 * Binds objects by type and hands them to components through their registered inject operations. A
 * scene pass first runs the setups, which fill dependencyMap, then visits the components of each
 * cached type. The pass for a single object runs no setups and relies on bindings made earlier.
 * Both end in InjectToCmp, which looks up an object for each parameter and invokes the operation.
 * The bindings, the module list and the type cache are static state under one mutex, which is not
 * held while an operation runs.
 */
#include "Frameworks/njector/Injector.h"

#include <algorithm>
#include <exception>

#include "Frameworks/njector/BaseInjectorSetup.h"
#include "engine/content/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/ThreadPool.h"

namespace njector {

// Recursive because CachedTypes, GetComponentTypesWithMethodName and InjectToCmp call BuildCache,
// which locks again, while they already hold it.
std::recursive_mutex Injector::mutex;
std::unordered_map<std::type_index, Injector::Binding> Injector::dependencyMap;
std::vector<std::string> Injector::assemblies{PackagesModule, GameModule};
std::vector<const engine::TypeInfo*> Injector::cachedTypes;
std::unordered_map<const engine::TypeInfo*, std::vector<const InjectOperation*>> Injector::injMethods;
uint64_t Injector::cacheRegistry = 0;

namespace {
// The type's operations named "Inject": its own, then those inherited from its bases.
std::vector<const InjectOperation*> OperationsOf(const engine::TypeInfo& type) {
    std::vector<const InjectOperation*> found;
    // The collected pointers refer to elements of each type's declared vector, so adding an
    // operation to a type after it was cached could leave them dangling.
    for (const engine::TypeInfo* t = &type; t; t = t->Base())
        if (const auto* ops = t->FindExtension<InjectOperations>())
            for (const InjectOperation& op : ops->declared) found.push_back(&op);
    return found;
}
}  // namespace

void Injector::Store(std::type_index type, void* object, std::shared_ptr<void> keepAlive) {
    std::lock_guard lock(mutex);
    // Replacing a binding also drops its keepAlive. For a raw pointer keepAlive is null, so
    // whoever binds the object must keep it alive as long as it can be looked up.
    dependencyMap[type] = Binding{object, std::move(keepAlive)};
}

void Injector::AddAssemblies(const std::vector<std::string>& names) {
    std::lock_guard lock(mutex);
    if (!cachedTypes.empty()) return;  // the cache is built once; later modules have no effect
    assemblies.insert(assemblies.end(), names.begin(), names.end());
}

bool Injector::IsBound(std::type_index type) {
    std::lock_guard lock(mutex);
    return dependencyMap.count(type) > 0;
}

const std::vector<const engine::TypeInfo*>& Injector::CachedTypes() {
    std::lock_guard lock(mutex);
    BuildCache();
    return cachedTypes;
}

void Injector::ResetForTests() {
    std::lock_guard lock(mutex);
    dependencyMap.clear();
    assemblies = {PackagesModule, GameModule};
    cachedTypes.clear();
    injMethods.clear();
    cacheRegistry = 0;
}

void Injector::BuildCache() {
    std::lock_guard lock(mutex);
    const engine::TypeRegistry& registry = engine::Content::Get().types;
    // The cache points into one registry; a run that makes its content afresh (a test, a tool)
    // must not read the types of the one before.
    if (cacheRegistry != registry.Serial()) {
        cachedTypes.clear();
        injMethods.clear();
        cacheRegistry = registry.Serial();
    }
    // An empty cache counts as not built, so a registry without eligible types is scanned again at
    // every call.
    if (cachedTypes.empty()) {
        // The registry's module order decides the order of cachedTypes, and so of injection;
        // assemblies only filters. If the registry lists game before packages, game types come
        // first.
        for (const std::string& module : registry.Modules()) {
            if (std::find(assemblies.begin(), assemblies.end(), module) == assemblies.end()) continue;
            for (const engine::TypeInfo* type : registry.TypesOf(module))
                if (!OperationsOf(*type).empty()) cachedTypes.push_back(type);
        }
    }
    if (injMethods.empty())
        for (const engine::TypeInfo* type : cachedTypes) injMethods[type] = OperationsOf(*type);
}

std::vector<const engine::TypeInfo*> Injector::GetComponentTypesWithMethodName(const std::string& name) {
    // Returned by value so that InjectAll can walk the types without holding the mutex while
    // operations run.
    std::vector<const engine::TypeInfo*> types;
    if (name != InjectorMethodName) return types;  // the registry keeps no other named operations
    std::lock_guard lock(mutex);
    BuildCache();
    for (const engine::TypeInfo* type : cachedTypes)
        if (type->Kind() == engine::TypeKind::Component) types.push_back(type);
    return types;
}

void Injector::InjectAll(const engine::Scene& scene) {
    engine::Log::Info("[njector] Starting injection for " + scene.Name());
    InjectAll(scene.RootObjects());
}

void Injector::InjectAll(const std::vector<engine::SceneObject*>& roots) {
    // 1. setups on active objects, in hierarchy order
    std::vector<engine::Handle<engine::Component>> setups;
    // Handles are collected before any setup runs, because a setup may destroy another one; the
    // null test in the next step skips those that are gone.
    for (engine::SceneObject* root : roots)
        for (BaseInjectorSetup* setup : root->FindAllBelow<BaseInjectorSetup>(false))
            setups.emplace_back(setup);
    // 2. all bindings are made before the first injection
    for (const auto& handle : setups)
        if (auto* setup = static_cast<BaseInjectorSetup*>(handle.Get())) setup->Setup();
    // 3. every component of each cached type (derived ones included), inactive objects included
    for (const engine::TypeInfo* type : GetComponentTypesWithMethodName(InjectorMethodName)) {
        // Gathered in full before injecting, since an operation may change the hierarchy being
        // walked. A component is a target of every cached type it is an instance of. Say Base and
        // Derived each declare one operation: a Derived component gets two calls in the pass for
        // Derived and one more in the pass for Base. Operations must therefore tolerate being
        // called again with the same arguments.
        std::vector<engine::Handle<engine::Component>> targets;
        for (engine::SceneObject* root : roots)
            root->VisitDepthFirst(true, [&](const engine::SceneObject& o) {
                for (const auto& c : o.Components())
                    if (type->IsInstance(*c)) targets.emplace_back(c.get());
                return true;
            });
        for (const auto& handle : targets)
            if (engine::Component* c = handle.Get()) InjectToCmp(*type, *c);
    }
}

void Injector::InjectToSceneObject(engine::SceneObject& object, bool async) {
    const engine::TypeRegistry& registry = engine::Content::Get().types;
    std::vector<engine::Handle<engine::Component>> components;
    // Copied to handles first, because an operation may add or remove components of this very
    // object during the loop.
    for (const auto& c : object.Components()) components.emplace_back(c.get());
    for (const auto& handle : components) {
        engine::Component* c = handle.Get();
        if (!c) continue;
        // One type is looked up per component, so its operations run once here, unlike in the
        // scene pass, where base types repeat theirs.
        const engine::TypeInfo* type = registry.TypeOf(*c);
        if (!type) continue;  // not a content type: it has no injection operation either
        if (async)
            InjectToCmpAsync(*type, *c);
        else
            InjectToCmp(*type, *c);
    }
}

void Injector::InjectToCmp(const engine::TypeInfo& type, engine::Component& x) {
    // The list is copied under the lock and used after its release, so a slow operation, or one
    // that binds or injects in turn, does not hold up other threads.
    std::vector<const InjectOperation*> operations;
    {
        std::lock_guard lock(mutex);
        BuildCache();
        auto it = injMethods.find(&type);
        // Silent for a type without operations and for one whose module is not in assemblies.
        if (it == injMethods.end()) return;
        operations = it->second;
    }
    for (const InjectOperation* op : operations) {
        std::vector<void*> args;
        args.reserve(op->parameters.size());
        // A missing binding does not stop the call: with two parameters and only the first bound,
        // one error is logged and the operation receives the object and null. Operations must
        // accept null.
        for (std::size_t i = 0; i < op->parameters.size(); ++i)
            args.push_back(GetDependencyFor(op->parameters[i], op->parameterNames[i]));
        op->invoke(x, args);
    }
}

void Injector::InjectToCmpAsync(const engine::TypeInfo& type, engine::Component& x) {
    try {
        const engine::TypeInfo* t = &type;
        engine::Component* component = &x;
        // The task captures plain pointers, so the component and its type must stay alive until
        // the worker has finished with them.
        engine::Engine::Get().Workers().Queue([t, component] { InjectToCmp(*t, *component); });
    } catch (const std::exception& e) {
        engine::Log::Error("Async injection failed! See error bellow.");
        engine::Log::Error(e.what());
    }
}

void* Injector::GetDependencyFor(std::type_index type, const std::string& typeName) {
    {
        std::lock_guard lock(mutex);
        auto it = dependencyMap.find(type);
        // The key must match exactly: an object bound only under its own class is not found for a
        // parameter of its base type, which is what the two-type Bind is for. A binding that holds
        // null counts as found and logs nothing.
        if (it != dependencyMap.end()) return it->second.object;
    }
    engine::Log::Error("No type " + typeName + " in dependency map!");
    return nullptr;
}

}  // namespace njector
