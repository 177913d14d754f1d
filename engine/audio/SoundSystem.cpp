/*
 * Keeps two views of the loops, what is wanted and what the output was last told to play, and lets
 * Apply close the gap between them. The loop calls, the switch, the time scale and suspension just
 * change state and then call Apply; Play instead sends a one-shot straight to the output or drops
 * it. Both views hold pointers into the vector of sounds, so that vector must not change while
 * they are set.
 */
#include "engine/audio/SoundSystem.h"

#include <algorithm>

#include "engine/audio/SilentOutput.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

SoundSystem::SoundSystem(Engine& engine)
    : FrameSystem(FrameSlot::Audio), engine(engine), output(std::make_unique<SilentOutput>()) {
    engine.AddSystem(*this);
    engine.SetSounds(this);
}

SoundSystem::~SoundSystem() {
    // If another object has since become the engine's sounds, its registration is left alone.
    if (engine.Sounds() == this) engine.SetSounds(nullptr);
    engine.RemoveSystem(*this);
}

// The replacement must not be null, as it is used at once to load the sounds.
void SoundSystem::SetOutput(std::unique_ptr<SoundOutput> replacement) {
    output = std::move(replacement);
    // A new output has been told nothing yet, so the notes on it go back to no loops, not paused
    // and full volume. Ids belong to the output that gave them, so the sounds are loaded again
    // before Apply uses them.
    playing = {};
    outputPaused = false;
    outputSilenced = false;
    for (Sound& sound : sounds) LoadInto(sound);
    Apply();
}

void SoundSystem::LoadInto(Sound& sound) {
    std::string error;
    sound.id = output->Load(sound.entry.name, sound.path, error);
    if (sound.id == NoSound)
        Log::Error(std::string(SoundTable::FileName) + ": sounds." + sound.entry.name + ".file: " + sound.entry.file +
                   ": " + error + "; it stays silent");
}

bool SoundSystem::Load(const std::filesystem::path& contentFolder) {
    SoundTable table = SoundTable::Load(contentFolder);
    for (const std::string& error : table.errors) Log::Error(error);
    bool loaded = table.errors.empty();
    sounds.clear();
    byName.clear();
    // Both arrays point at elements of the old vector, which are gone now.
    wanted = {};
    playing = {};
    sounds.reserve(table.entries.size());
    for (SoundEntry& entry : table.entries) {
        Sound sound;
        sound.path = contentFolder / entry.file;
        sound.entry = std::move(entry);
        LoadInto(sound);
        // A sound that failed is still added, with NoSound as its id, so its name stays known and
        // Find does not report it.
        loaded = loaded && sound.id != NoSound;
        byName.emplace(sound.entry.name, sounds.size());
        sounds.push_back(std::move(sound));
    }
    return loaded;
}

SoundSystem::Sound* SoundSystem::Find(std::string_view name) {
    const auto it = byName.find(name);
    if (it != byName.end()) return &sounds[it->second];
    // A name the table does not know is a content mistake: said once, then silence.
    if (std::find(unknownReported.begin(), unknownReported.end(), name) == unknownReported.end()) {
        unknownReported.emplace_back(name);
        Log::Error(std::string(SoundTable::FileName) + ": no sound named \"" + std::string(name) + "\"");
    }
    return nullptr;
}

// The lookup without a report: Has can ask for an unknown name and leave no error in the log.
const SoundSystem::Sound* SoundSystem::Find(std::string_view name) const {
    const auto it = byName.find(name);
    return it != byName.end() ? &sounds[it->second] : nullptr;
}

bool SoundSystem::Has(std::string_view name) const { return Find(name) != nullptr; }

bool SoundSystem::Audible() const { return enabled && !timeStopped && !suspended; }

void SoundSystem::Play(std::string_view name) {
    Sound* sound = Find(name);
    // Find has run by now, so an unknown name is reported even while quiet. The time scale is read
    // directly because timeStopped follows it only at the next AdvanceTweens.
    if (!sound || !Audible() || engine.clock.timeScale <= 0.0f) return;
    // With `every` at 0.5 and the last play at 10.0, a call at 10.3 is dropped without moving
    // lastPlayed, and one at 10.5 plays.
    if (engine.clock.time - sound->lastPlayed < sound->entry.every) return;
    sound->lastPlayed = engine.clock.time;
    output->PlayOnce(sound->id, sound->entry.volume);
}

void SoundSystem::StartLoop(LoopChannel channel, std::string_view name, float fadeSeconds) {
    const Sound* sound = Find(name);
    if (!sound) return;
    const auto index = static_cast<std::size_t>(channel);
    wanted[index] = sound;
    fades[index] = fadeSeconds;
    Apply();
}

void SoundSystem::StopLoop(LoopChannel channel, float fadeSeconds) {
    const auto index = static_cast<std::size_t>(channel);
    wanted[index] = nullptr;
    fades[index] = fadeSeconds;
    Apply();
}

std::string_view SoundSystem::LoopOn(LoopChannel channel) const {
    const Sound* sound = wanted[static_cast<std::size_t>(channel)];
    return sound ? std::string_view(sound->entry.name) : std::string_view();
}

void SoundSystem::SetEnabled(bool value) {
    enabled = value;
    Apply();
}

void SoundSystem::AdvanceTweens(Engine&) {
    const bool stopped = engine.clock.timeScale <= 0.0f;
    if (stopped == timeStopped) return;
    timeStopped = stopped;
    Apply();
}

void SoundSystem::Suspend(Engine&, bool value) {
    suspended = value;
    Apply();
}

void SoundSystem::Apply() {
    // Switching off clears what is playing but not what is wanted, so switching on again lets the
    // last loop below restart it.
    if (!enabled) {
        for (std::size_t i = 0; i < playing.size(); ++i) {
            if (!playing[i]) continue;
            output->StopLoop(static_cast<LoopChannel>(i), 0.0f);
            playing[i] = nullptr;
        }
    }
    // Equal flags mean the output's volume is out of step with the switch.
    if (outputSilenced == enabled) {
        output->SetMasterVolume(enabled ? 1.0f : 0.0f);
        outputSilenced = !enabled;
    }
    const bool hold = timeStopped || suspended;
    if (hold != outputPaused) {
        output->Pause(hold);
        outputPaused = hold;
    }
    // Loop changes made while quiet stop here; the difference remains for the Apply that runs once
    // sound is back.
    if (!Audible()) return;
    for (std::size_t i = 0; i < wanted.size(); ++i) {
        if (wanted[i] == playing[i]) continue;
        const auto channel = static_cast<LoopChannel>(i);
        // A wanted sound that failed to load ends what the channel played, then is noted as
        // playing, so later calls do not try it again.
        if (wanted[i] && wanted[i]->id != NoSound)
            output->StartLoop(channel, wanted[i]->id, wanted[i]->entry.volume, fades[i]);
        else if (playing[i])
            output->StopLoop(channel, fades[i]);
        playing[i] = wanted[i];
    }
}

}  // namespace engine
