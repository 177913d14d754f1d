/*
 * Turns the avatar's first touch into a sound, a counter change, a hidden key and a particle
 * burst.
 */
#include "Scripts/PickableKey.h"

#include <algorithm>
#include <cctype>

#include "Scripts/Audio/GameSound.h"
#include "Scripts/PlayerCharacter.h"
#include "engine/core/Log.h"
#include "engine/render/ParticleEffect.h"

std::string PickableKey::Type() const {
    std::string lower = type;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

void PickableKey::Interact(PlayerCharacter& playerCharacter) {
    if (interacted) return;
    GameSound::Play(*this, GameSound::KeyPicked);
    // Passes the raw `type`, not the lower-cased Type(): counter names are case-sensitive, and
    // CollectMission compares its `keyName` with exactly this string.
    playerCharacter.IncrementCounter(type, 1, this);
    for (const auto* part : {&mesh, &aura})
        if (engine::SceneObject* object = part->Get()) object->Activate(false);
    if (engine::ParticleEffect* burst = collectVFX.Get())
        burst->Play();
    else
        ReportMissing("collectVFX");
    interacted = true;
}
