#include "engine/tween/TweenComponent.h"

namespace engine {

Tween& TweenComponent::Ensure() {
    if (!tween.IsActive()) {
        built = true;
        tween = Build();
        tween.SetDelay(delay)
            .SetEase(ease)
            .SetLoops(loops, loopType)
            .SetTimeMode(timeMode)
            .SetAutoKill(autoKill)
            .SetOwner(this)  // so the callback below never outlives the component
            .OnComplete([this] {
                if (onComplete) onComplete();
            })
            .Pause();
    }
    return tween;
}

void TweenComponent::Play() {
    Ensure().PlayForward();
}

void TweenComponent::PlayBackwards() {
    Ensure().PlayBackwards();
}

void TweenComponent::Pause() {
    tween.Pause();
}

void TweenComponent::Restart() {
    Ensure().Restart();
}

void TweenComponent::Kill() {
    tween.Kill();
}

void TweenComponent::OnFirstFrame() {
    // Code that played, paused or killed the tween before the first frame has decided already.
    if (autoPlay && !built) Play();
}

void TweenComponent::OnDestroyed() {
    tween.Kill();
}

}  // namespace engine
