#pragma once
// The avatar's death splash: two particle effects played together. Played is the moment of the
// fatal touch, for the death's other effects (the camera's shake, the flash).
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace engine {
class ParticleEffect;
}

class CharacterDeathEffect : public engine::Component {
public:
    engine::Handle<engine::ParticleEffect> splash;
    engine::Handle<engine::ParticleEffect> pool;
    engine::Event<> Played;

    // Plays splash, then pool, each with its child effects.
    void Play();
    // Stops both and removes what is left of them: a death mark never outlives its room.
    void Clear();

    void OnDestroyed() override { Played.Clear(); }
};
