#pragma once
// A key lying in a room: the first touch adds 1 to the avatar's counter of its kind and hides the
// key; later touches do nothing (the object and its collider stay).
#include <string>

#include "Scripts/Interactor/IInteractable.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"

namespace engine {
class ParticleEffect;
}

class PickableKey : public engine::Component, public Interactor::IInteractable {
public:
    // The counter name, used exactly as set.
    std::string type;
    engine::Handle<engine::ParticleEffect> collectVFX;
    engine::Handle<engine::SceneObject> mesh;
    engine::Handle<engine::SceneObject> aura;
    bool interacted = false;

    // `type` in lower case, for the reward view.
    std::string Type() const;

    void Interact(PlayerCharacter& playerCharacter) override;
};
