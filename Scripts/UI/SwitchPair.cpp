/*
 * Sets a button's press state and its highlight to opposite values from one flag.
 */
#include "Scripts/UI/SwitchPair.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/GradientHighlight.h"

namespace UI {

void ShowMode(engine::Button& button, bool pressable) {
    button.SetEnabled(pressable);
    // A button without a highlight still gets its press state.
    if (auto* highlight = button.Object().Find<engine::GradientHighlight>()) highlight->SetEnabled(!pressable);
}

}  // namespace UI
