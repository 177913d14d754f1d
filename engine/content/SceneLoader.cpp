/*
 * Turns scene files into definitions that build a scene on demand. LoadBuildList loads the assets,
 * sorts them by build index, checks the numbering and passes each to MakeSceneDefinition. The
 * definition shares ownership of its asset and copies the roots on each build, so one asset can
 * serve repeated builds.
 */
#include "engine/content/SceneLoader.h"

#include <algorithm>

#include "engine/content/Content.h"
#include "engine/content/Copy.h"
#include "engine/content/Template.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {

SceneDefinition MakeSceneDefinition(const TypeRegistry& types, std::shared_ptr<const SceneAsset> scene) {
    SceneDefinition definition;
    definition.name = scene->Name();
    // The registry is held by reference and must outlive the definition; the asset is kept alive
    // by the captured pointer.
    definition.build = [&types, scene](Scene& target) {
        for (auto& root : CopyHierarchies(types, scene->Roots())) target.Adopt(std::move(root));
    };
    return definition;
}

std::vector<SceneDefinition> LoadBuildList(Content& content, const std::vector<std::string>& scenePaths) {
    std::vector<std::shared_ptr<SceneAsset>> scenes;
    for (const std::string& path : scenePaths) {
        AssetRef<SceneAsset> scene = content.assets.Load<SceneAsset>(path);
        if (!scene) {
            Log::Error("Build list: scene '" + path + "' did not load");
            return {};
        }
        scenes.push_back(scene.Shared());
    }
    std::stable_sort(scenes.begin(), scenes.end(),
                     [](const auto& a, const auto& b) { return a->BuildIndex() < b->BuildIndex(); });
    std::vector<SceneDefinition> list;
    for (std::size_t i = 0; i < scenes.size(); ++i) {
        // After sorting, position and index must match: 0, 2 fails at position 1, and 0, 1, 1 at
        // position 2.
        if (scenes[i]->BuildIndex() != static_cast<int>(i)) {
            Log::Error("Build list: '" + scenes[i]->Path() + "' has build index " +
                       std::to_string(scenes[i]->BuildIndex()) + " where " + std::to_string(i) +
                       " was expected (indices run 0, 1, 2, ... once each)");
            return {};
        }
        list.push_back(MakeSceneDefinition(content.types, scenes[i]));
    }
    return list;
}

}  // namespace engine
