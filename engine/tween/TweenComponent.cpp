#include "engine/tween/TweenComponent.h"

namespace engine {

Tween& TweenComponent::Ensure() {
    if (!tween.IsActive()) {
        built = true;
        tween = Build();
        tween.After(delay)
            .Easing(ease)
            .Repeat(loops, loopType)
            .SetTimeMode(timeMode)
            .KeepWhenDone(keepWhenDone)
            .SetOwner(this)  // so the callback below never outlives the component
            .WhenDone([this] {
                if (onComplete) onComplete();
            })
            .Pause();
    }
    return tween;
}

void TweenComponent::Play() {
    Ensure().PlayForth();
}

void TweenComponent::PlayBack() {
    Ensure().PlayBack();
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
