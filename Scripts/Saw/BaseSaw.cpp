/*
 * Supplies what hazards share: killing on touch, leaving with an effect and standing still at
 * creation. OnCreated is final and hands over to the virtual OnSawCreated, so derived saws add
 * their set-up there, and the Pause it calls is the derived one.
 */
#include "Scripts/Saw/BaseSaw.h"

#include "Scripts/PlayerCharacter.h"
#include "Scripts/Saw/SawEffects.h"

namespace Saw {

void BaseSaw::Destroy() {
    PlayDestroyVFX();
    engine::Destroy(Object());
}

void BaseSaw::Interact(PlayerCharacter& playerCharacter) {
    playerCharacter.Kill();
    if (engine::SceneObject* d = dirt.Get())
        d->Activate(true);
    else
        ReportMissing("dirt");
}

void BaseSaw::PlayDestroyVFX() {
    const engine::Transform& t = GetTransform();
    SpawnVfx(*this, SawDeathVfx, t.Position(), t.Rotation());
}

void BaseSaw::OnCreated() {
    OnSawCreated();
}

void BaseSaw::OnSawCreated() {
    Pause();
}

}  // namespace Saw
