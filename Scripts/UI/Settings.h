#pragma once
// The settings window: restart, the steering switch (ON: always full speed, OFF: speed follows the
// drag), reset and quit. Open, it freezes the game (engine time scale 0) and switches the stick
// off; closed, the time scale is 1 again. The steering mode is stored under its own key, apart
// from the save document, and flushed at once.
//
// The component sits on an object that stays active (so the Esc / Back key reaches it while the
// window is closed); `window` is the panel it opens.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"

class PlayerCharacter;

namespace engine {
class Button;
class KeyValueStore;
}  // namespace engine

namespace UI {

class Settings : public engine::Component {
public:
    static constexpr const char* PREF_KEY = "inputType";
    static constexpr int DEFAULT_INPUT_TYPE = 0;  // CharacterMoveController::InputType::Normalized

    engine::Handle<engine::Button> restartButton;
    engine::Handle<engine::Button> on;   // normalized input
    engine::Handle<engine::Button> off;  // raw input
    engine::Handle<engine::Button> resetButton;
    engine::Handle<engine::Button> quitButton;
    engine::Handle<engine::SceneObject> window;
    engine::Handle<PlayerCharacter> character;  // injected

    // The stored mode, or DEFAULT_INPUT_TYPE when none (or an unknown one) is stored.
    static int GetInputType(const engine::KeyValueStore& storage);

    void Inject(PlayerCharacter* playerCharacter);
    void EnableNormalization(bool enable);
    // Opens (true) or closes (false) the window; asking for the state it is in does nothing.
    void Show(bool value);
    // Back to normalized input, stored.
    void Reset();
    bool IsShown() const;

    void OnCreated() override;

private:
    void SetInputType(int inputType);
    void RefreshButtons();
    // Time scale 1, then the game scene built afresh.
    void RestartScene();
    // Time scale 1, then the application ends after this frame.
    void QuitGame();
    void SwitchStick(bool open);
};

}  // namespace UI
