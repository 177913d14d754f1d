/*
 * Builds one paused tween sequence when the component is created and plays it forward on request.
 * If a leaf is missing no sequence is built, so a later play request finds it inactive and only
 * logs an error. The sequence's final callback uses this component, which is why it is owned by
 * the component and killed with it.
 */
#include "Scripts/GameplayMisc/HorizontalDoorOpenAnimator.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"

namespace GameplayMisc {

namespace {
// glm::angleAxis wants radians and a unit axis: 30 degrees becomes about 0.524.
glm::quat AboutUp(float degrees) {
    return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0));
}
}  // namespace

void HorizontalDoorOpenAnimator::OnCreated() {
    engine::Transform* leftLeaf = left.Get();
    engine::Transform* rightLeaf = right.Get();
    // Only one leaf is named per report: with both unset it says "left".
    if (!leftLeaf || !rightLeaf) {
        ReportMissing(leftLeaf ? "right" : "left");
        return;
    }
    opening = engine::Tweens::NewSequence();
    // With openAngle 30 the left leaf turns to +30 and the right to -30 degrees; a negative
    // openAngle swaps the directions.
    opening.Then(engine::Tweens::LocalRotate(*leftLeaf, AboutUp(openAngle), duration))
        .With(engine::Tweens::LocalRotate(*rightLeaf, AboutUp(-openAngle), duration))
        .ThenCall([this] { onAnimationComplete.Invoke(); })
        .SetOwner(this)
        .KeepWhenDone()  // kept once open, so a late play finds it complete instead of gone
        .Pause();
}

void HorizontalDoorOpenAnimator::PlayOpenAnimation() {
    if (!opening.IsActive()) {
        engine::Log::Error("GameplayMisc.HorizontalDoorOpenAnimator on " + Object().Name() +
                           ": no opening to play (its leaves were not set when it was created)");
        return;
    }
    opening.PlayForth();
}

void HorizontalDoorOpenAnimator::OnDestroyed() {
    opening.Kill();  // without completing: no onAnimationComplete
}

}  // namespace GameplayMisc
