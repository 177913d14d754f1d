#pragma once
// A pair of buttons that shows a setting: the current choice is highlighted and cannot be pressed.
namespace engine {
class Button;
}

namespace UI {

// The button takes presses exactly when `pressable`; its highlight shows exactly when it does not.
void ShowMode(engine::Button& button, bool pressable);

}  // namespace UI
