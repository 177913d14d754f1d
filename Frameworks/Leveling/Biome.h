#pragma once
// A group of level templates, in play order: a data asset of the catalogue.
#include <string>
#include <vector>

#include "Frameworks/Leveling/ALevel.h"
#include "engine/content/Asset.h"
#include "engine/content/Template.h"

namespace Quarnel::Leveling {

class Biome : public engine::Asset {
public:
    // The biome's interface image, as its path under content/ (no game feature reads it).
    std::string icon;
    // The music that loops while its levels play: a sound of the sound table; none when empty.
    std::string music;
    // The biome's name as the player reads it ("Sawmill"); empty in a catalogue that shows none.
    std::string displayName;
    // The level templates, in play order; the root of each carries the level's ALevel.
    std::vector<engine::AssetRef<engine::Template>> levels;

    int Count() const { return static_cast<int>(levels.size()); }

    // The ALevel at the root of the template at `index` (0 <= index < Count()); none for an empty
    // entry or a root that carries no level.
    const ALevel* LevelAt(int index) const {
        const engine::Template* levelTemplate = levels[static_cast<std::size_t>(index)].Get();
        return levelTemplate ? levelTemplate->Root().Find<ALevel>() : nullptr;
    }
};

}  // namespace Quarnel::Leveling
