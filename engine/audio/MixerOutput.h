#pragma once
// Sounds on the audio device through SDL2_mixer. Every file is decoded when it is loaded, so the
// mixer's thread only mixes what is already in memory.
#include <array>
#include <memory>
#include <vector>

#include "engine/audio/SoundOutput.h"

struct Mix_Chunk;

namespace engine {

class MixerOutput : public SoundOutput {
public:
    // Opens the device; none (with `error` filled) when there is no device to open.
    static std::unique_ptr<MixerOutput> Open(std::string& error);
    ~MixerOutput() override;
    MixerOutput(const MixerOutput&) = delete;
    MixerOutput& operator=(const MixerOutput&) = delete;

    SoundId Load(const std::string& name, const std::filesystem::path& file, std::string& error) override;
    void PlayOnce(SoundId sound, float volume) override;
    void StartLoop(LoopChannel channel, SoundId sound, float volume, float fadeSeconds) override;
    void StopLoop(LoopChannel channel, float fadeSeconds) override;
    void SetMasterVolume(float volume) override;
    void Pause(bool paused) override;

private:
    MixerOutput() = default;
    Mix_Chunk* Chunk(SoundId sound) const;

    std::vector<Mix_Chunk*> chunks;
};

}  // namespace engine
