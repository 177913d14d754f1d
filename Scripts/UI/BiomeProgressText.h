#pragma once
// The line under the level caption that tells where the player is: the biome's name and the room's
// place among the biome's own rooms ("Sawmill 3/11").
#include <string>

namespace Quarnel::Leveling {
class Levels;
}

namespace UI {

// For a global level index (the one the progress plays, so the count starts again when the
// catalogue repeats); the name is left out for a biome without one, and the text is empty outside
// the catalogue.
std::string BiomeProgressText(const Quarnel::Leveling::Levels& catalogue, int levelIndex);

}  // namespace UI
