#pragma once
// What the game needs of its content before it can start, checked in one place: the game refuses to
// start on any of these problems (GameSession::Start) and sawrooms-check reports the same ones.
//   - "scenes/game.json" exists and loads;
//   - its composition root has a ResourcesLocator with a level catalogue and a MasterInjector;
//   - the catalogue has levels, more of them than MasterInjector.skipLevels (which is not negative);
//   - every level entry is a template whose root is a Room.
#include <vector>

#include "engine/content/ContentError.h"

namespace engine {
class Content;
}

namespace app {

inline constexpr const char* GameScenePath = "scenes/game.json";

// Every problem found, each naming file, object and field; empty when the game can start. Loads
// the files it needs through the content's store (their own errors stay with them).
std::vector<engine::ContentError> StartProblems(engine::Content& content);

}  // namespace app
