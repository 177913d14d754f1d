/*
 * Follows the provider's interstitial with one flag, open: the shown event leads to Open, OnFrame
 * counts the wait down, and Close or the provider itself ends it through Hide. Open saves the time
 * scale and the joystick's state before it changes them and Hide writes them back, so Hide must
 * only run after an Open.
 */
#include "Scripts/UI/AdvertPanel.h"

#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/services/Advertising.h"
#include "engine/ui/Button.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Label.h"

namespace UI {

void AdvertPanel::OnEnabled() {
    provider = engine::Advertising::CurrentShared();
    provider->InterstitialShown.Subscribe([this] { Open(); }, this);
    // One already on the screen (shown before this panel was made) is drawn too.
    if (provider->IsInterstitialShowing()) Open();
}

void AdvertPanel::OnDisabled() {
    // Nobody would be left to close it: the provider would never have an advert ready again, and
    // the game would stay paused.
    if (open) Close();
    provider->InterstitialShown.UnsubscribeAll(this);
    provider.reset();
}

void AdvertPanel::Open() {
    engine::SceneObject* shown = panel.Get();
    if (!shown) {
        ReportMissing("panel");
        return;
    }
    // A second event while open would save the paused scale 0 as resumeScale, and Hide would then
    // leave the game paused.
    if (open) return;
    open = true;
    engine::Clock& clock = GetEngine().clock;
    resumeScale = clock.timeScale;
    clock.timeScale = 0.0f;
    if (engine::Joystick* stick = joystick.Get()) {
        stickWasOn = stick->Enabled();
        stick->SetEnabled(false);
    }
    remaining = countdownSeconds;
    shownSeconds = -1;
    shown->Activate(true);
    // A countdown of 0 or less offers the close control at once and never fills the label.
    OfferClose(remaining <= 0.0f);
    if (remaining > 0.0f) ShowCountdown(static_cast<int>(std::ceil(remaining)));
}

void AdvertPanel::OnFrame() {
    if (!open) return;
    // A provider that closed it by itself.
    if (!provider->IsInterstitialShowing()) {
        Hide();
        return;
    }
    if (remaining <= 0.0f) return;
    // Real time, because the scaled clock stands still while the panel is open.
    remaining -= GetEngine().clock.realFrameDelta;
    if (remaining <= 0.0f) {
        OfferClose(true);
        return;
    }
    // Rounded up, so 2.1 seconds left reads 3, 0.4 reads 1, and 0 is never shown.
    const int seconds = static_cast<int>(std::ceil(remaining));
    if (seconds != shownSeconds) ShowCountdown(seconds);
}

void AdvertPanel::Close() {
    if (!open) return;
    provider->CloseInterstitial();
    Hide();
}

void AdvertPanel::Hide() {
    open = false;
    if (engine::SceneObject* shown = panel.Get()) shown->Activate(false);
    GetEngine().clock.timeScale = resumeScale;
    if (engine::Joystick* stick = joystick.Get()) stick->SetEnabled(stickWasOn);
}

void AdvertPanel::ShowCountdown(int seconds) {
    shownSeconds = seconds;
    if (engine::Label* label = countdown.Get())
        label->SetText("You can close it in " + std::to_string(seconds));
    else
        ReportMissing("countdown");
}

void AdvertPanel::OfferClose(bool offer) {
    if (engine::Label* label = countdown.Get()) label->Object().Activate(!offer);
    if (engine::Button* button = closeButton.Get())
        button->Object().Activate(offer);
    else
        ReportMissing("closeButton");
}

}  // namespace UI
