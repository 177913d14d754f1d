#include "Scripts/HoverBob.h"

#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

void HoverBob::OnFirstFrame() {
    engine::Transform* moved = target.Get();
    if (!moved) return ReportMissing("target");
    // Starts at the bottom of the swing: half the height down, then up and down for ever.
    moved->SetLocalPosition(moved->LocalPosition() - glm::vec3(0.0f, 0.5f * height, 0.0f));
    bob = engine::Tweens::LocalMoveY(*moved, height, 0.5f * period)
              .ByOffset()
              .Easing(engine::Ease::InOutSine)
              .Repeat(-1, engine::LoopType::BackAndForth);
}

void HoverBob::OnDestroyed() { bob.Kill(); }
