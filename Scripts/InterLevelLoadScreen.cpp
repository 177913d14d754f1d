#include "Scripts/InterLevelLoadScreen.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/services/Advertising.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Group.h"

namespace {
// Every this many completed fade-outs an interstitial is asked for.
constexpr int FadeOutsPerAdvert = 2;
}  // namespace

void InterLevelLoadScreen::Show(bool show, std::function<void()> callback) {
    engine::Group* group = canvasGroup.Get();
    if (!group) {
        ReportMissing("canvasGroup");
        return;
    }
    if (show)
        FadeIn(*group, std::move(callback));
    else
        FadeOut(*group, std::move(callback));
}

// A fade already running is left alone: the fade that the pipeline waits for must still call back.
void InterLevelLoadScreen::FadeIn(engine::Group& group, std::function<void()> callback) {
    group.SetAlpha(0.0f);
    Object().Activate(true);
    engine::Tweens::Fade(group, 1.0f, fadeTime).SetOwner(this).WhenDone([callback = std::move(callback)] {
        if (callback) callback();
    });
}

void InterLevelLoadScreen::FadeOut(engine::Group& group, std::function<void()> callback) {
    if (!Object().IsActivated()) return;
    group.SetAlpha(1.0f);
    engine::Tweens::Fade(group, 0.0f, fadeTime)
        .SetOwner(this)
        .WhenDone([this, callback = std::move(callback)] { FadeOutCompleted(callback); });
}

void InterLevelLoadScreen::FadeOutCompleted(const std::function<void()>& callback) {
    ++fadeOutCount;
    Object().Activate(false);
    if (callback) callback();
    if (fadeOutCount >= FadeOutsPerAdvert) {
        engine::Advertising& advertising = engine::Advertising::Current();
        if (advertising.IsInterstitialReady()) advertising.ShowInterstitial();
        fadeOutCount = 0;  // also when none was ready: the next request comes two fade-outs later
    }
}
