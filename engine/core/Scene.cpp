/*
 * Keeps a scene's root objects as an ordered list of owning pointers. Objects enter through Adopt,
 * which CreateObject uses too: it hands ownership to the root list or to a parent's children, then
 * has the subtree refresh its scene and live state. TakeRoot, AddRoot and MoveRoot edit the list
 * alone and run no such refresh.
 */
#include "engine/core/Scene.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace engine {

Scene::Scene(Engine& engine, std::string name, int buildIndex)
    : engine(engine), name(std::move(name)), buildIndex(buildIndex) {}

Scene::~Scene() = default;

std::vector<SceneObject*> Scene::RootObjects() const {
    std::vector<SceneObject*> list;
    list.reserve(roots.size());
    for (const auto& r : roots) list.push_back(r.get());
    return list;
}

SceneObject& Scene::CreateObject(std::string objectName, Transform* parent) {
    auto object = SceneObject::CreateDetached(std::move(objectName));
    return Adopt(std::move(object), parent);
}

SceneObject& Scene::Adopt(std::unique_ptr<SceneObject> root, Transform* parent) {
    SceneObject& ref = *root;
    if (parent) {
        ref.transform.parent = parent;
        parent->children.push_back(std::move(root));
        ref.transform.MarkDirty();
    } else {
        roots.push_back(std::move(root));
    }
    // Must follow the linking, since the live state is worked out from the parent. A parent's own
    // scene takes precedence over this one.
    ref.HierarchyChanged(parent && parent->Object().GetScene() ? parent->Object().GetScene() : this);
    return ref;
}

SceneObject* Scene::FindObject(std::string_view objectName) const {
    SceneObject* found = nullptr;
    for (const auto& root : roots) {
        root->VisitDepthFirst(false, [&](const SceneObject& o) {
            // An object being destroyed is passed over, so a later one with the same name can
            // still match.
            if (o.Name() == objectName && !o.IsDestroying()) found = const_cast<SceneObject*>(&o);
            return found == nullptr;
        });
        if (found) break;
    }
    return found;
}

int Scene::RootIndexOf(const SceneObject& object) const {
    for (std::size_t i = 0; i < roots.size(); ++i)
        if (roots[i].get() == &object) return static_cast<int>(i);
    return -1;
}

// Hands ownership to the caller; null if the object is not a root here.
std::unique_ptr<SceneObject> Scene::TakeRoot(SceneObject& object) {
    auto it = std::find_if(roots.begin(), roots.end(), [&](const auto& r) { return r.get() == &object; });
    if (it == roots.end()) return nullptr;
    std::unique_ptr<SceneObject> owned = std::move(*it);
    roots.erase(it);
    return owned;
}

void Scene::AddRoot(std::unique_ptr<SceneObject> object) { roots.push_back(std::move(object)); }

void Scene::MoveRoot(const SceneObject& object, int index) {
    auto it = std::find_if(roots.begin(), roots.end(), [&](const auto& r) { return r.get() == &object; });
    if (it == roots.end()) return;
    auto owned = std::move(*it);
    roots.erase(it);
    // Clamped after the removal: with roots A, B, C, moving A to 5 gives index 2 and the order B,
    // C, A.
    const auto at = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(roots.size())));
    roots.insert(roots.begin() + static_cast<std::ptrdiff_t>(at), std::move(owned));
}

}  // namespace engine
