#pragma once
// The build list of scenes, the loaded scenes and the active one.
//
// Loads and unloads are carried out at the end of a frame (after deferred destructions), so an
// object may ask for the scene it lives in to be replaced; outside a frame they happen at once.
// An additive load asked for during a frame waits for the end of the next one: the frame that
// asked is drawn and shown first (a loading picture is on screen while the scene is built).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/core/Scene.h"

namespace engine {

struct SceneDefinition {
    std::string name;
    std::function<void(Scene&)> build;  // creates the scene's objects
};

enum class LoadMode { Single, Additive };

class SceneManager {
public:
    explicit SceneManager(Engine& engine) : engine(engine) {}
    ~SceneManager();

    void SetBuildList(std::vector<SceneDefinition> list) { buildList = std::move(list); }
    int BuildCount() const { return static_cast<int>(buildList.size()); }

    // Single mode replaces every loaded scene; additive adds one beside them and leaves the active
    // scene as it is. The operation can be awaited by a routine (`co_await *operation`).
    AsyncOperationPtr Load(int buildIndex, LoadMode mode = LoadMode::Single);
    // The scene is torn down at the end of the frame; nothing needs to wait for it.
    AsyncOperationPtr Unload(int buildIndex);

    // An empty scene made at run time (tests, tools); it becomes active if none is.
    Scene& CreateScene(std::string name);

    Scene* ActiveScene() const { return active; }
    bool MakeActive(Scene& scene);
    Scene* FindByBuildIndex(int buildIndex) const;
    Scene* FindByName(std::string_view name) const;
    int SceneCount() const { return static_cast<int>(scenes.size()); }
    Scene& GetScene(int index) const { return *scenes[static_cast<std::size_t>(index)]; }

    // The first active object with the name across the loaded scenes.
    SceneObject* FindObject(std::string_view name) const;

    // End-of-frame step: carries out requested loads and unloads.
    void ProcessRequests();
    void UnloadAll();
    bool HasRequests() const { return !requests.empty(); }

private:
    struct Request {
        bool load;
        int buildIndex;
        LoadMode mode;
        AsyncOperationPtr operation;
        uint64_t notBeforeFrame = 0;
    };
    void Carry(const Request& request);
    void TearDown(Scene& scene);

    Engine& engine;
    std::vector<SceneDefinition> buildList;
    std::vector<std::unique_ptr<Scene>> scenes;
    Scene* active = nullptr;
    std::vector<Request> requests;
};

}  // namespace engine
