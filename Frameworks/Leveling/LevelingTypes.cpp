/*
 * Binds the level base and the two catalogue assets to the names by which the type registry knows
 * them.
 */
#include "Frameworks/Leveling/LevelingTypes.h"

#include "Frameworks/Leveling/ALevel.h"
#include "Frameworks/Leveling/Biome.h"
#include "Frameworks/Leveling/Levels.h"
#include "engine/content/TypeRegistry.h"

namespace Quarnel::Leveling {

void RegisterLevelingTypes(engine::TypeRegistry& types) {
    types.Component<ALevel>("Quarnel.Leveling.ALevel");  // abstract: the base of the level types
    // The field strings are given apart from the member pointers, so renaming a C++ member leaves
    // them unchanged.
    types.DataAsset<Biome>("Quarnel.Leveling.Biome")
        .Field("icon", &Biome::icon)
        .Field("music", &Biome::music)
        .Field("displayName", &Biome::displayName)
        .Field("levels", &Biome::levels);
    types.DataAsset<Levels>("Quarnel.Leveling.Levels").Field("biomes", &Levels::biomes);
}

}  // namespace Quarnel::Leveling
