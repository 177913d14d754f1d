#pragma once
// Every sound that content or the game's code asks for by name is one of the sound table's: a name
// the table lacks only shows at play as one log line and silence, so the checker finds it first.
#include <vector>

#include "engine/content/ContentError.h"

namespace engine {
class AssetStore;
struct SoundTable;
}  // namespace engine

namespace app {

// Each unknown name once, where it is first used (files in path order; the code's names last).
// Loads the files it looks into through `assets` (already loaded ones come from its cache).
std::vector<engine::ContentError> UnknownSounds(engine::AssetStore& assets, const engine::SoundTable& table);

}  // namespace app
