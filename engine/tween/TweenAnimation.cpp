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
        case TweenAnimationKind::PunchScale:
            made = Tweens::PunchScale(t, endValue, duration, vibrato, elasticity);
            break;
        case TweenAnimationKind::Fade: {
            FadeTarget* group = object.GetComponent<FadeTarget>();
            if (!group) {
                Log::Error("TweenAnimation on '" + Object().Name() + "': '" + object.Name() +
                           "' has no interface group to fade");
                return {};
            }
            made = Tweens::Fade(*group, endValue.x, duration);
            break;
        }
    }
    return made.SetRelative(relative);
}

}  // namespace engine
