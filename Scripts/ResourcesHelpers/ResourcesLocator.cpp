/*
 * Finds the shared locator by searching the roots of the loaded scenes and keeps it in a static
 * handle, so later calls skip the search while that locator lives.
 */
#include "Scripts/ResourcesHelpers/ResourcesLocator.h"

#include "engine/core/Engine.h"

engine::Handle<ResourcesLocator> ResourcesLocator::instance;

ResourcesLocator* ResourcesLocator::Instance() {
    if (ResourcesLocator* cached = instance.Get()) return cached;
    engine::Engine* engine = engine::Engine::Current();
    if (!engine) return nullptr;
    const engine::SceneManager& scenes = engine->scenes;
    for (int s = 0; s < scenes.SceneCount(); ++s)
        for (engine::SceneObject* root : scenes.GetScene(s).RootObjects())
            if (ResourcesLocator* found = root->FindBelow<ResourcesLocator>(false)) {
                instance = found;
                return found;
            }
    return nullptr;
}

void ResourcesLocator::OnCreated() {
    // Instance() caches what it finds, so this assignment is needed only when the search finds
    // nothing; an earlier locator keeps its place.
    if (!Instance()) instance = this;
}
