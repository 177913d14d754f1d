#pragma once
// Where sounds end up: a device (through the mixer), nothing at all, or a recording for tests and
// headless runs. The sound system drives one of these; it knows nothing of the game.
#include <filesystem>
#include <string>

namespace engine {

using SoundId = int;
constexpr SoundId NoSound = -1;

// The loops that can play at once, each on a channel of its own.
enum class LoopChannel : int { Music = 0, Room = 1 };
constexpr int LoopChannelCount = 2;

class SoundOutput {
public:
    virtual ~SoundOutput() = default;

    // Reads a sound file once, before play; NoSound (and `error` filled) when it cannot be used.
    // `name` is what a recording shows for it.
    virtual SoundId Load(const std::string& name, const std::filesystem::path& file, std::string& error) = 0;

    virtual void PlayOnce(SoundId sound, float volume) = 0;
    // Replaces whatever the channel played; fades in over `fadeSeconds` (0: at once).
    virtual void StartLoop(LoopChannel channel, SoundId sound, float volume, float fadeSeconds) = 0;
    virtual void StopLoop(LoopChannel channel, float fadeSeconds) = 0;
    // 0 silences everything, 1 is full volume.
    virtual void SetMasterVolume(float volume) = 0;
    // Paused, everything playing holds where it is.
    virtual void Pause(bool paused) = 0;
};

}  // namespace engine
