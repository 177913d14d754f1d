#pragma once
// The engine's sounds: plays named sounds from the sound table on an output, keeps the loops, and
// makes everything follow the game: quiet while the time scale is 0 or the window is away, and
// silent while switched off. One-shots asked for while quiet are dropped (they belong to a moment
// nobody heard); loops asked for while quiet start when sound comes back.
#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/SoundOutput.h"
#include "engine/audio/SoundTable.h"
#include "engine/core/FrameSystem.h"

namespace engine {

class Engine;

class SoundSystem : public FrameSystem {
public:
    // Joins the engine's frame and becomes the engine's sounds; plays on a silent output until
    // another is set.
    explicit SoundSystem(Engine& engine);
    ~SoundSystem() override;
    SoundSystem(const SoundSystem&) = delete;
    SoundSystem& operator=(const SoundSystem&) = delete;

    // Replaces the output; the sounds loaded so far are loaded again on the new one.
    void SetOutput(std::unique_ptr<SoundOutput> output);
    SoundOutput& Output() { return *output; }

    // Reads the sound table under the content folder and every file it names. Errors are logged; a
    // sound that could not be loaded stays silent. False when anything was wrong.
    bool Load(const std::filesystem::path& contentFolder);
    bool Has(std::string_view name) const;

    void Play(std::string_view name);
    void StartLoop(LoopChannel channel, std::string_view name, float fadeSeconds = 0.0f);
    void StopLoop(LoopChannel channel, float fadeSeconds = 0.0f);
    // The sound a channel is meant to play (whether or not anything is heard now); empty when none.
    std::string_view LoopOn(LoopChannel channel) const;

    // The player's switch: off silences everything at once.
    void SetEnabled(bool enabled);
    bool Enabled() const { return enabled; }
    // Something can be heard: switched on, the game running and the window present.
    bool Audible() const;

    void AdvanceTweens(Engine& engine) override;
    void Suspend(Engine& engine, bool suspended) override;

private:
    struct Sound {
        SoundEntry entry;
        std::filesystem::path path;
        SoundId id = NoSound;
        double lastPlayed = -1e9;
    };
    Sound* Find(std::string_view name);
    const Sound* Find(std::string_view name) const;
    void LoadInto(Sound& sound);
    // Brings what the output plays in line with what is meant and whether it can be heard.
    void Apply();

    Engine& engine;
    std::unique_ptr<SoundOutput> output;
    std::vector<Sound> sounds;
    std::map<std::string, std::size_t, std::less<>> byName;
    std::vector<std::string> unknownReported;
    std::array<const Sound*, LoopChannelCount> wanted{};
    std::array<const Sound*, LoopChannelCount> playing{};
    bool enabled = true;
    bool timeStopped = false;
    bool suspended = false;
    bool outputPaused = false;
    bool outputSilenced = false;
    std::array<float, LoopChannelCount> fades{};
};

}  // namespace engine
