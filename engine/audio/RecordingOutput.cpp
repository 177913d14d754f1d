/*
 * Turns output calls into records stamped with the clock's frame count. Load hands out ids that
 * are positions in the list of names, and PlayOnce and StartLoop turn such an id back into its
 * name. Add is the one way into the records, so they stay in call order, and the queries at the
 * end answer from those records alone. The clock is held by reference and must outlive this
 * object.
 */
#include "engine/audio/RecordingOutput.h"

#include <algorithm>
#include <charconv>

#include "engine/audio/SoundFile.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

const char* ChannelName(LoopChannel channel) { return channel == LoopChannel::Music ? "music" : "room"; }

}  // namespace

RecordingOutput::RecordingOutput(const Clock& clock) : clock(clock) {
    // A room's sounds and its log line fit without growing during play.
    records.reserve(1024);
    line.reserve(128);
}

SoundId RecordingOutput::Load(const std::string& name, const std::filesystem::path& file, std::string& error) {
    // A refused file adds no name, so ids have no gaps: the first accepted file gets 0, the next
    // 1.
    error = CheckSoundFile(file);
    if (!error.empty()) return NoSound;
    names.push_back(name);
    return static_cast<SoundId>(names.size() - 1);
}

void RecordingOutput::Add(SoundRecord record) {
    // Callers pass 0 as the frame; the real one is filled in here.
    record.frame = clock.frameCount;
    records.push_back(std::move(record));
}

void RecordingOutput::PlayOnce(SoundId sound, float volume) {
    // NoSound is -1 and ends here, so a sound that failed to load leaves neither a record nor a
    // log line.
    if (sound < 0 || sound >= static_cast<SoundId>(names.size())) return;
    Add({0, SoundAction::Once, names[static_cast<std::size_t>(sound)], LoopChannel::Music, volume});
    // One-shots come every few frames (a coin count-up): the line is built in a kept buffer.
    char frame[24];
    // A uint64_t has at most 20 decimal digits, so 24 characters are enough. to_chars writes no
    // closing zero, so the end comes from digits.ptr.
    const auto digits = std::to_chars(frame, frame + sizeof frame, records.back().frame);
    line.assign("Sound ");
    line.append(records.back().sound);
    line.append(" at frame ");
    line.append(frame, digits.ptr);
    Log::Info(line);
}

void RecordingOutput::StartLoop(LoopChannel channel, SoundId sound, float volume, float) {
    if (sound < 0 || sound >= static_cast<SoundId>(names.size())) return;
    Add({0, SoundAction::LoopStart, names[static_cast<std::size_t>(sound)], channel, volume});
    Log::Info("Sound loop " + records.back().sound + " starts on the " + ChannelName(channel) + " channel at frame " +
              std::to_string(records.back().frame));
}

void RecordingOutput::StopLoop(LoopChannel channel, float) {
    Add({0, SoundAction::LoopStop, "", channel, 0.0f});
    Log::Info(std::string("Sound loop on the ") + ChannelName(channel) + " channel stops at frame " +
              std::to_string(records.back().frame));
}

void RecordingOutput::SetMasterVolume(float volume) { Add({0, SoundAction::Volume, "", LoopChannel::Music, volume}); }

void RecordingOutput::Pause(bool paused) {
    Add({0, paused ? SoundAction::Pause : SoundAction::Resume, "", LoopChannel::Music, 0.0f});
}

std::vector<std::string> RecordingOutput::OnceNames() const {
    std::vector<std::string> result;
    for (const SoundRecord& r : records)
        if (r.action == SoundAction::Once) result.push_back(r.sound);
    return result;
}

int RecordingOutput::CountOnce(const std::string& name) const {
    return static_cast<int>(std::count_if(records.begin(), records.end(), [&](const SoundRecord& r) {
        return r.action == SoundAction::Once && r.sound == name;
    }));
}

std::string RecordingOutput::LoopPlaying(LoopChannel channel) const {
    // Read backwards, so the first start or stop met is the channel's latest. One-shot, volume and
    // pause records carry Music only as a filler, and the action tests pass over them.
    for (auto r = records.rbegin(); r != records.rend(); ++r) {
        if (r->channel != channel) continue;
        if (r->action == SoundAction::LoopStart) return r->sound;
        if (r->action == SoundAction::LoopStop) return "";
    }
    return "";
}

}  // namespace engine
