#pragma once
// The game's sounds by name: which file each plays, how loud, and how often at most. Content, in
// one file (sounds/sounds.json under content/), so that content and not code picks every sound.
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

struct SoundEntry {
    std::string name;
    std::string file;     // under content/
    float volume = 1.0f;  // 0..1
    float every = 0.0f;   // scaled seconds: a sound asked for again sooner is not played again
};

struct SoundTable {
    static constexpr const char* FileName = "sounds/sounds.json";

    std::vector<SoundEntry> entries;
    std::vector<std::string> errors;  // each names the file and the field

    static SoundTable Load(const std::filesystem::path& contentFolder);
};

}  // namespace engine
