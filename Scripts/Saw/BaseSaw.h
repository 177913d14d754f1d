#pragma once
// A hazard that kills the avatar on touch. It pauses itself when created, so it stands still until
// the room's handler plays it, whatever its scene values.
#include "Scripts/Interactor/IInteractable.h"
#include "Scripts/Saw/ASaw.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"

namespace Saw {

class BaseSaw : public ASaw, public Interactor::IInteractable {
public:
    // Hidden in the scene; shown once this saw has killed the avatar.
    engine::Handle<engine::SceneObject> dirt;

    void Play() override {}
    void Pause() override {}
    // The death effect, then the saw's object goes.
    void Destroy() override;
    // Kills the avatar, then shows the dirt.
    void Interact(PlayerCharacter& playerCharacter) override;
    // A copy of the saw-death effect at the saw's world pose.
    virtual void PlayDestroyVFX();

    void OnCreated() final;

protected:
    // Runs when the component is created; pauses the saw. Derived saws extend it and call it
    // where their own set-up needs the pause.
    virtual void OnSawCreated();
};

}  // namespace Saw
