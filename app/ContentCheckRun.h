#pragma once
// What sawrooms-check reports for a content folder: every error of every file, then whatever would
// stop the game from starting on it (the same check the game's start makes).
#include <filesystem>

#include "engine/content/ContentCheck.h"

namespace app {

engine::CheckReport CheckGameContent(const std::filesystem::path& folder);

}  // namespace app
