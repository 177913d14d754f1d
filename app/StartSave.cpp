/*
 * Moves the two progress numbers of a StartLevel between a key-value store and the JSON player
 * document in it; both writers end in WriteStartSave.
 */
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
    std::string problem;
    // A store without the document is read as "{}", which parses, so it does not take the failure
    // path below.
    const auto document = Player::ParseDocument(store.ReadString(Player::DocumentKey, "{}"), problem);
    if (!document) return start;  // the game keeps such a document aside and starts afresh too
    start.levelIndex = ProgressHolder::SavedCurrentLevel(*document, start.levelIndex);
    start.shownLevel = ProgressHolder::SavedGlobalLevelIndex(*document);
    return start;
}

void WriteFreshSave(engine::KeyValueStore& store, const StartLevel& start) {
    WriteStartSave(store, start, nlohmann::json::object());
}

void WriteStartSave(engine::KeyValueStore& store, const StartLevel& start, const nlohmann::json& from) {
    // Anything but an object, such as null or an array, is replaced by an empty object, because
    // the string keys below need one.
    nlohmann::json document = from.is_object() ? from : nlohmann::json::object();
    document[ProgressHolder::CurrentLevelKey] = start.levelIndex;
    document[ProgressHolder::GlobalLevelKey] = start.shownLevel;
    // Clearing must come before the write, or it would take the new document with it.
    store.Clear();
    store.WriteString(Player::DocumentKey, document.dump(2));
    store.Flush();
}

}  // namespace app
