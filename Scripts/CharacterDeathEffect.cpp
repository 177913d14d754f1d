/*
 * Starts and clears the avatar's two death particle effects as a pair. Played is raised even when
 * one of them is missing, so its listeners do not depend on the particles.
 */
#include "Scripts/CharacterDeathEffect.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/ParticleEffect.h"

void CharacterDeathEffect::Play() {
    for (const auto* effect : {&splash, &pool}) {
        if (engine::ParticleEffect* particles = effect->Get())
            particles->Play();
        else
            ReportMissing(effect == &splash ? "splash" : "pool");
    }
    Played.Invoke();
}

void CharacterDeathEffect::Clear() {
    for (const auto* effect : {&splash, &pool})
        if (engine::ParticleEffect* particles = effect->Get()) particles->Stop(true, true);
}
