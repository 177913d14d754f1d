#pragma once
// Plays nothing: for a machine without an audio device (and builds without the mixer). Files are
// still checked, so a broken one is reported the same everywhere.
#include "engine/audio/SoundFile.h"
#include "engine/audio/SoundOutput.h"

namespace engine {

class SilentOutput : public SoundOutput {
public:
    SoundId Load(const std::string&, const std::filesystem::path& file, std::string& error) override {
        error = CheckSoundFile(file);
        return error.empty() ? loaded++ : NoSound;
    }
    void PlayOnce(SoundId, float) override {}
    void StartLoop(LoopChannel, SoundId, float, float) override {}
    void StopLoop(LoopChannel, float) override {}
    void SetMasterVolume(float) override {}
    void Pause(bool) override {}

private:
    SoundId loaded = 0;
};

}  // namespace engine
