#pragma once
// Plays nothing and writes down what would have been heard, with the frame it happened in: the
// output of headless runs and of tests. Each one-shot and each loop change is also logged.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/audio/SoundOutput.h"

namespace engine {

struct Clock;

enum class SoundAction { Once, LoopStart, LoopStop, Pause, Resume, Volume };

struct SoundRecord {
    uint64_t frame = 0;
    SoundAction action = SoundAction::Once;
    std::string sound;  // the sound's name (one-shots and loop starts)
    LoopChannel channel = LoopChannel::Music;
    float volume = 0.0f;
};

class RecordingOutput : public SoundOutput {
public:
    explicit RecordingOutput(const Clock& clock);

    SoundId Load(const std::string& name, const std::filesystem::path& file, std::string& error) override;
    void PlayOnce(SoundId sound, float volume) override;
    void StartLoop(LoopChannel channel, SoundId sound, float volume, float fadeSeconds) override;
    void StopLoop(LoopChannel channel, float fadeSeconds) override;
    void SetMasterVolume(float volume) override;
    void Pause(bool paused) override;

    const std::vector<SoundRecord>& Records() const { return records; }
    // The one-shots heard, in order, by name.
    std::vector<std::string> OnceNames() const;
    int CountOnce(const std::string& name) const;
    // The sound a loop channel plays now (after its last start or stop); empty when none.
    std::string LoopPlaying(LoopChannel channel) const;
    void Clear() { records.clear(); }

private:
    void Add(SoundRecord record);

    const Clock& clock;
    std::vector<std::string> names;
    std::vector<SoundRecord> records;
    std::string line;  // the latest log line
};

}  // namespace engine
