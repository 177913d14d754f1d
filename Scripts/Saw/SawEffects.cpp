/*
 * Plays the sound of a chosen effect, then finds its template through the resource locator and
 * spawns it at the given pose.
 */
#include "Scripts/Saw/SawEffects.h"

#include <string>

#include "Scripts/AutoDestroyableVFX.h"
#include "Scripts/ResourcesHelpers/ResourcesLocator.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeNames.h"

namespace Saw {

void SpawnVfx(const engine::Component& owner, const VfxChoice& choice, const glm::vec3& position,
              const glm::quat& rotation) {
    // Comes before the lookup, so the sound is heard even when the effect is missing.
    if (!choice.sound.empty()) GameSound::Play(owner, choice.sound);
    const ResourcesLocator* locator = ResourcesLocator::Instance();
    const VfxAssets* vfx = locator ? locator->VFXAssets() : nullptr;
    // `slot` is a pointer to member that picks one asset out of VfxAssets; a null locator or asset
    // set ends in the log below.
    const engine::Template* effect = vfx ? (vfx->*choice.slot).Get() : nullptr;
    if (!effect) {
        engine::Log::Error(engine::FullTypeName(typeid(owner)) + " on " + owner.Object().Name() + ": no " +
                           std::string(choice.what) + " effect (ResourcesLocator " +
                           (locator ? "has no VfxAssets." + std::string(choice.field) + ")" : std::string("not found)")));
        return;
    }
    AutoDestroyableVFX::PlayAt(*effect, position, rotation);
}

}  // namespace Saw
