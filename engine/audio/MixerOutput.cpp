#include "engine/audio/MixerOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "engine/core/UncheckedAllocations.h"

#if defined(__SANITIZE_ADDRESS__)
// SDL's mixing thread keeps a little thread-local state that outlives it; the leak checker cannot be
// switched off on a thread we do not run, so SDL's own allocations are left out of its report.
extern "C" const char* __lsan_default_suppressions() { return "leak:libSDL2-2.0.so\n"; }
#endif

namespace engine {

namespace {

constexpr int Frequency = 44100;
constexpr int BufferFrames = 1024;
constexpr int OneShotChannels = 16;

int MixerVolume(float volume) { return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME); }
int Milliseconds(float seconds) { return static_cast<int>(std::max(0.0f, seconds) * 1000.0f); }

}  // namespace

std::unique_ptr<MixerOutput> MixerOutput::Open(std::string& error) {
    [[maybe_unused]] UncheckedAllocations unchecked;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(Frequency, AUDIO_S16SYS, 2, BufferFrames) != 0) {
        error = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // The first channels belong to the loops; one-shots take any of the others.
    Mix_AllocateChannels(LoopChannelCount + OneShotChannels);
    Mix_ReserveChannels(LoopChannelCount);
    return std::unique_ptr<MixerOutput>(new MixerOutput());
}

MixerOutput::~MixerOutput() {
    Mix_HaltChannel(-1);
    for (Mix_Chunk* chunk : chunks) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

SoundId MixerOutput::Load(const std::string&, const std::filesystem::path& file, std::string& error) {
    Mix_Chunk* chunk = Mix_LoadWAV(file.string().c_str());
    if (!chunk) {
        error = Mix_GetError();
        return NoSound;
    }
    chunks.push_back(chunk);
    return static_cast<SoundId>(chunks.size() - 1);
}

Mix_Chunk* MixerOutput::Chunk(SoundId sound) const {
    return sound >= 0 && sound < static_cast<SoundId>(chunks.size()) ? chunks[static_cast<std::size_t>(sound)]
                                                                      : nullptr;
}

void MixerOutput::PlayOnce(SoundId sound, float volume) {
    Mix_Chunk* chunk = Chunk(sound);
    if (!chunk) return;
    // With every channel busy the sound is dropped: a busy moment loses a tick, nothing else.
    const int channel = Mix_PlayChannel(-1, chunk, 0);
    if (channel >= 0) Mix_Volume(channel, MixerVolume(volume));
}

void MixerOutput::StartLoop(LoopChannel channel, SoundId sound, float volume, float fadeSeconds) {
    Mix_Chunk* chunk = Chunk(sound);
    if (!chunk) return;
    const int index = static_cast<int>(channel);
    Mix_Volume(index, MixerVolume(volume));
    Mix_FadeInChannel(index, chunk, -1, Milliseconds(fadeSeconds));
}

void MixerOutput::StopLoop(LoopChannel channel, float fadeSeconds) {
    const int index = static_cast<int>(channel);
    if (fadeSeconds > 0.0f)
        Mix_FadeOutChannel(index, Milliseconds(fadeSeconds));
    else
        Mix_HaltChannel(index);
}

void MixerOutput::SetMasterVolume(float volume) { Mix_MasterVolume(MixerVolume(volume)); }

void MixerOutput::Pause(bool paused) {
    if (paused)
        Mix_Pause(-1);
    else
        Mix_Resume(-1);
}

}  // namespace engine
