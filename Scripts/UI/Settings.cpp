#include "Scripts/UI/Settings.h"

#include "Scripts/CharacterMoveController.h"
#include "Scripts/PlayerCharacter.h"
#include "Scripts/UI/SwitchPair.h"
#include "engine/core/Engine.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Joystick.h"

namespace UI {

namespace {

using InputType = CharacterMoveController::InputType;

void OnClick(const engine::Handle<engine::Button>& button, Settings& settings, const char* action,
             std::function<void()> call) {
    if (engine::Button* b = button.Get())
        b->clicked.Listen(settings, action, [call = std::move(call)](engine::EngineObject&) { call(); });
}

}  // namespace

int Settings::GetInputType(const engine::KeyValueStore& storage) {
    if (!storage.Contains(PREF_KEY)) return DEFAULT_INPUT_TYPE;
    const int stored = storage.ReadInt(PREF_KEY, DEFAULT_INPUT_TYPE);
    if (stored != static_cast<int>(InputType::Normalized) && stored != static_cast<int>(InputType::Raw)) {
        // Anything else would highlight OFF while steering as ON.
        engine::Log::Warning("Settings: stored input type " + std::to_string(stored) +
                             " is unknown; using the default");
        return DEFAULT_INPUT_TYPE;
    }
    return stored;
}

void Settings::Inject(PlayerCharacter* playerCharacter) {
    character = playerCharacter;
}

void Settings::OnCreated() {
    OnClick(resetButton, *this, "Reset", [this] { Reset(); });
    OnClick(on, *this, "EnableNormalization", [this] { EnableNormalization(true); });
    OnClick(off, *this, "EnableNormalization", [this] { EnableNormalization(false); });
    OnClick(restartButton, *this, "RestartScene", [this] { RestartScene(); });
    OnClick(quitButton, *this, "QuitGame", [this] { QuitGame(); });
}

bool Settings::IsShown() const {
    const engine::SceneObject* panel = window.Get();
    return panel && panel->IsActivated();
}

void Settings::SetInputType(int inputType) {
    if (engine::KeyValueStore* storage = GetEngine().Storage()) {
        storage->WriteInt(PREF_KEY, inputType);
        // At once: a crash right after the switch keeps the new mode.
        storage->Flush();
    } else {
        engine::Log::Error("Settings: no key-value storage to keep the input type in");
    }
    RefreshButtons();
    if (PlayerCharacter* avatar = character.Get())
        avatar->SetInputType(static_cast<InputType>(inputType));
    else
        ReportMissing("character");
}

void Settings::RefreshButtons() {
    const engine::KeyValueStore* storage = GetEngine().Storage();
    const int current = storage ? GetInputType(*storage) : DEFAULT_INPUT_TYPE;
    engine::Button* onButton = on.Get();
    engine::Button* offButton = off.Get();
    if (!onButton || !offButton) {
        ReportMissing(onButton ? "off" : "on");
        return;
    }
    const bool normalized = current == static_cast<int>(InputType::Normalized);
    ShowMode(*onButton, !normalized);
    ShowMode(*offButton, normalized);
    // The current mode is drawn on top of its neighbour.
    (normalized ? onButton : offButton)->GetTransform().MoveToEnd();
}

void Settings::EnableNormalization(bool enable) {
    SetInputType(static_cast<int>(enable ? InputType::Normalized : InputType::Raw));
    RefreshButtons();
}

void Settings::Show(bool value) {
    engine::SceneObject* panel = window.Get();
    if (!panel) {
        ReportMissing("window");
        return;
    }
    if (panel->IsActivated() == value) return;
    panel->Activate(value);
    RefreshButtons();
    SwitchStick(value);
    GetEngine().clock.timeScale = value ? 0.0f : 1.0f;
}

void Settings::SwitchStick(bool open) {
    const PlayerCharacter* avatar = character.Get();
    CharacterMoveController* controller = avatar ? avatar->moveController.Get() : nullptr;
    engine::Joystick* stick = controller ? controller->joystick.Get() : nullptr;
    if (!stick) return;
    // Closing gives the stick back only if movement is on: the controller keeps the two together,
    // whatever switched movement while the window was open.
    stick->SetEnabled(!open && controller->Enabled());
}

void Settings::Reset() {
    SetInputType(DEFAULT_INPUT_TYPE);
}

void Settings::RestartScene() {
    engine::Engine& engine = GetEngine();
    engine.clock.timeScale = 1.0f;
    // The scene this window belongs to is the game scene; a single-mode load replaces every scene.
    engine::Scene* scene = Object().GetScene();
    if (!scene) return;
    engine.scenes.Load(scene->BuildIndex(), engine::LoadMode::Single);
}

void Settings::QuitGame() {
    engine::Engine& engine = GetEngine();
    engine.clock.timeScale = 1.0f;
    // The loop ends before the next frame; the store is flushed as the application closes.
    engine.input.quitRequested = true;
}

}  // namespace UI
