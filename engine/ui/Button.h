#pragma once
// A touchable rectangle: a tap that goes down and comes up on it raises clicked. It responds
// while it is enabled and interactable; pressed, it is drawn at pressedScale.
#include "engine/core/SceneEvent.h"
#include "engine/ui/UiComponent.h"

namespace engine {

class Button : public UiComponent {
public:
    Button() : UiComponent(UiKind::Button) {}

    bool interactable = true;  // touch routing only; nothing drawn depends on it
    SceneEvent clicked;

    float PressedScale() const { return pressedScale; }
    void SetPressedScale(float value) { Change(pressedScale, value); }

    bool Responds() const { return interactable && IsLive(); }
    bool IsPressed() const { return pressed; }
    // Raises clicked as a tap would; false (and nothing raised) when the button does not respond.
    bool Click();

    void OnDisabled() override { SetPressed(false); }

private:
    friend class TouchRouter;
    friend void types::RegisterUiTypes(TypeRegistry& types);  // the field list loads them

    // Pressed, it is drawn (and hit) at its pressed scale.
    void SetPressed(bool value) { Change(pressed, value); }

    float pressedScale = 1.0f;
    bool pressed = false;
};

}  // namespace engine
