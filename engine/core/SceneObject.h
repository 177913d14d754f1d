#pragma once
// A named, tagged object in a scene: one transform and an ordered list of components.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/AttachedComponents.h"
#include "engine/core/SmallObjectPool.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

class SceneObject final : public EngineObject {
public:
    // An object outside every scene (a template, or a hierarchy being built); runs no callbacks
    // until a scene adopts it.
    static std::unique_ptr<SceneObject> CreateDetached(std::string name);
    // A new object at the root of the active scene, or under a parent (in the parent's scene).
    static SceneObject& Create(std::string name, Transform* parent = nullptr);

    explicit SceneObject(std::string name);
    ~SceneObject() override;

    // Scene objects come from their own pool: made one after another, they sit one after another.
    static void* operator new(std::size_t size) {
        return PoolAllocate(SmallObjectPool::Kind::SceneObjects, size);
    }
    static void operator delete(void* object, std::size_t size) noexcept {
        PoolRelease(SmallObjectPool::Kind::SceneObjects, object, size);
    }

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    // Empty: untagged.
    const std::string& Tag() const { return tag ? *tag : NoTag(); }
    void SetTag(std::string value);
    bool HasTag(std::string_view value) const { return tag ? *tag == value : value.empty(); }
    int HideFlags() const { return hideFlags; }
    void SetHideFlags(int value) { hideFlags = value; }

    bool IsActivated() const { return activated; }
    bool IsLive() const { return live; }
    void Activate(bool value);

    Transform& GetTransform() { return transform; }
    const Transform& GetTransform() const { return transform; }
    Scene* GetScene() const { return scene; }
    bool IsDestroying() const { return destroying; }

    // An object something draws from its values (the interface does) is watched: from then on a
    // change to it, to its components or to its list of children moves WatchedChanges(), so an
    // unmoved count tells the drawer at once that nothing it read has changed.
    void Watch() const { watched = true; }
    bool IsWatched() const { return watched; }
    static uint64_t WatchedChanges() { return watchedChanges; }
    // A change to this object or its components (a drawn value, a component switched).
    void NoteChange() const {
        if (watched) ++watchedChanges;
    }
    // A change its parent sees too (its place among the children, its switches, its going).
    void NoteHierarchyChange() const;

    // Adds a component; on a live object its creation callbacks run at once (or when the current
    // creation batch ends).
    template <class T, class... Args>
    T& Add(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Add(std::move(component), T::ExecutionOrder);
        return ref;
    }
    Component& Add(std::unique_ptr<Component> component, int executionOrder);

    const AttachedComponents& Components() const { return components; }

    template <class T>
    T* Find() const {
        for (const auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindAll() const {
        std::vector<T*> found;
        for (const auto& c : components)
            if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
        return found;
    }
    // Depth first from this object, this object included; inactive objects only when asked.
    template <class T>
    T* FindBelow(bool includeInactive = false) const {
        T* found = nullptr;
        VisitDepthFirst(includeInactive, [&](const SceneObject& o) {
            if (!found) found = o.Find<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> FindAllBelow(bool includeInactive = false) const {
        std::vector<T*> found;
        FindAllBelow(found, includeInactive);
        return found;
    }
    template <class T>
    void FindAllBelow(std::vector<T*>& found, bool includeInactive = false) const {
        VisitDepthFirst(includeInactive, [&](const SceneObject& o) {
            for (const auto& c : o.components)
                if (auto* t = dynamic_cast<T*>(c.get())) found.push_back(t);
            return true;
        });
    }
    template <class T>
    T* FindAbove() const {
        for (const Transform* t = &transform; t; t = t->Parent())
            if (T* c = t->Object().Find<T>()) return c;
        return nullptr;
    }

    // Visits this object and its descendants depth first while the visitor returns true.
    template <class Visitor>
    bool VisitDepthFirst(bool includeInactive, Visitor&& visit) const {
        if (!includeInactive && !live) return true;
        if (!visit(*this)) return false;
        for (int i = 0; i < transform.ChildCount(); ++i)
            if (!transform.ChildAt(i)->Object().VisitDepthFirst(includeInactive, visit)) return false;
        return true;
    }

private:
    friend class Transform;
    friend class Scene;
    friend class Lifecycle;

    // After a reparent or an adoption: scene membership and active state of the subtree.
    void HierarchyChanged(Scene* newScene);
    void SetSceneRecursive(Scene* newScene);
    void UpdateLive();
    static const std::string& NoTag();

    // What the lifecycle reads of every object in a teardown sits in the first cache line: the
    // handle's id, the scene, the flags and (at the transform's start) the child list and parent.
    // Freeing reads one line more, right behind the transform: the tag's pointer, the component
    // list and the name's start. Few objects have a tag, so it lives apart and costs a pointer.
    Scene* scene = nullptr;
    bool activated = true;
    bool live = true;
    bool destroying = false;
    bool unlinking = false;  // being taken out of its parent's (or scene's) list
    mutable bool watched = false;  // entered by an interface paint: its changes move the count below
    Transform transform;
    std::unique_ptr<std::string> tag;  // none: untagged
    AttachedComponents components;
    std::string name;
    int hideFlags = 0;
    static inline uint64_t watchedChanges = 0;
};

// Deferred: the object (with its children) or the component is removed at the end of the frame.
void Destroy(SceneObject& object);
void Destroy(Component& component);
inline void Destroy(SceneObject* object) {
    if (object) Destroy(*object);
}

template <class T>
T* Component::Find() const {
    return object->Find<T>();
}

}  // namespace engine
