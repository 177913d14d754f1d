/*
 * Keeps each object's scene, live flag and change count in step with its place in the hierarchy.
 * Switching, adopting or reparenting first updates the whole subtree and only then tells the
 * lifecycle, which therefore sees the final state. Objects outside a scene go through the same
 * updates but reach no lifecycle.
 */
#include "engine/core/SceneObject.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

std::unique_ptr<SceneObject> SceneObject::CreateDetached(std::string name) {
    return std::make_unique<SceneObject>(std::move(name));
}

SceneObject& SceneObject::Create(std::string name, Transform* parent) {
    if (parent && parent->Object().GetScene()) return parent->Object().GetScene()->CreateObject(std::move(name), parent);
    Scene* scene = Engine::Get().scenes.ActiveScene();
    // Without a parent that is in a scene, an active scene is a precondition.
    assert(scene && "no active scene to create an object in");
    return scene->CreateObject(std::move(name), parent);
}

SceneObject::SceneObject(std::string name) : transform(*this), name(std::move(name)) {}

SceneObject::~SceneObject() {
    // Children first, then own components: mirrors the destruction callbacks' order.
    transform.children.clear();
    components.clear();
}

void SceneObject::SetTag(std::string value) {
    if (value.empty())
        tag.reset();
    else if (tag)
        *tag = std::move(value);
    else
        tag = std::make_unique<std::string>(std::move(value));
}

// One shared string, so the reference returned for an untagged object stays valid.
const std::string& SceneObject::NoTag() {
    static const std::string none;
    return none;
}

void SceneObject::NoteHierarchyChange() const {
    const Transform* parent = transform.Parent();
    // Looks one level up only, because a watched parent covers its list of children but not deeper
    // descendants.
    if (watched || (parent && parent->Object().watched)) ++watchedChanges;
}

void SceneObject::Activate(bool value) {
    if (activated == value) return;
    activated = value;
    NoteHierarchyChange();
    UpdateLive();
    if (scene) scene->GetEngine().lifecycle.HierarchyChanged(*this);
}

Component& SceneObject::Add(std::unique_ptr<Component> component, int executionOrder) {
    Component& ref = *component;
    // Owner and order are set before the lifecycle hears of the component, as its creation
    // callbacks may run inside that call.
    ref.object = this;
    ref.executionOrder = executionOrder;
    components.push_back(std::move(component));
    NoteChange();
    if (scene) scene->GetEngine().lifecycle.ComponentAdded(ref);
    return ref;
}

void SceneObject::HierarchyChanged(Scene* newScene) {
    // The scene is set first, since the lifecycle is reached through it below.
    SetSceneRecursive(newScene);
    UpdateLive();
    if (scene) scene->GetEngine().lifecycle.HierarchyChanged(*this);
}

void SceneObject::SetSceneRecursive(Scene* newScene) {
    scene = newScene;
    for (auto& child : transform.children) child->SetSceneRecursive(newScene);
}

void SceneObject::UpdateLive() {
    const Transform* parent = transform.Parent();
    // An object switched on under a parent that is not live is not live either, but keeps its own
    // switch, so it comes back with the parent. Parents are settled before their children, which
    // read this flag.
    live = activated && (!parent || parent->Object().live);
    // Also reached after a reparent or an adoption, when the new parent's children changed.
    NoteHierarchyChange();
    for (auto& child : transform.children) child->UpdateLive();
}

void Destroy(SceneObject& object) {
    if (Scene* scene = object.GetScene()) {
        scene->GetEngine().lifecycle.QueueDestroy(object);
    } else {
        // The deferred queue belongs to an engine reached through the scene, so a detached object
        // is only reported and stays with its owner.
        Log::Error("Destroy: '" + object.Name() + "' belongs to no scene");
    }
}

void Destroy(Component& component) {
    if (Scene* scene = component.Object().GetScene()) {
        scene->GetEngine().lifecycle.QueueDestroy(component);
    } else {
        Log::Error("Destroy: a component of '" + component.Object().Name() + "' belongs to no scene");
    }
}

}  // namespace engine
