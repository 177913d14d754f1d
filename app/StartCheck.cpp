/*
 * Checks in steps whether the game scene and its levels allow a start, and gathers what stands in
 * the way. StartProblems loads the scene, finds two components in it, takes the level catalogue
 * from one and the skip count from the other, and then goes through the level entries. A failed
 * step that later ones depend on ends the check, while independent problems are gathered in the
 * same run.
 */
#include "app/StartCheck.h"

#include <string>

#include "Frameworks/Leveling/Levels.h"
#include "Frameworks/Leveling/ProgressHolder.h"
#include "Scripts/MasterInjector.h"
#include "Scripts/ResourcesHelpers/ResourcesLocator.h"
#include "Scripts/RoomsCore/Room.h"
#include "engine/content/Codecs.h"
#include "engine/content/Content.h"
#include "engine/content/Template.h"

namespace app {

namespace {

// Goes through the roots in order and gives the first match, or null. The result points into the
// scene asset, so it must not be used after that asset is released.
template <class T>
T* FindInScene(const engine::SceneAsset& scene) {
    for (const engine::SceneObject* root : scene.Roots())
        if (T* found = root->FindBelow<T>(true)) return found;
    return nullptr;
}

std::string Where(const engine::Component& component) {
    return engine::codecs::PathForMessage(component.Object());
}

// The level entries of every biome: each a template whose root is a Room.
void CheckLevels(const Quarnel::Leveling::Levels& levels, std::vector<engine::ContentError>& problems) {
    for (std::size_t b = 0; b < levels.biomes.size(); ++b) {
        const Quarnel::Leveling::Biome* biome = levels.biomes[b].Get();
        if (!biome) continue;  // an empty entry counts no levels
        // The index counts from zero within this biome's own list, so the third entry is named
        // "levels[2]".
        for (std::size_t i = 0; i < biome->levels.size(); ++i) {
            const engine::Template* level = biome->levels[i].Get();
            if (!level) {
                problems.push_back({biome->Path(), "", "levels[" + std::to_string(i) + "]", "the level entry is empty"});
            } else if (!level->Root().Find<Room>()) {
                problems.push_back({biome->Path(), "", "levels[" + std::to_string(i) + "]",
                                    "'" + level->Path() + "' is no room template: its root has no Room"});
            }
        }
    }
}

}  // namespace

std::vector<engine::ContentError> StartProblems(engine::Content& content) {
    std::vector<engine::ContentError> problems;
    // Keep this result until the end: scene, locator and root below are plain pointers into the
    // asset it holds.
    const engine::AssetStore::Result loaded = content.assets.LoadAny(GameScenePath);
    const auto* scene = dynamic_cast<const engine::SceneAsset*>(loaded.asset.get());
    if (!loaded.asset) {
        // The file is read again only to tell the two causes apart: a file that is not there, and
        // one that is there but failed to load.
        const bool missing = !content.assets.Files().Read(GameScenePath);
        problems.push_back({GameScenePath, "", "",
                            missing ? "the game scene is missing" : "the game scene cannot be loaded (see its errors)"});
        return problems;
    }
    if (!scene) {
        problems.push_back({GameScenePath, "", "", "is not a scene"});
        return problems;
    }
    const ResourcesLocator* locator = FindInScene<ResourcesLocator>(*scene);
    const MasterInjector* root = FindInScene<MasterInjector>(*scene);
    // Both lookups report before the return, so a scene lacking both components gives two problems
    // at once.
    if (!locator) problems.push_back({GameScenePath, "", "", "the game scene has no ResourcesLocator"});
    if (!root) problems.push_back({GameScenePath, "", "", "the game scene has no MasterInjector"});
    if (!locator || !root) return problems;

    const Quarnel::Leveling::Levels* levels = locator->LevelsAsset();
    if (!levels) {
        problems.push_back({GameScenePath, Where(*locator), "ResourcesLocator.levels", "no level catalogue is set"});
        return problems;
    }
    // An empty text means the count and the skip fit together; otherwise it becomes the start of
    // the message.
    const std::string catalogue =
        Quarnel::Leveling::ProgressHolder::CatalogueProblem(levels->TotalCount(), root->skipLevels);
    if (!catalogue.empty())
        problems.push_back({GameScenePath, Where(*root), "MasterInjector.skipLevels",
                            catalogue + " in '" + levels->Path() + "'"});
    // Runs after a count problem too, so bad entries show up in the same run.
    CheckLevels(*levels, problems);
    return problems;
}

}  // namespace app
