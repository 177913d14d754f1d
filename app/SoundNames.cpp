/*
 * Collects a problem for each sound name that the sound table lacks. UnknownSounds loads the JSON
 * content files one by one, and the type of the loaded asset decides where names are looked for:
 * in a biome's music or in the doors of a scene or template. One NameCheck serves the whole walk,
 * so a name reported for one file is not reported again for a later one.
 */
#include "app/SoundNames.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "Frameworks/Leveling/Biome.h"
#include "Scripts/Audio/GameSound.h"
#include "Scripts/GameplayMisc/InterLevelDoor.h"
#include "engine/audio/SoundTable.h"
#include "engine/content/AssetStore.h"
#include "engine/content/Codecs.h"
#include "engine/content/Template.h"

namespace app {

namespace {

// Holds references to the table and the problem list, so both must outlive it.
class NameCheck {
public:
    NameCheck(const engine::SoundTable& table, std::vector<engine::ContentError>& problems)
        : table(table), problems(problems) {}

    // An empty name passes without a problem. The caller fills in file, object and field
    // beforehand, and the message is added only once the name proves unknown.
    void Check(std::string_view name, engine::ContentError where) {
        if (name.empty() || Known(name) ||
            std::find(reported.begin(), reported.end(), name) != reported.end())
            return;
        reported.emplace_back(name);
        where.message = "no sound named \"" + std::string(name) + "\" in " + engine::SoundTable::FileName;
        problems.push_back(std::move(where));
    }
    void CheckObjects(const std::string& file, const std::vector<const engine::SceneObject*>& roots) {
        for (const engine::SceneObject* root : roots)
            for (const GameplayMisc::InterLevelDoor* door :
                 root->FindAllBelow<GameplayMisc::InterLevelDoor>(true))
                Check(door->sound,
                      {file, engine::codecs::PathForMessage(door->Object()), "InterLevelDoor.sound", ""});
    }

private:
    // The comparison is exact, so a difference in case makes a name unknown.
    bool Known(std::string_view name) const {
        return std::any_of(table.entries.begin(), table.entries.end(),
                           [&](const engine::SoundEntry& entry) { return entry.name == name; });
    }
    const engine::SoundTable& table;
    std::vector<engine::ContentError>& problems;
    std::vector<std::string> reported;
};

}  // namespace

std::vector<engine::ContentError> UnknownSounds(engine::AssetStore& assets, const engine::SoundTable& table) {
    std::vector<engine::ContentError> problems;
    NameCheck check(table, problems);
    for (const std::string& path : assets.Files().List()) {
        // A name such as "a.replay.json" also ends in ".json", so replays need a test of their
        // own.
        if (!path.ends_with(".json") || path.ends_with(".replay.json") ||
            path == engine::SoundTable::FileName)
            continue;
        // The shared pointer keeps the asset alive while its names are checked. When nothing was
        // loaded, all the casts below give null and the file is passed over.
        const std::shared_ptr<engine::Asset> asset = assets.LoadAny(path).asset;
        if (const auto* biome = dynamic_cast<const Quarnel::Leveling::Biome*>(asset.get()))
            check.Check(biome->music, {path, "", "Biome.music", ""});
        else if (const auto* scene = dynamic_cast<const engine::SceneAsset*>(asset.get()))
            check.CheckObjects(path, scene->Roots());
        else if (const auto* piece = dynamic_cast<const engine::Template*>(asset.get()))
            check.CheckObjects(path, {&piece->Root()});
    }
    // These come last, so an unknown name that content uses too is reported at the content file.
    for (std::string_view name : GameSound::Named)
        check.Check(name, {engine::SoundTable::FileName, "", "sounds", ""});
    return problems;
}

}  // namespace app
