/*
 * Runs the whole opening from one call, each step separately: an unset slab, blocker or dust
 * effect is reported and the remaining steps still happen.
 */
#include "Scripts/GameplayMisc/InterLevelDoor.h"

#include "Scripts/Audio/GameSound.h"
#include "engine/core/Log.h"
#include "engine/render/ParticleEffect.h"
#include "engine/tween/Tweens.h"

namespace GameplayMisc {

void InterLevelDoor::Open() {
    GameSound::Play(*this, sound);
    if (engine::Transform* slab = doorGeo.Get()) {
        sinking.Kill();  // a second call sinks on from where the slab stands
        // The target is a fixed height, not an offset, so repeated calls never push the slab below
        // -4. InQuad starts slowly and speeds up, like a fall.
        sinking = engine::Tweens::LocalMoveY(*slab, SunkHeight, SinkTime).Easing(engine::Ease::InQuad);
    } else {
        ReportMissing("doorGeo");
    }
    if (engine::SceneObject* blocker = collider.Get())
        blocker->Activate(false);
    else
        ReportMissing("collider");
    if (engine::ParticleEffect* dust = ps.Get())
        dust->Play();
    else
        ReportMissing("ps");
    if (engine::SceneObject* lock = lockGeo.Get()) lock->Activate(false);
}

// The tween is given no owner here, so the door has to stop it itself.
void InterLevelDoor::OnDestroyed() {
    sinking.Kill();
}

}  // namespace GameplayMisc
