#pragma once
// Content over a fresh temporary copy of the fixtures with the engine's table registered; and the
// same with a headless engine running physics, tweens and the interface (over a texture store
// without a GPU), into which templates are copied.
#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/content/Content.h"
#include "engine/content/ContentError.h"
#include "engine/content/Json.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/NullTextureStore.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UiSystem.h"

namespace engine::typestest {

// A copy of tests/engine/types/fixtures in a folder of its own, removed again at the end.
class ContentFolder {
public:
    ContentFolder();
    ~ContentFolder();
    ContentFolder(const ContentFolder&) = delete;
    ContentFolder& operator=(const ContentFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }
    void Write(const std::string& relative, const std::string& text) const;
    std::string Read(const std::string& relative) const;
    // A JSON file of the folder (comments allowed, as in content files).
    Json ReadJson(const std::string& relative) const;

private:
    std::filesystem::path path;
};

class EngineContent : public ::testing::Test {
protected:
    EngineContent();

    // The template's root; none (and the file's errors as failures) if it does not load.
    const SceneObject* Template(const std::string& path);
    const std::vector<ContentError>& Errors(const std::string& path) {
        return *content.assets.LoadAny(path).errors;
    }

    ContentFolder folder;
    Content content{folder.Path()};
};

class EngineScene : public EngineContent {
protected:
    // A copy of everything.json in the scene after one frame; throws (failing the test) if it fails.
    SceneObject& Everything();

    static SceneObject& At(SceneObject& root, const std::string& path);
    // The first component of type T on the object at a path below the root; throws if there is none.
    template <class T>
    static T& Get(SceneObject& root, const std::string& path) {
        T* component = At(root, path).Find<T>();
        if (!component) throw std::runtime_error("no such component at " + path);
        return *component;
    }

    LogCapture log;
    HeadlessRunner runner;
    PhysicsWorld physics{runner.GetEngine()};
    TweenSystem tweens{runner.GetEngine()};
    NullTextureStore textures;
    UiSystem ui{runner.GetEngine(), &textures};
    Scene& scene = runner.GetEngine().scenes.CreateScene("Types");
};

}  // namespace engine::typestest
