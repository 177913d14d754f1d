/*
 * Builds the text from the biome that holds the level: the zero-based place inside it plus one,
 * then its room count, so place 2 of 11 reads 3/11.
 */
#include "Scripts/UI/BiomeProgressText.h"

#include "Frameworks/Leveling/Levels.h"

namespace UI {

std::string BiomeProgressText(const Quarnel::Leveling::Levels& catalogue, int levelIndex) {
    const Quarnel::Leveling::Biome* biome = catalogue.GetBiomeByLevelInd(levelIndex);
    if (!biome) return {};
    std::string place = std::to_string(catalogue.GetLevelIndWithinBiome(levelIndex) + 1) + "/" +
                        std::to_string(biome->Count());
    return biome->displayName.empty() ? place : biome->displayName + " " + place;
}

}  // namespace UI
