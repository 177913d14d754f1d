#pragma once
// The common part of the tween components set up in the scene editor: timing settings, automatic
// start, and the tween they keep. The tween is built when first needed (on the first frame when
// autoPlay is on, or at the first Play or Restart), so code may change the settings in its own
// creation callback, before the tween exists. It is killed with the component.
#include <functional>

#include "engine/core/Component.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine {

class TweenComponent : public Component {
public:
    float duration = 1.0f;
    float delay = 0.0f;
    Ease ease = DefaultEase;
    int loops = 1;  // -1: for ever
    LoopType loopType = LoopType::Restart;
    TimeMode timeMode = TimeMode::Scaled;
    bool autoPlay = true;  // starts on the component's first frame
    // Killed when complete. Off keeps it for replay: Restart then goes back to the values it
    // started from; a tween rebuilt after being killed starts from wherever the target stands.
    bool keepWhenDone = false;
    // Runs each time the tween completes; code may replace it at any time.
    std::function<void()> onComplete;

    // Plays forward from where it stands.
    void Play();
    // Plays back towards its start.
    void PlayBack();
    void Pause();
    // From its beginning (its start values), delay included.
    void Restart();
    // Without completing.
    void Kill();
    bool IsPlaying() const { return tween.IsPlaying(); }
    Tween GetTween() const { return tween; }

    void OnFirstFrame() override;
    void OnDestroyed() override;

protected:
    // The configured tween, made with the factories of Tweens.h; the settings above are applied to it.
    // An inactive handle when the component's values cannot make one (the reason is logged).
    virtual Tween Build() = 0;

private:
    Tween& Ensure();

    Tween tween;
    bool built = false;
};

}  // namespace engine
