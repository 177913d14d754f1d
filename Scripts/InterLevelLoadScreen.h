#pragma once
// The full-screen panel that hides the change of rooms: fades in and out, and at every second
// completed fade-out asks the advertising network for an interstitial.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Group;
}

class InterLevelLoadScreen : public engine::Component {
public:
    // The group whose alpha is faded.
    engine::Handle<engine::Group> canvasGroup;
    // Seconds of one fade, either way (scaled time).
    float fadeTime = 5.0f;
    // Completed fade-outs since the last advert request; lives as long as the scene.
    int fadeOutCount = 0;

    // In (true): from transparent, the panel's object activated, to opaque. Out (false): from opaque
    // to transparent, then the object is deactivated; an inactive panel is not faded out at all and
    // its callback never runs. `callback` (may be empty) runs when the fade completes.
    void Show(bool show, std::function<void()> callback);

private:
    void FadeIn(engine::Group& group, std::function<void()> callback);
    void FadeOut(engine::Group& group, std::function<void()> callback);
    void FadeOutCompleted(const std::function<void()>& callback);
};
