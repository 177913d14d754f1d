#pragma once
// A loaded scene: its root objects, in order.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/SceneObject.h"

namespace engine {

class Engine;

class Scene {
public:
    Scene(Engine& engine, std::string name, int buildIndex);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& Name() const { return name; }
    int BuildIndex() const { return buildIndex; }
    Engine& GetEngine() const { return engine; }
    bool IsLoaded() const { return loaded; }

    int RootCount() const { return static_cast<int>(roots.size()); }
    SceneObject& GetRoot(int index) const { return *roots[static_cast<std::size_t>(index)]; }
    std::vector<SceneObject*> RootObjects() const;

    // A new object at the root of this scene, or under a parent.
    SceneObject& CreateObject(std::string name, Transform* parent = nullptr);
    // Takes a detached hierarchy (a copied template) in and runs its creation callbacks.
    SceneObject& Adopt(std::unique_ptr<SceneObject> root, Transform* parent = nullptr);

    // The first active object with the name, depth first over the roots.
    SceneObject* FindObject(std::string_view name) const;

private:
    friend class Transform;
    friend class Lifecycle;
    friend class SceneManager;

    int RootIndexOf(const SceneObject& object) const;
    std::unique_ptr<SceneObject> TakeRoot(SceneObject& object);
    void AddRoot(std::unique_ptr<SceneObject> object);
    void MoveRoot(const SceneObject& object, int index);

    Engine& engine;
    std::string name;
    int buildIndex;
    bool loaded = true;
    std::vector<std::unique_ptr<SceneObject>> roots;
};

}  // namespace engine
