/*
 * Passes game events on to the engine's sound system, reached through whichever component reports
 * the event. One-shot sounds go straight through, while the hazards and the music each loop on a
 * channel of their own.
 */
#include "Scripts/Audio/GameSound.h"

#include "engine/audio/SoundSystem.h"
#include "engine/core/Component.h"
#include "engine/core/Engine.h"

namespace GameSound {

namespace {

// None in a run without sounds, hence the check in each caller.
engine::SoundSystem* Sounds(const engine::Component& from) { return from.GetEngine().Sounds(); }

}  // namespace

void Play(const engine::Component& from, std::string_view sound) {
    if (engine::SoundSystem* sounds = Sounds(from)) sounds->Play(sound);
}

void StartHazards(const engine::Component& from) {
    if (engine::SoundSystem* sounds = Sounds(from))
        sounds->StartLoop(engine::LoopChannel::Room, Hazards, HazardsFadeSeconds);
}

void StopHazards(const engine::Component& from) {
    if (engine::SoundSystem* sounds = Sounds(from)) sounds->StopLoop(engine::LoopChannel::Room, HazardsFadeSeconds);
}

void AvatarDied(const engine::Component& from) {
    Play(from, Death);
    StopHazards(from);
}

void PlayMusic(const engine::Component& from, std::string_view music) {
    engine::SoundSystem* sounds = Sounds(from);
    // Music already on the channel is not started or faded in again. An empty name leaves the
    // current music playing; silence takes StopMusic.
    if (!sounds || music.empty() || sounds->LoopOn(engine::LoopChannel::Music) == music) return;
    sounds->StartLoop(engine::LoopChannel::Music, music, MusicFadeSeconds);
}

void StopMusic(const engine::Component& from, float fadeSeconds) {
    if (engine::SoundSystem* sounds = Sounds(from)) sounds->StopLoop(engine::LoopChannel::Music, fadeSeconds);
}

}  // namespace GameSound
