#include "Frameworks/Leveling/Levels.h"

#include <algorithm>

namespace Quarnel::Leveling {

int Levels::TotalCount() const {
    int total = 0;
    for (const Biome* biome : biomes)
        if (biome) total += biome->Count();
    return total;
}

Levels::Place Levels::Locate(int ind) const {
    if (ind < 0) return {};
    int sum = 0;
    for (const Biome* biome : biomes) {
        if (!biome) continue;
        if (ind < sum + biome->Count()) return {biome, ind - sum};
        sum += biome->Count();
    }
    return {};
}

const ALevel* Levels::GetLevelByInd(int ind) const {
    const Place place = Locate(ind);
    return place.biome ? place.biome->levels[static_cast<std::size_t>(place.indexWithinBiome)] : nullptr;
}

int Levels::GetLevelIndWithinBiome(int ind) const {
    return Locate(ind).indexWithinBiome;
}

const Biome* Levels::GetBiomeByLevelInd(int ind) const {
    return Locate(ind).biome;
}

const Biome* Levels::GetNextBiome(const Biome* prev) const {
    if (biomes.empty()) return nullptr;
    if (biomes.size() == 1) return biomes.front();
    const auto found = std::find(biomes.begin(), biomes.end(), prev);
    if (found != biomes.end() && std::next(found) != biomes.end()) return *std::next(found);
    return biomes.front();
}

}  // namespace Quarnel::Leveling
