#include "Scripts/UI/SettingsBackKey.h"

#include <algorithm>

#include "Scripts/UI/Settings.h"
#include "engine/core/Engine.h"
#include "engine/platform/Keys.h"
#include "engine/services/Advertising.h"

namespace UI {

void SettingsBackKey::OnFrame() {
    const std::vector<int>& keys = GetEngine().input.keysPressed;
    if (keys.empty()) return;
    // Two presses in one frame count once: the window must not open and close unseen.
    if (std::none_of(keys.begin(), keys.end(),
                     [](int key) { return key == engine::Key::Escape || key == engine::Key::Back; }))
        return;
    // Under an advert the window would open unseen, and its closing would resume the game early.
    if (engine::Advertising::Current().IsInterstitialShowing()) return;
    if (Settings* window = settings.Get())
        window->Show(!window->IsShown());
    else
        ReportMissing("settings");
}

}  // namespace UI
