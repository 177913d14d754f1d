/*
 * Reads the JSON sound table into entries and collects error texts on the way. An unreadable file
 * or a wrong outer shape gives one error and no entries, while a fault in one sound leaves the
 * others to be read.
 */
#include "engine/audio/SoundTable.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace engine {

namespace {

// A number in 0..max at `key`, or the default when absent; an error otherwise.
float ReadNumber(const nlohmann::json& entry, const char* key, float fallback, float max, const std::string& where,
                 std::vector<std::string>& errors) {
    const auto it = entry.find(key);
    if (it == entry.end()) return fallback;
    // The type is tested first, since get<float> throws on a string. An `every` of 12 is over its
    // limit of 10: it adds an error and 0 is used.
    if (!it->is_number() || it->get<float>() < 0.0f || it->get<float>() > max) {
        errors.push_back(where + "." + key + ": a number from 0 to " + std::to_string(static_cast<int>(max)) +
                         " is needed");
        return fallback;
    }
    return it->get<float>();
}

}  // namespace

SoundTable SoundTable::Load(const std::filesystem::path& contentFolder) {
    SoundTable table;
    std::ifstream in(contentFolder / FileName);
    if (!in) {
        table.errors.push_back(std::string(FileName) + ": cannot be read");
        return table;
    }
    // Exceptions are switched off here, so bad syntax gives a discarded value, which is tested
    // next.
    const nlohmann::json document = nlohmann::json::parse(in, nullptr, false, true);  // content files may hold comments
    // The order matters: a const document may be indexed only with a key it has.
    if (document.is_discarded() || !document.is_object() || !document.contains("sounds") ||
        !document["sounds"].is_object()) {
        table.errors.push_back(std::string(FileName) + ": needs an object \"sounds\" of named sounds");
        return table;
    }
    for (const auto& [name, entry] : document["sounds"].items()) {
        const std::string where = std::string(FileName) + ": sounds." + name;
        if (!entry.is_object() || !entry.contains("file") || !entry["file"].is_string()) {
            table.errors.push_back(where + ".file: the sound's file under content/ is needed");
            // Without a file the sound is left out; a bad number below keeps it, with the default
            // value.
            continue;
        }
        SoundEntry sound;
        sound.name = name;
        sound.file = entry["file"].get<std::string>();
        sound.volume = ReadNumber(entry, "volume", 1.0f, 1.0f, where, table.errors);
        sound.every = ReadNumber(entry, "every", 0.0f, 10.0f, where, table.errors);
        table.entries.push_back(std::move(sound));
    }
    return table;
}

}  // namespace engine
