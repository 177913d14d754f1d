#pragma once
// The dependency injector: one process-wide map from type to object, filled by setups, and the
// calls of every component's "Inject" operations with the objects their parameters ask for.
#include <memory>
#include <mutex>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "Frameworks/njector/InjectOperations.h"
#include "engine/core/Scene.h"

namespace engine {
class TypeInfo;
class TypeRegistry;
}

namespace njector {

class Injector {
public:
    static constexpr const char* InjectorMethodName = "Inject";
    // The modules whose types are eligible, in order: the bought packages, then the game.
    static constexpr const char* PackagesModule = "packages";
    static constexpr const char* GameModule = "game";

    // Stores the instance under exactly T (not its own class); binding T again replaces it.
    template <class T>
    static void Bind(T* instance) {
        Store(typeid(T), instance, nullptr);
    }
    template <class T>
    static void Bind(std::shared_ptr<T> instance) {
        T* raw = instance.get();
        Store(typeid(T), raw, std::move(instance));
    }
    // Under T, then under its base or interface T1.
    template <class T, class T1>
    static void Bind(T* instance) {
        static_assert(std::is_base_of_v<T1, T>);
        Bind<T>(instance);
        Bind<T1>(static_cast<T1*>(instance));
    }
    template <class T, class T1>
    static void Bind(std::shared_ptr<T> instance) {
        static_assert(std::is_base_of_v<T1, T>);
        Bind<T>(instance);
        Bind<T1>(std::static_pointer_cast<T1>(instance));
    }

    static void AddAssemblies(const std::vector<std::string>& names);

    static void InjectAll(const engine::Scene& scene);
    static void InjectAll(const std::vector<engine::SceneObject*>& roots);
    static void InjectToSceneObject(engine::SceneObject& object, bool async);

    // For tests and tools.
    static bool IsBound(std::type_index type);
    static const std::vector<const engine::TypeInfo*>& CachedTypes();
    // Forgets bindings, the cache and the module list (a fresh process, for tests).
    static void ResetForTests();

private:
    struct Binding {
        void* object = nullptr;
        std::shared_ptr<void> keepAlive;
    };

    static void Store(std::type_index type, void* object, std::shared_ptr<void> keepAlive);
    static void InjectToCmp(const engine::TypeInfo& type, engine::Component& x);
    static void InjectToCmpAsync(const engine::TypeInfo& type, engine::Component& x);
    static void* GetDependencyFor(std::type_index type, const std::string& typeName);
    static void BuildCache();
    static std::vector<const engine::TypeInfo*> GetComponentTypesWithMethodName(const std::string& name);

    // Guards everything below: the asynchronous path reads the map and the cache on worker threads.
    static std::recursive_mutex mutex;
    static std::unordered_map<std::type_index, Binding> dependencyMap;
    static std::vector<std::string> assemblies;
    static std::vector<const engine::TypeInfo*> cachedTypes;
    static std::unordered_map<const engine::TypeInfo*, std::vector<const InjectOperation*>> injMethods;
    static uint64_t cacheRegistry;  // the serial of the registry the cache was built from
};

}  // namespace njector
