#pragma once
// Scene files in the engine's build list.
//
//   engine.scenes.SetBuildList(LoadBuildList(content, {"scenes/loading.json", "scenes/game.json"}));
//
// Each scene file is read once, at once (its errors are logged then); building the scene copies its
// roots in (references between roots re-pointed), and the scene manager runs the creation callbacks
// once the whole scene is in place.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneManager.h"

namespace engine {

class Content;
class SceneAsset;
class TypeRegistry;

SceneDefinition MakeSceneDefinition(const TypeRegistry& types, std::shared_ptr<const SceneAsset> scene);

// The definitions in build-index order; empty, with an error logged, if a file fails or the build
// indices are not 0, 1, 2, ... once each.
std::vector<SceneDefinition> LoadBuildList(Content& content, const std::vector<std::string>& scenePaths);

}  // namespace engine
