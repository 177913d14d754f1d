#include "Scripts/Saw/BossHeartSphere.h"

#include "Scripts/PlayerCharacter.h"
#include "Scripts/Saw/SawEffects.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"

namespace Saw {

void BossHeartSphere::OnCreated() {
    engine::Transform& t = GetTransform();
    t.SetLocalScale(glm::vec3(StartScale));
    engine::Tweens::Scale(t, 1.0f, PopUpSeconds).Easing(engine::Ease::InOutQuad).SetOwner(this);
}

void BossHeartSphere::Interact(PlayerCharacter& playerCharacter) {
    // Taken already this frame (its object goes at the frame's end): it counts once.
    if (Object().IsDestroying()) return;
    playerCharacter.IncrementCounter(type, 1, this);
    SpawnVfx(*this, HeartCollectVfx, GetTransform().Position());
    engine::Destroy(Object());
}

}  // namespace Saw
