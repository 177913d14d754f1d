#include "app/StartSave.h"

#include <nlohmann/json.hpp>

#include "Frameworks/Leveling/ProgressHolder.h"
#include "Frameworks/Player/Player.h"
#include "engine/core/KeyValueStore.h"

namespace app {

using Quarnel::Leveling::ProgressHolder;
using Quarnel::Player::Player;

StartLevel ReadStartLevel(const engine::KeyValueStore& store) {
    StartLevel start;
    const nlohmann::json document = nlohmann::json::parse(store.ReadString(Player::DocumentKey, "{}"), nullptr, false);
    if (!document.is_object()) return start;  // the game keeps such a document aside and starts afresh too
    auto read = [&](const char* key, int fallback) {
        const auto it = document.find(key);
        return it != document.end() && it->is_number_integer() ? it->get<int>() : fallback;
    };
    start.levelIndex = read(ProgressHolder::CurrentLevelKey, 0);
    start.shownLevel = read(ProgressHolder::GlobalLevelKey, 1);
    return start;
}

void WriteFreshSave(engine::KeyValueStore& store, const StartLevel& start) {
    WriteStartSave(store, start, nlohmann::json::object());
}

void WriteStartSave(engine::KeyValueStore& store, const StartLevel& start, const nlohmann::json& from) {
    nlohmann::json document = from.is_object() ? from : nlohmann::json::object();
    document[ProgressHolder::CurrentLevelKey] = start.levelIndex;
    document[ProgressHolder::GlobalLevelKey] = start.shownLevel;
    store.Clear();
    store.WriteString(Player::DocumentKey, document.dump(2));
    store.Flush();
}

}  // namespace app
