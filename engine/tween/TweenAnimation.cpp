/*
 * Turns the settings of the component into one tween through the Tweens factories. TweenComponent
 * calls Build whenever it needs a tween and holds no active one, then adds delay, easing, loops
 * and callback itself. So only the target, end value, duration and offset matter here.
 */
#include "engine/tween/TweenAnimation.h"

#include "engine/core/Log.h"
#include "engine/tween/FadeTarget.h"
#include "engine/tween/Tweens.h"

namespace engine {

Tween TweenAnimation::Build() {
    SceneObject& object = target ? *target : Object();
    Transform& t = object.GetTransform();
    Tween made;
    switch (kind) {
        case TweenAnimationKind::Move:
            made = Tweens::Move(t, endValue, duration);
            break;
        case TweenAnimationKind::LocalMove:
            made = Tweens::LocalMove(t, endValue, duration);
            break;
        case TweenAnimationKind::Scale:
            made = Tweens::Scale(t, endValue, duration);
            break;
        case TweenAnimationKind::Rotate:
            made = Tweens::Rotate(t, endValue, duration);
            break;
        case TweenAnimationKind::LocalRotate:
            made = Tweens::LocalRotate(t, endValue, duration);
            break;
        case TweenAnimationKind::KickScale:
            made = Tweens::KickScale(t, endValue, duration, bounces, spring);
            break;
        case TweenAnimationKind::Fade: {
            FadeTarget* group = object.Find<FadeTarget>();
            if (!group) {
                Log::Error("TweenAnimation on '" + Object().Name() + "': '" + object.Name() +
                           "' has no interface group to fade");
                // The empty handle stays inactive, so the next Play or Restart calls Build again
                // and looks for the group afresh.
                return {};
            }
            made = Tweens::Fade(*group, endValue.x, duration);
            break;
        }
    }
    // The offset is resolved when the tween starts, not here: a start of 2 with an end value of 3
    // ends at 5. A KickScale ignores it.
    return made.ByOffset(relative);
}

}  // namespace engine
