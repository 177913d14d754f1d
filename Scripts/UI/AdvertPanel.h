#pragma once
// The interstitial of an advertising provider that has no picture of its own (the local one in its
// demonstration mode): a full-screen panel over every other canvas that says it is an
// advertisement, counts down in real time and then offers a close control. The game is paused
// under it (time scale 0, given back when it closes) and the panel swallows every touch.
//
// The component sits on an object that stays active; `panel` is what it shows and hides.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"

namespace engine {
class Advertising;
class Button;
class Joystick;
class Label;
}  // namespace engine

namespace UI {

class AdvertPanel : public engine::Component {
public:
    engine::Handle<engine::SceneObject> panel;
    engine::Handle<engine::Label> countdown;   // hidden once the close control appears
    engine::Handle<engine::Button> closeButton;
    // Let go of and switched off while the advert shows: a finger already steering must not go on.
    engine::Handle<engine::Joystick> joystick;
    // Real seconds before the advert can be closed.
    float countdownSeconds = 3.0f;

    bool IsShown() const { return open; }
    // The close control's action: hides the panel, tells the provider and resumes the game.
    void Close();

    void OnEnabled() override;
    void OnFrame() override;
    void OnDisabled() override;

private:
    void Open();
    // Takes the panel away and resumes the game (the provider knows already).
    void Hide();
    void ShowCountdown(int seconds);
    void OfferClose(bool offer);

    // The provider listened to, kept alive while this listens, whatever is installed meanwhile.
    std::shared_ptr<engine::Advertising> provider;
    bool open = false;
    float remaining = 0.0f;
    int shownSeconds = -1;
    float resumeScale = 1.0f;
    bool stickWasOn = false;
};

}  // namespace UI
