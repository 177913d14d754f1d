#pragma once
// The part of the save a replay starts from: the level counter ("cl") and the number the caption
// shows ("gl") in the player document.
#include <string>

#include <nlohmann/json.hpp>

namespace engine {
class KeyValueStore;
}

namespace app {

struct StartLevel {
    int levelIndex = 0;
    int shownLevel = 1;
};

// Where a run over this store starts; a store without progress starts at the first level.
StartLevel ReadStartLevel(const engine::KeyValueStore& store);
// Replaces the player document by a fresh one holding only this progress, and writes the store.
void WriteFreshSave(engine::KeyValueStore& store, const StartLevel& start);
// The same from a given player document (a replay's carried save): its members, with this progress.
void WriteStartSave(engine::KeyValueStore& store, const StartLevel& start, const nlohmann::json& document);

}  // namespace app
