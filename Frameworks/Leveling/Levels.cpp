/*
 * Turns a global level index into a biome and a position inside it by walking the biomes afresh at
 * each lookup, so a changed list needs no refresh.
 */
#include "Frameworks/Leveling/Levels.h"

#include <algorithm>

namespace Quarnel::Leveling {

int Levels::TotalCount() const {
    int total = 0;
    for (const engine::AssetRef<Biome>& biome : biomes)
        if (biome) total += biome->Count();
    return total;
}

Levels::Place Levels::Locate(int ind) const {
    if (ind < 0) return {};
    int sum = 0;
    for (const engine::AssetRef<Biome>& biome : biomes) {
        if (!biome) continue;
        // sum is the global index of this biome's first level. With biomes of 3 and 4 levels, ind
        // 5 fails 5 < 3, then passes 5 < 7 and gives position 2 in the second.
        if (ind < sum + biome->Count()) return {biome.Get(), ind - sum};
        sum += biome->Count();
    }
    return {};
}

const ALevel* Levels::GetLevelByInd(int ind) const {
    const Place place = Locate(ind);
    return place.biome ? place.biome->LevelAt(place.indexWithinBiome) : nullptr;
}

int Levels::GetLevelIndWithinBiome(int ind) const {
    return Locate(ind).indexWithinBiome;
}

const Biome* Levels::GetBiomeByLevelInd(int ind) const {
    return Locate(ind).biome;
}

const Biome* Levels::GetNextBiome(const Biome* prev) const {
    if (biomes.empty()) return nullptr;
    if (biomes.size() == 1) return biomes.front().Get();
    const auto found =
        std::find_if(biomes.begin(), biomes.end(),
                     [prev](const engine::AssetRef<Biome>& biome) { return biome.Get() == prev; });
    // The last biome and an unknown prev both fall through to the first.
    if (found != biomes.end() && std::next(found) != biomes.end()) return std::next(found)->Get();
    return biomes.front().Get();
}

}  // namespace Quarnel::Leveling
