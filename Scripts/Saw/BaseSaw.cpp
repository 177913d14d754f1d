#include "Scripts/Saw/BaseSaw.h"

#include <string>

#include "Scripts/AutoDestroyableVFX.h"
#include "Scripts/PlayerCharacter.h"
#include "Scripts/ResourcesHelpers/ResourcesLocator.h"
#include "Scripts/ResourcesHelpers/VfxAssets.h"
#include "engine/core/Log.h"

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
    const ResourcesLocator* locator = ResourcesLocator::Instance();
    const VfxAssets* vfx = locator ? locator->VFXAssets() : nullptr;
    const engine::Template* effect = vfx ? vfx->sawDeath.Get() : nullptr;
    if (!effect) {
        engine::Log::Error("BaseSaw on " + Object().Name() + ": no saw-death effect (ResourcesLocator " +
                           (locator ? "has no VfxAssets.sawDeath)" : "not found)"));
        return;
    }
    const engine::Transform& t = GetTransform();
    AutoDestroyableVFX::CreateAt(*effect, t.Position(), t.Rotation());
}

void BaseSaw::OnCreated() {
    OnSawCreated();
}

void BaseSaw::OnSawCreated() {
    Pause();
}

}  // namespace Saw
