/*
 * Turns load and unload calls into requests, which are queued during a frame and carried out by
 * ProcessRequests, or carried out at once outside one. Both ways end in Carry, which builds or
 * tears down scenes and then finishes the request's operation. The manager owns the loaded scenes,
 * and the active pointer refers to one of them or is null.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

// Teardown goes through the engine's lifecycle, so that must still be alive here.
SceneManager::~SceneManager() { UnloadAll(); }

AsyncOperationPtr SceneManager::Load(int buildIndex, LoadMode mode) {
    auto operation = std::make_shared<AsyncOperation>();
    if (buildIndex < 0 || buildIndex >= BuildCount()) {
        Log::Error("Scene with build index " + std::to_string(buildIndex) + " is not in the build list");
        return operation;  // never completes, like a load that cannot start
    }
    Request request{true, buildIndex, mode, operation};
    // Asked for in frame 10, this gives 11: ProcessRequests in frame 10 keeps the request, and the
    // one in frame 11 may carry it out. Outside a frame the value is not looked at.
    if (mode == LoadMode::Additive) request.notBeforeFrame = engine.clock.frameCount + 1;
    if (engine.InFrame())
        requests.push_back(std::move(request));
    else
        Carry(request);
    return operation;
}

AsyncOperationPtr SceneManager::Unload(int buildIndex) {
    auto operation = std::make_shared<AsyncOperation>();
    // Checked against the scenes loaded now. Carry looks the scene up again, as an earlier request
    // may have removed it by then.
    if (!FindByBuildIndex(buildIndex)) {
        Log::Error("Scene with build index " + std::to_string(buildIndex) + " is not loaded");
        return operation;
    }
    Request request{false, buildIndex, LoadMode::Additive, operation};
    if (engine.InFrame())
        requests.push_back(std::move(request));
    else
        Carry(request);
    return operation;
}

Scene& SceneManager::CreateScene(std::string name) {
    // Index -1 is outside the build list, so a lookup by a valid build index does not find this
    // scene.
    scenes.push_back(std::make_unique<Scene>(engine, std::move(name), -1));
    if (!active) active = scenes.back().get();
    return *scenes.back();
}

// Accepts only a scene held by this manager; otherwise returns false and leaves the active one as
// it was.
bool SceneManager::MakeActive(Scene& scene) {
    for (const auto& s : scenes)
        if (s.get() == &scene) {
            active = &scene;
            return true;
        }
    return false;
}

Scene* SceneManager::FindByBuildIndex(int buildIndex) const {
    for (const auto& s : scenes)
        if (s->BuildIndex() == buildIndex) return s.get();
    return nullptr;
}

Scene* SceneManager::FindByName(std::string_view name) const {
    for (const auto& s : scenes)
        if (s->Name() == name) return s.get();
    return nullptr;
}

SceneObject* SceneManager::FindObject(std::string_view name) const {
    for (const auto& s : scenes)
        if (SceneObject* o = s->FindObject(name)) return o;
    return nullptr;
}

void SceneManager::ProcessRequests() {
    // Requests made while carrying one out wait for the next frame, and so do additive loads
    // asked for in this one.
    std::vector<Request> pending;
    pending.swap(requests);
    for (std::size_t i = 0; i < pending.size(); ++i) {
        if (pending[i].notBeforeFrame > engine.clock.frameCount) {
            // Later requests keep their order behind it.
            requests.insert(requests.begin(), pending.begin() + static_cast<std::ptrdiff_t>(i), pending.end());
            return;
        }
        Carry(pending[i]);
    }
}

void SceneManager::Carry(const Request& request) {
    if (!request.load) {
        if (Scene* scene = FindByBuildIndex(request.buildIndex)) TearDown(*scene);
        request.operation->Finish();
        return;
    }
    if (request.mode == LoadMode::Single) {
        while (!scenes.empty()) TearDown(*scenes.back());
    }
    const SceneDefinition& definition = buildList[static_cast<std::size_t>(request.buildIndex)];
    scenes.push_back(std::make_unique<Scene>(engine, definition.name, request.buildIndex));
    Scene& scene = *scenes.back();
    // An additive load becomes active only when no scene is.
    if (request.mode == LoadMode::Single || !active) active = &scene;
    if (request.mode == LoadMode::Single) engine.clock.sceneLoadTime = engine.clock.time;

    // The whole scene is built before any creation callback runs.
    engine.lifecycle.BeginBatch();
    if (definition.build) definition.build(scene);
    engine.lifecycle.EndBatch();
    // Finished only after the batch has ended, so whoever waits on the operation finds the scene
    // built.
    request.operation->Finish();
}

void SceneManager::TearDown(Scene& scene) {
    scene.loaded = false;
    // Last root first, as they were made; callbacks may add roots, which the next round takes.
    while (!scene.roots.empty()) {
        // A copy of the pointers, since destroying changes the root list itself. Roots A, B, C are
        // passed on as C, B, A.
        std::vector<SceneObject*> roots = scene.RootObjects();
        std::reverse(roots.begin(), roots.end());
        engine.lifecycle.DestroyNow(roots);
    }
    auto it = std::find_if(scenes.begin(), scenes.end(), [&](const auto& s) { return s.get() == &scene; });
    // Holds the scene until this function returns, so it is destroyed only after it has left the
    // list and the active pointer has moved on.
    std::unique_ptr<Scene> owned = std::move(*it);
    scenes.erase(it);
    if (active == &scene) active = scenes.empty() ? nullptr : scenes.front().get();
}

void SceneManager::UnloadAll() {
    // Queued requests are dropped, and their operations stay unfinished.
    requests.clear();
    while (!scenes.empty()) TearDown(*scenes.back());
}

}  // namespace engine
