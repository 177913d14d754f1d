#pragma once
// The level catalogue: biomes in play order, whose levels form one sequence numbered from 0. A data
// asset, like its biomes.
#include <vector>

#include "Frameworks/Leveling/Biome.h"
#include "engine/content/Asset.h"

namespace Quarnel::Leveling {

class Levels : public engine::Asset {
public:
    // In play order; an empty entry counts no levels.
    std::vector<engine::AssetRef<Biome>> biomes;

    // The sum of the biomes' Count, counted at each read.
    int TotalCount() const;
    // The level at the root of the template of global index ind; none outside the catalogue (or for
    // an entry whose template is missing or carries no level).
    const ALevel* GetLevelByInd(int ind) const;
    // The position of global index ind inside its biome; -1 outside the catalogue.
    int GetLevelIndWithinBiome(int ind) const;
    // The biome holding global index ind; none outside the catalogue.
    const Biome* GetBiomeByLevelInd(int ind) const;
    // The biome after prev; the first one after the last biome or for a biome not in the catalogue
    // (and the only one when there is one). None for an empty catalogue.
    const Biome* GetNextBiome(const Biome* prev) const;

private:
    struct Place {
        const Biome* biome = nullptr;
        int indexWithinBiome = -1;
    };
    Place Locate(int ind) const;
};

}  // namespace Quarnel::Leveling
