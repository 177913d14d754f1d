#include "Scripts/GameplayMisc/InterLevelDoor.h"

#include "engine/core/Log.h"
#include "engine/render/ParticleEffect.h"
#include "engine/tween/Tweens.h"

namespace GameplayMisc {

void InterLevelDoor::Open() {
    const auto missing = [this](const char* field) {
        engine::Log::Error("GameplayMisc.InterLevelDoor on " + Object().Name() + ": " + field +
                           " is not set");
    };
    if (engine::Transform* slab = doorGeo.Get()) {
        sinking.Kill();  // a second call sinks on from where the slab stands
        sinking = engine::Tweens::LocalMoveY(*slab, SunkHeight, SinkTime).Easing(engine::Ease::InQuad);
    } else {
        missing("doorGeo");
    }
    if (engine::SceneObject* blocker = collider.Get())
        blocker->Activate(false);
    else
        missing("collider");
    if (engine::ParticleEffect* dust = ps.Get())
        dust->Play();
    else
        missing("ps");
    if (engine::SceneObject* lock = lockGeo.Get()) lock->Activate(false);
}

void InterLevelDoor::OnDestroyed() {
    sinking.Kill();
}

}  // namespace GameplayMisc
